/*
 * Implements the shared oscillator panel. Both constructors lay out the panel edges in the
 * OscState they are given and open the drawing record. Each drawing method draws on the panel
 * picture and then appends the same step to the record, with its y passed through RecordedY. The
 * two failure handlers rethrow a caught exception to sort it into a PanelFailure, then choose the
 * message to show. The standard constructor drops the chart's earlier panel steps before it opens
 * the record, so the new steps are appended after the cut.
 */
#include "oscillators/OscPanel.h"

#include <new>
#include <utility>

#include "common/Context.h"
#include "common/ErrorMessages.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Coordinate arithmetic is 16-bit.
std::int16_t I16(std::int64_t v) {
    // Values outside -32768..32767 throw rather than wrap. For example, left 42 plus bar 2000 at
    // spacing 20 gives 40042, which throws err::Overflow.
    if (v < -32768 || v > 32767) throw VbError(err::Overflow);
    return static_cast<std::int16_t>(v);
}

constexpr std::string_view kTextSize = "8.25";

// The chart's drawing record, continued.
DrawingRecord OpenRecord(const PanelInput& in) {
    // With the recording off or no file system, a default-constructed record is returned; the
    // drawing methods still call it the same way.
    if (in.recordingOff || !in.fs) return DrawingRecord();
    return DrawingRecord::ForChart(*in.fs, in.dataFolder, false, DrawingRecord::Mode::Append);
}

// A run-time failure or lack of memory: its number and description. Any
// other exception passes on.
struct PanelFailure {
    int number = 0;
    std::string description;
};

// Rethrowing is the only way to test the exception's type. An exception that is neither a VbError
// nor a bad_alloc leaves this function uncaught and propagates to the caller.
PanelFailure FailureOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const VbError& e) {
        return {e.number(), e.description()};
    } catch (const std::bad_alloc&) {
        return {err::OutOfMemory, ErrorDescription(err::OutOfMemory)};
    }
}

std::string UnexpectedText(const PanelFailure& f) {
    return UnexpectedErrorText(f.number, UnexpectedLayout::Lines, f.description);
}

constexpr std::string_view kMemoryText =
    "There is not enough memory to complete all pages display. Please ring VORN if this "
    "message appears often.";

}  // namespace

bool DailyParameters(Period period) {
    return period == Period::Daily;
}

// Copies the values once, so later changes to ctx are not seen by a panel already built from this
// input.
PanelInput PanelInputOf(const Context& ctx) {
    PanelInput in;
    in.fs = ctx.sys.fs;
    in.dataFolder = ctx.shell.ChtData;
    in.recordingOff = ctx.chartwin.RecordingOff;
    in.panelRecordStart = ctx.chartwin.PanelRecordStart;
    in.spacing = ctx.chartwin.Spacing;
    in.chartFont = ctx.chartsettings.CFont;
    in.colours = ctx.shell.ChartColours;
    in.multiOscOn = ctx.chartwin.MultiOscOn;
    in.chartHost = ctx.osc.OscHost == OscHost::ChartWindow;
    in.analPanelOffset = ctx.osc.AnalPanelOffset;
    in.screenYFactor = ctx.shell.ScreenYFactor;
    return in;
}

std::string TitleNumber(int v) {
    return Str(static_cast<float>(v));
}

OscPanel::OscPanel(const PanelInput& input, OscState& edges, const OscPanelTarget& target,
                   PanelSetup setup)
    : in_(input), edges_(edges), pic_(target.Panel), price_(target.Price), spacing_(input.spacing) {
    // The chart font is applied only in the Standard set-up, and only when its trimmed name is
    // non-blank.
    if (setup == PanelSetup::Standard && !Trim(in_.chartFont).empty()) {
        FontSpec font = pic_.Font();
        font.name = in_.chartFont;
        pic_.SetFont(font);
    }
    // A panel of the chart window drawn afresh replaces the last panel's
    // recorded steps, as it replaces its picture.
    if (setup != PanelSetup::Overlay && in_.chartHost && in_.fs)
        DropChartStepsAfter(*in_.fs, in_.dataFolder, in_.recordingOff, in_.panelRecordStart);
    // Opened after the drop above, so this drawing's steps follow the truncated record rather than
    // the replaced ones.
    record_ = OpenRecord(in_);
    if (setup != PanelSetup::Overlay) pic_.SetBackColour(ColourOf(osccolour::Background));
    // A scale 144 high makes the edge figures below depend only on that height, not on the
    // picture's size.
    if (setup == PanelSetup::Own && !in_.multiOscOn)
        pic_.SetScale(0, 0, price_ ? price_->ScaleWidth() : pic_.ScaleWidth(), 144);

    OscState& o = edges_;
    const double height = pic_.ScaleHeight();
    // Standard rounds with CInt, the others truncate with integer division. For height 144,
    // Standard gives 3 and 141 (from 2.88 and 141.12); the others give 288/100 = 2 and 14112/100 =
    // 141.
    if (setup == PanelSetup::Standard) {
        top_ = o.PanelTop = CInt(height * 0.02);
        bottom_ = o.PanelBottom = CInt(height * 0.98);
    } else {
        top_ = o.PanelTop = I16(CLng(height * 2) / 100);
        bottom_ = o.PanelBottom = I16(CLng(height * 98) / 100);
    }
    right_ = o.PanelRight = target.Chart.ChartRight;
    // An Overlay keeps the PanelLeft the first oscillator left in the state.
    if (setup != PanelSetup::Overlay) o.PanelLeft = 42;
    left_ = o.PanelLeft;
    // With top 3 and bottom 141, the band runs from 13 to 131, a height of 118.
    bandTop_ = I16(top_ + 10);
    bandBottom_ = I16(bottom_ - 10);
    bandHeight_ = I16(bandBottom_ - bandTop_);
    o.PlotX = I16(left_ - spacing_);

    // Under the chart window the recorded lines sit below the price chart, so the price picture's
    // height is added to every recorded y.
    if (in_.chartHost)
        yOffset_ = CInt(price_ ? price_->ScaleHeight() : 0.0);
    else
        yOffset_ = CInt(in_.analPanelOffset);
}

// Nothing here touches the picture. PlotX starts at PanelLeft itself, not one spacing to its left
// as in the other constructor.
OscPanel::OscPanel(const PanelInput& input, OscState& edges, IPicture& picture,
                   const PanelLayout& layout)
    : in_(input),
      edges_(edges),
      pic_(picture),
      price_(nullptr),
      spacing_(input.spacing),
      top_(layout.Top),
      bottom_(layout.Bottom),
      left_(layout.Left),
      right_(layout.Right),
      bandTop_(I16(top_ + 10)),
      bandBottom_(I16(bottom_ - 10)),
      bandHeight_(I16(bandBottom_ - bandTop_)),
      yOffset_(layout.YOffset) {
    OscState& o = edges_;
    o.PanelTop = top_;
    o.PanelBottom = bottom_;
    o.PanelLeft = left_;
    o.PanelRight = right_;
    o.PlotX = left_;
    record_ = OpenRecord(in_);
}

Colour OscPanel::ColourOf(int entry) const {
    return in_.colours.at(static_cast<std::size_t>(entry));
}

// The offset is added after scaling. For example, yOffset 300, y 50 and factor 2 give 300 + 25 =
// 325; x values are recorded unchanged.
float OscPanel::RecordedY(double y) const {
    return static_cast<float>(yOffset_ + y / static_cast<double>(in_.screenYFactor));
}

void OscPanel::Frame() {
    const Colour c = ColourOf(osccolour::Border);
    pic_.Box(left_, top_, right_, bottom_, c);
    record_.Shape('B', left_, RecordedY(top_), right_, RecordedY(bottom_), c);
}

void OscPanel::Title(const std::string& text, int screenDx, int recordDx) {
    const std::int16_t y = I16(top_ + 2);
    const Colour c = ColourOf(osccolour::Text);
    pic_.SetCurrentX(I16(left_ + screenDx));
    pic_.SetCurrentY(y);
    pic_.SetForeColour(c);
    pic_.Print(text);
    record_.Text('T', kTextSize, I16(left_ + recordDx), RecordedY(y), text, c);
}

// The frame and title are drawn even when false is returned, so a panel that ends here still shows
// them.
bool OscPanel::FrameAndTitle(const std::string& title, int period) {
    Frame();
    Title(title);
    return period >= 0 && bandHeight_ > 0;
}

void OscPanel::ReferenceLine(double y, std::string_view label, DrawStyle style) {
    pic_.SetDrawStyle(style);
    Rule(left_, y);
    LeftLabel(y, label);
}

void OscPanel::Rule(double x, double y, char kind) {
    const Colour line = ColourOf(osccolour::Border);
    pic_.Line(x, y, right_, y, line);
    record_.Shape(kind, static_cast<float>(x), RecordedY(y), right_, RecordedY(y), line);
}

void OscPanel::LeftLabel(double y, std::string_view label) {
    // The label's right edge ends 5 units left of the frame; y - 6 puts its top above the line.
    const std::int16_t w = CInt(pic_.TextWidth(std::string(label)));
    Text(I16(left_ - 5 - w), y - 6, label);
}

void OscPanel::LevelLines(std::string_view highest, std::string_view lowest, double zeroY) {
    // The labels are printed before the lines are drawn. The picture is left in the Dot style
    // after this call.
    const double top = top_ + 20, bottom = bottom_ - 20;
    LeftLabel(top, highest);
    LeftLabel(bottom, lowest);
    LeftLabel(zeroY, "0");
    pic_.SetDrawStyle(DrawStyle::Dot);
    Rule(left_, top);
    Rule(left_, bottom);
    Rule(left_, zeroY);
}

void OscPanel::Text(double x, double y, std::string_view text) {
    const std::string s(text);
    const Colour c = ColourOf(osccolour::Text);
    pic_.SetForeColour(c);
    pic_.SetCurrentX(x);
    pic_.SetCurrentY(y);
    pic_.Print(s);
    record_.Text('T', kTextSize, static_cast<float>(x), RecordedY(y), s, c);
}

void OscPanel::Segment(char kind, double x0, double y0, double x1, double y1, int colourEntry) {
    const Colour c = ColourOf(colourEntry);
    pic_.Line(x0, y0, x1, y1, c);
    record_.Shape(kind, static_cast<float>(x0), RecordedY(y0), static_cast<float>(x1),
                  RecordedY(y1), c);
}

// price_ is dereferenced without a check. The y is recorded as drawn, without RecordedY, because
// it is already a price-picture coordinate.
void OscPanel::PriceLine(double x0, double y0, double x1, double y1, int colourEntry) {
    const Colour c = ColourOf(colourEntry);
    edges_.PriceMarked = true;
    price_->SetDrawStyle(DrawStyle::Solid);
    price_->Line(x0, y0, x1, y1, c);
    record_.Shape('L', static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                  static_cast<float>(y1), c);
}

OscPanel::TenthBand OscPanel::TenthMarginBand() const {
    // The margin is a tenth of the frame's height. For top 3 and bottom 141: m = 13.8, bottom
    // 127.2, height CInt(127.2 - 16.8) = 110.
    const float m = static_cast<float>((bottom_ - top_) / 100.0 * 10);
    const double bottom = static_cast<double>(bottom_) - m;
    return {m, bottom, CInt(bottom - (static_cast<double>(top_) + m))};
}

void OscPanel::CheckBarsFit(int lastBar) const {
    // Only the last bar's x is computed, and its value is discarded; the call exists for the
    // overflow it may throw.
    if (lastBar >= 0) I16(left_ + std::int64_t(lastBar) * spacing_);
}

std::int16_t OscPanel::BarX(int i) const {
    return I16(left_ + std::int64_t(i) * spacing_);
}

void OscPanel::SetPlotX(int i) {
    edges_.PlotX = BarX(i);
}

void RunPanelHandled(IMessages& messages, const std::string& caption,
                     const std::function<void()>& fn) {
    PanelFailure f;
    try {
        fn();
        return;
    } catch (...) {
        // FailureOf runs inside the handler, so an exception it does not sort escapes from
        // RunPanelHandled.
        f = FailureOf(std::current_exception());
    }
    messages.MsgBox(
        f.number == err::CantCreateAutoRedrawImage ? std::string(kMemoryText) : UnexpectedText(f),
        mb::OKOnly, caption);
}

PanelFailureHandler::PanelFailureHandler(IMessages& messages, std::string caption,
                                         std::string dataFile,
                                         std::function<std::string()> dataMessage)
    : messages_(messages),
      caption_(std::move(caption)),
      dataFile_(std::move(dataFile)),
      dataMessage_(std::move(dataMessage)) {}

bool PanelFailureHandler::RunAgain(std::exception_ptr failure) {
    const PanelFailure f = FailureOf(failure);
    std::string text;
    // Numbers 0, invalid procedure call and overflow are treated as bad data and get the panel's
    // own message.
    if (f.number == 0 || f.number == err::InvalidProcedureCall || f.number == err::Overflow) {
        text = dataMessage_();
    } else if (f.number == err::CantCreateAutoRedrawImage) {
        text = kMemoryText;
    } else {
        text = ErrorMessageFor(f.number, dataFile_, f.description);
        // Only a "Disk Not ready" answered with OK returns true, which makes Run execute the step
        // again.
        if (ClassOfError(f.number) == ErrorClass::DiskNotReady &&
            messages_.MsgBox(text, mb::OKCancel, caption_) == mb::OK)
            return true;
    }
    messages_.MsgBox(text, mb::OKOnly, caption_);
    return false;
}

}  // namespace vorn
