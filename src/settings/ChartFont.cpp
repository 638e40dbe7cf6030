#include "settings/ChartFont.h"

#include "common/Context.h"
#include "platform/Numbers.h"
#include "settings/Settings.h"

namespace vorn {

void SelectChartFont(Context& ctx, IPrintSetupHost& host) {
    ctx.shell.CancelRequested = false;
    host.ShowPrintDialog();

    auto& cs = ctx.chartsettings;
    if (!cs.CFont.empty()) return;

    std::optional<ChosenFont> font = host.ChoosePrinterFont(5, 12);
    if (!font) {
        ctx.shell.CancelRequested = true;
        return;
    }
    cs.CFont = font->name;
    cs.CFontSize = CStr(static_cast<float>(font->size));
    cs.CFontBold = font->bold;
    cs.CFontItalic = font->italic;
    WriteIni(ctx, "Chart Fonts", "CFont", cs.CFont);
    WriteIni(ctx, "Chart Fonts", "CFontSize", cs.CFontSize);
    WriteIni(ctx, "Chart Fonts", "SFont", cs.SFont);
    WriteIni(ctx, "Chart Fonts", "SFontSize", cs.SFontSize);
}

}  // namespace vorn
