#include "oscillators/OscPanel.h"

#include <new>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Coordinate arithmetic is 16-bit.
std::int16_t I16(std::int64_t v) {
    if (v < -32768 || v > 32767) throw VbError(err::Overflow);
    return static_cast<std::int16_t>(v);
}

constexpr std::string_view kTextSize = "8.25";

}  // namespace

bool DailyParameters(const Context& ctx) {
    return Trim(ctx.chartwin.PeriodCode) == "A";
}

std::string TitleNumber(int v) {
    return Str(static_cast<float>(v));
}

OscPanel::OscPanel(Context& ctx, const OscPanelTarget& target)
    : ctx_(ctx), pic_(target.Panel), spacing_(ctx.chartwin.Spacing) {
    if (!Trim(ctx.chartsettings.CFont).empty()) {
        FontSpec font = pic_.Font();
        font.name = ctx.chartsettings.CFont;
        pic_.SetFont(font);
    }
    record_ = DrawingRecord::ForChart(ctx, DrawingRecord::Mode::Append);
    pic_.SetBackColour(ColourOf(osccolour::Background));

    OscState& o = ctx.osc;
    top_ = o.PanelTop = CInt(pic_.ScaleHeight() * 0.02);
    bottom_ = o.PanelBottom = CInt(pic_.ScaleHeight() * 0.98);
    right_ = o.PanelRight = target.Chart.ChartRight;
    left_ = o.PanelLeft = 42;
    bandTop_ = I16(top_ + 10);
    bandBottom_ = I16(bottom_ - 10);
    bandHeight_ = I16(bandBottom_ - bandTop_);
    o.PlotX = I16(left_ - spacing_);

    if (UCase(o.OscHost) == "CHTS")
        yOffset_ = CInt(target.Price ? target.Price->ScaleHeight() : 0.0);
    else
        yOffset_ = CInt(o.AnalPrintOffset);
}

OscPanel::OscPanel(Context& ctx, IPicture& picture, const PanelLayout& layout)
    : ctx_(ctx),
      pic_(picture),
      spacing_(ctx.chartwin.Spacing),
      top_(layout.Top),
      bottom_(layout.Bottom),
      left_(layout.Left),
      right_(layout.Right),
      bandTop_(I16(top_ + 10)),
      bandBottom_(I16(bottom_ - 10)),
      bandHeight_(I16(bandBottom_ - bandTop_)),
      yOffset_(layout.YOffset) {
    OscState& o = ctx.osc;
    o.PanelTop = top_;
    o.PanelBottom = bottom_;
    o.PanelLeft = left_;
    o.PanelRight = right_;
    o.PlotX = left_;
    record_ = DrawingRecord::ForChart(ctx, DrawingRecord::Mode::Append);
}

Colour OscPanel::ColourOf(int entry) const {
    return ctx_.shell.ChartColours.at(static_cast<std::size_t>(entry));
}

float OscPanel::RecordedY(double y) const {
    return static_cast<float>(yOffset_ + y / static_cast<double>(ctx_.shell.ScreenYFactor));
}

void OscPanel::Frame() {
    const Colour c = ColourOf(osccolour::Border);
    pic_.Box(left_, top_, right_, bottom_, c);
    record_.Shape('B', left_, RecordedY(top_), right_, RecordedY(bottom_), c);
}

void OscPanel::Title(const std::string& text) {
    Text(left_ + 2, top_ + 2, text);
}

void OscPanel::Text(int xAt, int yAt, const std::string& text) {
    const std::int16_t x = I16(xAt), y = I16(yAt);
    const Colour c = ColourOf(osccolour::Text);
    pic_.SetCurrentX(x);
    pic_.SetCurrentY(y);
    pic_.SetForeColour(c);
    pic_.Print(text);
    record_.Text('T', kTextSize, x, RecordedY(y), text, c);
}

bool OscPanel::FrameAndTitle(const std::string& title, int period) {
    Frame();
    Title(title);
    return period >= 0 && bandHeight_ > 0;
}

void OscPanel::ReferenceLine(std::int16_t y, std::string_view label, DrawStyle style) {
    const Colour line = ColourOf(osccolour::Border);
    pic_.SetDrawStyle(style);
    pic_.Line(left_, y, right_, y, line);
    record_.Shape('L', left_, RecordedY(y), right_, RecordedY(y), line);

    const std::string text(label);
    const std::int16_t w = CInt(pic_.TextWidth(text));
    const std::int16_t x = I16(left_ - 5 - w), ty = I16(y - 6);
    pic_.SetCurrentX(x);
    pic_.SetCurrentY(ty);
    pic_.Print(text);
    record_.Text('T', kTextSize, x, RecordedY(ty), text, ColourOf(osccolour::Text));
}

void OscPanel::Segment(char kind, double x0, double y0, double x1, double y1, int colourEntry) {
    const Colour c = ColourOf(colourEntry);
    pic_.Line(x0, y0, x1, y1, c);
    record_.Shape(kind, static_cast<float>(x0), RecordedY(y0), static_cast<float>(x1),
                  RecordedY(y1), c);
}

void OscPanel::CheckBarsFit(int lastBar) const {
    if (lastBar >= 0) I16(left_ + std::int64_t(lastBar) * spacing_);
}

std::int16_t OscPanel::BarX(int i) const {
    return I16(left_ + std::int64_t(i) * spacing_);
}

void OscPanel::SetPlotX(int i) {
    ctx_.osc.PlotX = BarX(i);
}

void RunPanelHandled(Context& ctx, const std::string& caption, const std::function<void()>& fn) {
    int number = 0;
    std::string description;
    try {
        fn();
        return;
    } catch (const VbError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::bad_alloc&) {
        number = err::OutOfMemory;
        description = ErrorDescription(number);
    }
    const std::string text =
        number == 480
            ? "There is not enough memory to complete all pages display. Please ring "
              "VORN if this message appears often."
            : "There is an unexpected error No. \n" + std::to_string(number) + "\n" + description;
    ctx.messages().MsgBox(text, mb::OKOnly, caption);
}

}  // namespace vorn
