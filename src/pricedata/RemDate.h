#pragma once
// Removing one date from every price file of a data folder: the latest
// record of that date in each file, or every record of it. The folder
// becomes the chart data folder for the rest of the program's run (it is not
// written to the settings file).

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

struct Context;

enum class RemoveDateMode { Latest, All };

// What the run needs of its window.
class IRemDateView {
public:
    virtual ~IRemDateView() = default;
    virtual void SetStatus(const std::string& text) = 0;  // Label1, shown at once
    virtual void FocusFolder() = 0;
    virtual void FocusDate() = 0;
    virtual void FocusClose() = 0;
};

// Copies the 50-byte records of `bytes` into `out` without the record of
// `ymd` with the highest number (Latest) or without every record of it (All).
// A record matches when its date read as a number equals the date's. Returns
// the number of records left out (out is unchanged when none). A part-record
// at the end of `bytes` (a damaged file) is kept at the end of `out`.
std::int32_t RemoveDateRecords(std::string_view bytes, std::string_view ymd, RemoveDateMode mode,
                               std::string& out);

// "Remove Date": checks the folder and the typed date, makes the folder the
// chart data folder and removes the date from the price file of every
// security of its name file. Only changed files are rewritten, each in one
// step under its own name; they are flushed to the disk together before the
// run says it is complete. Progress shows in the task box; a Cancel is
// noticed between two securities. A file that cannot be read or rewritten
// (not a regular file, read-only) is named in the status line when met and
// in one message at the end, and left as it is; the run goes on. The status
// line ends with the folder and " COMPLETED ", or says how far the run went,
// and counts the files left alone and the codes that cannot be file names.
void RemoveDate(Context& ctx, IRemDateView& view, const std::string& folderText,
                const std::string& dateText, RemoveDateMode mode);

}  // namespace vorn
