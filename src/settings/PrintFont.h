#pragma once
// The print font of the printed lists and reports.

namespace vorn {

struct Context;
class IPrintSetupHost;

// When no print font (CFont) is set yet: the printer font dialog (5 to 12
// points), whose choice becomes the chart font (name, size, bold, italic),
// its name and size written under "Chart Fonts". False when that dialog
// failed or was cancelled; true when a font is set.
bool ChoosePrintFontIfNone(Context& ctx, IPrintSetupHost& host);

}  // namespace vorn
