/*
 * Sets the print font only while none is set, through the host's printer font dialog, and stores
 * the choice.
 */
#include "settings/PrintFont.h"

#include <optional>

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/ChartFont.h"
#include "settings/Settings.h"

namespace vorn {

bool ChoosePrintFontIfNone(Context& ctx, IPrintSetupHost& host) {
    auto& cs = ctx.chartsettings;
    if (!Trim(cs.CFont).empty()) return true;
    const std::optional<ChosenFont> f = host.ChoosePrinterFont(5, 12);
    if (!f) return false;
    cs.CFont = f->name;
    cs.CFontSize = CStr(static_cast<float>(f->size));
    cs.CFontBold = f->bold;
    cs.CFontItalic = f->italic;
    // Only name and size reach the settings file; bold and italic are kept in memory alone.
    WriteIni(ctx, "Chart Fonts", "CFont", Trim(cs.CFont));
    WriteIni(ctx, "Chart Fonts", "CFontSize", Trim(cs.CFontSize));
    return true;
}

}  // namespace vorn
