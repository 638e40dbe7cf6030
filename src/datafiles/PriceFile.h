#pragma once
// The price file of a security: one 50-byte PriceRecord per trading day,
// oldest first, named by the security's code followed by ".WDT" in the folder
// of its name file. The generic readers and writers are in RecordIO.h; these
// name them for price files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/RecordIO.h"

namespace vorn {

// "PRN" and "AUX" name devices on the old platform: such a security is kept
// under "PRNX" or "1AUX". Any other code is returned unchanged.
std::string SubstituteReservedCode(std::string_view code);

// The price file name of a code: the code trimmed (with the substitution
// above) followed by ".WDT"; "" when the code cannot be a file name
// (IsSafeCode), which readers treat as a missing file.
std::string PriceFileName(std::string_view code);
// The folder (ending in "\") followed by the price file name; "" when the code
// cannot be a file name.
std::string PriceFilePath(const std::string& folder, std::string_view code);

inline std::int16_t PriceRecordCount(const FileSystem& fs, const std::string& path) {
    return CountRecords<PriceRecord>(fs, path);
}
inline void ReadPriceFile(const FileSystem& fs, const std::string& path,
                          std::vector<PriceRecord>& out) {
    ReadRecords(fs, path, out);
}
inline std::vector<PriceRecord> ReadPriceFile(const FileSystem& fs, const std::string& path) {
    return ReadRecords<PriceRecord>(fs, path);
}
inline void ReadPriceRange(const FileSystem& fs, const std::string& path, std::int32_t first,
                           std::int32_t count, std::vector<PriceRecord>& out) {
    ReadRecordRange(fs, path, first, count, out);
}
inline bool ReadPriceRecord(const FileSystem& fs, const std::string& path, std::int32_t n,
                            PriceRecord& r) {
    return ReadRecord(fs, path, n, r);
}
inline void WritePriceRecord(const FileSystem& fs, const std::string& path, std::int32_t n,
                             const PriceRecord& r) {
    WriteRecord(fs, path, n, r);
}
inline std::int16_t AppendPriceRecord(const FileSystem& fs, const std::string& path,
                                      const PriceRecord& r) {
    return AppendRecord(fs, path, r);
}
inline void RewritePriceFile(const FileSystem& fs, const std::string& path,
                             const std::vector<PriceRecord>& recs) {
    RewriteRecords(fs, path, recs);
}

// Advance/decline series (record type 3): High holds the advances, Low the
// declines and Close the cumulative total, so that
//   Close(n) = Close(n - 1) + High(n) - Low(n),
// and the base Close(0) is Close(1) + Low(1) - High(1).
float AdvanceDeclineBase(const PriceRecord& first);
float AdvanceDeclineClose(float previousClose, const PriceRecord& r);

}  // namespace vorn
