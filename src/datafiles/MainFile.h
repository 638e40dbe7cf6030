#pragma once
// The data service's whole-market main files ("Mainfile.ASX", "WMMain.SFE",
// ...): fixed 61-byte records written by the service's download program, only
// read here. Only the fields the program reads are decoded. The one lookup
// rule of a code in a main file lives here, for the volume unit of a chart and
// the price corrections of the maintenance list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

class FileSystem;

inline constexpr int kMainFileRecordLength = 61;

struct MainFileRecord {
    std::string Code = std::string(6, ' ');  // 6 characters at offset 22, blank-filled
    std::string PriceCode = "  ";            // 2 characters at offset 54: a whole number -4 to 4
    std::string VolumeCode = "  ";           // 2 characters at offset 56: a whole number -4 to 4
};

void DecodeMainFileRecord(const char* p, MainFileRecord& r);

// A power code as a whole number (the leading number of its text; blank is 0).
std::int16_t PowerCodeValue(std::string_view powerCode);
inline std::int16_t VolumeCodeValue(std::string_view volumeCode) {
    return PowerCodeValue(volumeCode);
}

// How a record's code is compared with the wanted one (both trimmed and
// upper-cased, so a code is found in any case): the whole code (equities, indices, overseas), its
// first 2 characters (futures: one record serves every contract of a
// commodity) or its first 3 (options: one record per underlying security).
enum class MainFileMatch { WholeCode, First2, First3 };

// The first whole record of a main file's bytes (a partial last record is
// never read) whose code matches `code` as `how` says; none when no record
// does.
std::optional<MainFileRecord> FindMainFileRecord(std::string_view bytes, std::string_view code,
                                                 MainFileMatch how);

// A main file read in one read: its bytes, "" when it is missing (a lookup
// never creates it).
std::string ReadMainFile(const FileSystem& fs, const std::string& path);

// The lookup in the main file at `path`; a missing or empty file finds none.
std::optional<MainFileRecord> SearchMainFile(const FileSystem& fs, const std::string& path,
                                             std::string_view code, MainFileMatch how);

// "WMDef.Lst": records of three whole numbers (flag, a value not used here,
// volume power code), the fields separated by commas and line ends alike.
// Record 1 belongs to the equities folder, record 2 to the indices folder.
struct WMDefRecord {
    std::int16_t flag = 0;
    std::int16_t volumeCode = 0;
};
// Record `record` (from 1) of the file's text; none when the text holds fewer
// fields.
std::optional<WMDefRecord> WMDefRecordOf(std::string_view text, int record);

}  // namespace vorn
