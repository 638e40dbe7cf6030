#pragma once
// The stored-data check: walks the name file of the chart data folder,
// repairs price records whose open, high, low or close is zero, and lists the
// price files whose closes are all zero and the securities that have stopped
// trading (their latest records show no volume and no change of the close for
// at least a chosen number of days). The listed securities go to list Z; the
// report window shows the messages, prints them and can erase the listed
// securities (their name records go, their price files are set aside as
// ".old").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Picture.h"
#include "settings/ChartFont.h"

namespace vorn {

struct Context;

// What the check, the removal and the printed report need of the report
// window.
class IDataStatView {
public:
    virtual ~IDataStatView() = default;
    // Label1: the file being checked, or the code being removed; shown at once.
    virtual void SetStatus(const std::string& text) = 0;
    virtual void SetProgressRange(int min, int max) = 0;
    virtual void SetProgress(int value) = 0;
    // List1: one message line, shown at once.
    virtual void AddLine(const std::string& line) = 0;
    virtual int LineCount() const = 0;
    virtual std::string Line(int index) const = 0;  // from 0
    virtual void SetTopIndex(int index) = 0;        // first visible line
    // The check has ended: Close enabled, Print and Edit List when something
    // was listed; the window comes to the front.
    virtual void CheckEnded(bool listed) = 0;
};

// Result of one price file's check.
struct PriceFileFinding {
    enum class Kind { None, NoPriceData, Stopped } kind = Kind::None;
    int noVolumeDays = 0;  // the trailing no-volume run (Stopped)
};

// Checks the records held in `bytes` (whole 50-byte records) in place:
// repairs zero open, high, low and close fields with the carried close and
// notes the numbers (from 1) of the records changed in `repaired`. A file
// whose closes are all zero is left unchanged. `days` is the number of days
// without volume and price movement that lists a security.
PriceFileFinding CheckPriceRecords(char* bytes, std::int32_t count, int days,
                                   std::vector<std::int32_t>& repaired);

// The number of days typed at the prompt: the leading number rounded, clamped
// to 16 bits; "" or Cancel gives nothing. Sets CallerCode (15, or 0 when
// nothing is run).
std::optional<std::int16_t> AskNoVolumeDays(Context& ctx);

// The check over ChtData with NoVolumeDays (0 meaning 30). Reads the name
// file read-only and each price file once; writes only repaired records, in
// place; replaces list Z with the findings in finding order. A code that
// cannot be a file name, a price file that cannot be read (not a regular
// file) and one whose repairs cannot be written (read-only) each get a line
// naming them and why; the check goes on and its last line counts them.
// Progress goes to
// the view after each security, and a Cancel (CancelRequested) is noticed
// between two securities: the files checked so far are done, the rest are
// untouched, and the last line says so. Leaves the chart window's records and
// counts alone.
void CheckData(Context& ctx, IDataStatView& view);

// The removal of the securities named by the view's finding lines (the text
// before ".WDT" of each "has no price data values" or "No volume and price
// movement" line; the lines naming skipped files erase nothing): asks first; their name records and any
// record already flagged 1 leave the name file (the old one is kept as
// "names.bak" and the new one replaces it in one step), their price files are
// renamed to ".old" (replacing an older one), and lists A to K and Z are
// renumbered. Returns true when it ran to its end (the window then closes).
enum class RemovalResult { Declined, NoNames, Done };
RemovalResult RemoveListedSecurities(Context& ctx, IDataStatView& view);

// Prints the view's lines as the paged report "Data Check - Messages" within
// the print margins, `copies` times, each copy numbered from page 1. Shows the
// progress box while it prints. Ends the document.
void PrintDataCheckMessages(Context& ctx, IPrinter& printer, const std::vector<std::string>& lines,
                            int copies);

// The "Print Messages List" command: an orientation that is neither portrait
// nor landscape becomes portrait; the Print dialog (Cancel prints nothing);
// the printer font dialog (sizes 5 to 12) when no print font is chosen yet,
// whose choice becomes the print font; then PrintCopies copies. A failure
// ends the document and says so.
void PrintMessagesList(Context& ctx, IPrintSetupHost& host, IPrinter& printer,
                       const std::vector<std::string>& lines);

}  // namespace vorn
