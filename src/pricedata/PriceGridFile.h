#pragma once
// Reading a security's price file into the price data grid and writing the
// grid back to it.

#include <string>
#include <vector>

#include "pricedata/PriceGrid.h"

namespace vorn {

struct Context;

// The copy of the price file that every save makes first, in the data folder.
inline const char* const kSaveBackupName = "Temp.WRK";

// Every record of the price file in one read; PriceCount = their number.
// A missing file shows "<path> NOT FOUND", an empty one "No data on file for
// <path>" (both titled "Data File"); both give false and no records.
bool ReadGridRecords(Context& ctx, const std::string& path, std::vector<PriceRecord>& out);

// Writes the rows to the price file under the progress box "SAVE DATA FILE ".
// The file is first copied to "Temp.WRK" in ChtData (kept afterwards): a copy
// refused with 68 (device unavailable) is retried after "Device not available.
// Try again"; any other refusal shows "<n> Cannot continue" and nothing is
// written. Then the rows become records (RecordFromRow) and replace the file
// in one atomic rewrite; a failure there shows "Unable to save data"
// ("Saving Data") and leaves the file as it was. True when the file was
// written.
bool SaveGridRecords(Context& ctx, const std::string& path, const IPriceRows& rows);

}  // namespace vorn
