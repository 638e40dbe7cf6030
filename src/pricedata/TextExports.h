#pragma once
// Closing-price text exports into the annotations folder: one file for one
// date with the close of every security of the name file ("20Nov96.TXT"),
// and one file for one security with all its daily records ("BHP.txt").
// Fields are separated by "," or by TAB; lines end with CR LF.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Records.h"

namespace vorn {

struct Context;
class FileSystem;

// What an export needs of its window.
class IExportView {
public:
    virtual ~IExportView() = default;
    virtual void SetFileLabel(const std::string& text) = 0;  // Label3, shown at once
    virtual void ShowProgress(bool shown) = 0;
    virtual void SetProgressRange(int min, int max) = 0;
    virtual void SetProgress(int value) = 0;
};

// "ddMmmyy.TXT" of a stored date, the month in English ("20Nov96.TXT").
std::string DateTextFileName(std::string_view ymd);

// One line of the date export: code (blanks removed), date, close.
std::string DateTextLine(std::string_view code, const PriceRecord& r, bool comma);
// One line of the code export: d/m/yy, open, high, low, close, volume.
std::string CodeTextLine(const PriceRecord& r, bool comma);

// Finds the record a date export uses in a price file: the last record
// (latest) or the last one dated on or before `targetYmd`; reads only the end
// of the file, as far back as needed. False when the file is missing, empty
// or starts after the date.
bool ReadExportRecord(const FileSystem& fs, const std::string& path, bool latest,
                      std::string_view targetYmd, PriceRecord& out);

// The date export over the name file of ChtData. Latest takes the date of
// the first security with data. Writes the file in one step at the end and
// reports "Text File <name> created", followed by the count of securities
// whose codes cannot be file names and a line for each price file that
// could not be read (both passed over); a Cancel (noticed between
// securities) writes nothing. Returns the file's path, or "" when none was written.
std::string MakeDateTextFile(Context& ctx, IExportView& view, bool latest,
                             const std::string& targetYmd, bool comma);

// True when every line of `text` is a line of the code export (six fields
// separated by "," or TAB, the first a date "d/m/yy"): a file of the export
// itself, not a security's chart notes.
bool IsCodeExportText(std::string_view text);

// The record number (from 1) of a typed code in the name records (trimmed,
// upper case, compared on six characters); 0 when absent.
int FindCodeRecord(const std::vector<NameRecord>& names, std::string_view code);

// The code export of ChtData's price file of `code` (trimmed, upper case).
// A missing price file gives "No data for " and its path. The file is
// "<code>.txt", or "<code>-data.txt" when the security has chart notes (whose
// file is "<code>.Txt" in the same folder, names matching whatever their
// case; a file there holding an earlier export is not taken for notes). Returns the file's path, or ""
// when none was written.
std::string MakeCodeTextFile(Context& ctx, IExportView& view, const std::string& code, bool comma);

}  // namespace vorn
