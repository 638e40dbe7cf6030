#include "chartsettings/ChartPageSetup.h"

#include <algorithm>

#include "chart/PrintChart.h"
#include "chartsettings/SettingsEntry.h"
#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Efact moves in tenths; keeping it on them lets steps meet the floor exactly.
float Tenths(double v) {
    return static_cast<float>(RoundHalfEven(v * 10) / 10);
}

float Floor(const Context& ctx) {
    return ctx.shell.SwitchN ? 0.5f : 1.2f;
}

}  // namespace

ChartPageSetup::ChartPageSetup(Context& ctx, IPrinter& printer, ChartPictures pictures)
    : ctx_(ctx), printer_(printer), pictures_(pictures) {}

void ChartPageSetup::Changed() const {
    if (onChanged) onChanged();
}

void ChartPageSetup::ChartSize() {
    const PrintFactors f = ChartPrintFactors(ctx_.chartsettings.Efact);
    chartWidth = CLng(f.x * pictures_.width / 3);
    chartHeight = CLng((pictures_.height + pictures_.panelHeight) * f.y / 3);
}

void ChartPageSetup::ChtShowPage() {
    windowWidth = printer_.PageWidthTwips() / 3;
    windowHeight = printer_.PageHeightTwips() / 3;
    caption = windowWidth > windowHeight ? "Printer Page (Landscape)" : "Printer Page (Portrait)";
    offsetY = CLng(ctx_.chartsettings.SH / 3.0);
    offsetX = CLng(ctx_.chartsettings.SW / 3.0);
    ChartSize();
}

void ChartPageSetup::Open() {
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    auto& cs = ctx_.chartsettings;
    if (cs.Orient != 1 && cs.Orient != 2) cs.Orient = 1;
    printer_.SetOrientation(cs.Orient == 2 ? IPrinter::Orientation::Landscape
                                           : IPrinter::Orientation::Portrait);
    ChtShowPage();
    Changed();
}

bool ChartPageSetup::Fits() const {
    return windowWidth >= chartWidth - offsetX && windowHeight >= chartHeight - offsetY;
}

void ChartPageSetup::MouseDown(double x, double y) {
    if (x < 0 || x > chartWidth || y < 0 || y > chartHeight) return;
    dragging = true;
    startX_ = x;
    startY_ = y;
    Changed();
}

void ChartPageSetup::MouseMove(double x, double y) {
    if (!dragging) return;
    // The picture's origin follows the offset, so the grabbed point stays
    // under the pointer and the start position holds. An edge reaching or
    // passing the printable area's left or top edge beeps and stops there.
    auto follow = [&](std::int32_t& offset, double moved) {
        const std::int32_t next = CLng(offset - moved);
        if (next >= 0) {
            if (next > 0 || offset < 0) ctx_.messages().Beep();
            offset = 0;
        } else {
            offset = next;
        }
    };
    follow(offsetX, x - startX_);
    follow(offsetY, y - startY_);
    Changed();
}

void ChartPageSetup::MouseUp() {
    if (!dragging) return;
    dragging = false;
    Changed();
}

void ChartPageSetup::Increase() {
    auto& cs = ctx_.chartsettings;
    cs.Efact = Tenths(cs.Efact + 0.1);
    ChartSize();
    Changed();
}

void ChartPageSetup::ReduceChart() {
    auto& cs = ctx_.chartsettings;
    float next = Tenths(cs.Efact - 0.1);
    if (next < Floor(ctx_)) {
        ctx_.messages().Beep();
        // The floor never makes a chart larger: a default placement fitted
        // to the page below it stays.
        next = std::min(cs.Efact, Floor(ctx_));
    }
    cs.Efact = next;
    ChartSize();
    Changed();
}

void ChartPageSetup::Reset() {
    try {
        offsetX = -CLng(windowWidth * 0.02);
        offsetY = -CLng(windowHeight * 0.02);
        // A chart too large for the corner goes back to the stored placement
        // and shrinks there in steps until it fits, or to the floor.
        if (!Fits()) ChtShowPage();
        while (!Fits()) {
            if (ctx_.chartsettings.Efact <= Floor(ctx_)) {
                ctx_.messages().Beep();
                break;
            }
            ReduceChart();
        }
        Changed();
    } catch (const VbError&) {
        // a page or chart beyond the numbers: the picture stays as far as it got
    }
}

void ChartPageSetup::SetOrientation(int orient) {
    ctx_.chartsettings.Orient = orient;
    printer_.SetOrientation(orient == 2 ? IPrinter::Orientation::Landscape
                                        : IPrinter::Orientation::Portrait);
    ChtShowPage();
    Changed();
}

bool ChartPageSetup::BeforeClose() {
    dragging = false;
    if (!Fits()) {
        ctx_.messages().MsgBox("All edges of chart MUST be on page", mb::OKOnly,
                               std::string("Page Setup"));
        return false;
    }
    auto& cs = ctx_.chartsettings;
    cs.SW = 3 * offsetX;
    cs.SH = 3 * offsetY;
    cs.Cw = 3 * chartWidth;
    cs.Ch = 3 * chartHeight;
    WriteIni(ctx_, "Charts", "Sw", CStr(cs.SW));
    WriteIni(ctx_, "Charts", "Sh", CStr(cs.SH));
    WriteIni(ctx_, "Charts", "Cw", CStr(cs.Cw));
    WriteIni(ctx_, "Charts", "Ch", CStr(cs.Ch));
    WriteIni(ctx_, "Charts", "Efact", CStr(cs.Efact));
    WriteIni(ctx_, "ChtPage", "Orient", CStrDouble(cs.Orient));
    return true;
}

void ChartPageSetup::OnClosed() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

void ChartPageSetup::Paint(IPicture& picture) const {
    picture.SetScale(offsetX, offsetY, windowWidth, windowHeight);
    picture.SetBackColour(RGB(255, 255, 255));
    picture.Cls();
    if (dragging)
        picture.FillBox(0, 0, chartWidth, chartHeight, kDragFill);
    else
        picture.Box(0, 0, chartWidth, chartHeight, kOutline);
}

}  // namespace vorn
