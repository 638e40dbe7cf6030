#pragma once
// Stepping through the chosen list: the list files, the industry-class
// filter of the full list, and finding the name record of a chart-list entry.

#include <cstdint>
#include <string>
#include <string_view>

#include "datafiles/Records.h"

namespace vorn {

struct Context;

// The chosen list (ListNo): 1 the name file, 2 to 11 the lists A to K, 12 list Z.
inline constexpr std::int16_t kFullList = 1;
inline constexpr std::int16_t kScanList = 12;
// The title of the full list as the chart selection shows it.
inline const char* const kFullListTitle = " FULL LIST   (Names.Dat)";

// The chart-list file of a list number 2 to 12 (ChtData + "SubListA.Dat" ...).
std::string ListFilePath(const Context& ctx, std::int16_t listNo);
// The title of the chosen list (the full list's for 1).
std::string ListTitleOf(const Context& ctx, std::int16_t listNo);

// The entries of the chosen list: the name file's records (NameCount) for
// the full list, else the list's (ListCount).
std::int32_t ListEntryCount(const Context& ctx);

// The user-lines file "ChtLns.Tmp" of the data folder: the lines drawn with
// the mouse on the chart on screen.
std::string UserLinesPath(const Context& ctx);

// Whether an industry class passes the filter: a filter ending in "0" is a
// group (the first two characters match), any other one class (the trimmed
// texts are equal); an empty filter passes nothing.
bool MatchesICFilter(std::string_view filter, std::string_view indClass);

// The chart folder's name file read whole into `bytes` (none when it is
// missing); NameCount follows it. More than 32,767 records raise VbError 6.
void ReadChartNames(Context& ctx, std::string& bytes);
// Record `recNo` (from 1) of the name file's bytes, its code trimmed and
// padded to six characters.
void DecodeChartName(std::string_view nameBytes, std::int32_t recNo, NameRecord& rec);

// The name record an entry of a chart list stands for, in the name file's
// bytes: the record at the entry's number when it holds the entry's code,
// else the first record with that code (the name file was rewritten since
// the list was saved); 0 when the code is no longer in the name file.
std::int32_t ResolveListEntry(std::string_view nameBytes, const ChartListRecord& entry);

// The price file of a security as the chart state names it (DataFile): the
// trimmed code followed by ".WDT", without folder.
std::string ChartDataFile(std::string_view code);

}  // namespace vorn
