/*
 * Runs the print set-up of the snapshot window and of printed lists: the host's Print dialog
 * first, then, only while no chart font is set, its printer-font dialog held to 5 to 12 points. A
 * chosen font fills the chart font fields of ctx.chartsettings, and the chart font (with the scale
 * font where asked) is written under "Chart Fonts".
 */
#include "settings/ChartFont.h"

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

void SelectChartFont(Context& ctx, IPrintSetupHost& host) {
    // Cleared first so that only this run's dialogs can leave a cancel behind.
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

bool ConfirmListPrint(Context& ctx, IPrintSetupHost& host, bool writeScaleFont) {
    auto& cs = ctx.chartsettings;
    ctx.shell.CancelRequested = false;
    host.ShowPrintDialog();
    if (ctx.shell.CancelRequested) return false;
    // Trimmed, so a font name of spaces alone still opens the font dialog.
    if (!Trim(cs.CFont).empty()) return true;
    const std::optional<ChosenFont> f = host.ChoosePrinterFont(5, 12);
    if (!f) return false;
    cs.CFont = f->name;
    cs.CFontSize = CStr(static_cast<float>(f->size));
    cs.CFontBold = f->bold;
    cs.CFontItalic = f->italic;
    WriteIni(ctx, "Chart Fonts", "CFont", Trim(cs.CFont));
    WriteIni(ctx, "Chart Fonts", "CFontSize", Trim(cs.CFontSize));
    if (writeScaleFont) {
        WriteIni(ctx, "Chart Fonts", "SFont", Trim(cs.SFont));
        WriteIni(ctx, "Chart Fonts", "SFontSize", Trim(cs.SFontSize));
    }
    return true;
}

}  // namespace vorn
