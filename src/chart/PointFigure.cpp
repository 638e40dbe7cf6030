#include "chart/PointFigure.h"

#include <algorithm>
#include <string>

#include "chart/BarSeries.h"
#include "chart/ChartDrawer.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "chart/PriceLabels.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

constexpr float kSmallestBox = 0.003f;
constexpr int kHalfBox = 2;
// The size the price labels are customarily recorded in, and the smallest
// chart font whose labels keep it: printed in 8.25 points, a label drawn in 8
// reaches no further right than the gap before its tick.
constexpr const char* kLabelRecordSize = "8.25";
constexpr double kSmallestFontForRecordSize = 8;

// A fitting pass: counts the columns and notes where each began.
class FittingSink : public IPFBoxSink {
public:
    explicit FittingSink(std::vector<int>& starts) : starts_(starts) {}
    int bar = 0;
    void FirstBox(float) override {}
    bool NewColumn() override {
        starts_.push_back(bar);
        return true;
    }
    void Box(bool, float) override {}

private:
    std::vector<int>& starts_;
};

// The drawing of one point-and-figure chart.
class PointFigureDrawing : public IPFBoxSink {
public:
    explicit PointFigureDrawing(ChartDrawing& d) : d_(d), c_(d.chart), pic_(d.pic) {}

    void Draw();

    void FirstBox(float level) override {
        const Colour colour = d_.ColourOf(ColourRole::ChartLines);
        const std::int16_t y = BoxY(level);
        pic_.FillBox(x_ - kHalfBox, y - kHalfBox, x_ + kHalfBox, y + kHalfBox, colour);
        d_.rec.Shape('B', x_ - kHalfBox, y - kHalfBox, x_ + kHalfBox, y + kHalfBox, colour);
    }

    bool NewColumn() override {
        x_ += c_.PFBoxHeight;
        if (x_ > c_.ChartRight - 8) {
            Restart();
            return false;
        }
        return true;
    }

    void Box(bool rising, float level) override {
        const std::int16_t y = BoxY(level);
        const double x1 = x_ - kHalfBox, y1 = y - kHalfBox, x2 = x_ + kHalfBox, y2 = y + kHalfBox;
        if (monthBox_) {
            // The first box of a month is filled.
            const Colour colour = d_.ColourOf(ColourRole::ScalesText);
            pic_.FillBox(x1, y1, x2, y2, colour);
            d_.rec.Shape('B', x1, y1, x2, y2, colour);
            monthBox_ = false;
        } else if (rising) {
            const Colour colour = d_.ColourOf(ColourRole::ChartLines);
            pic_.Box(x1, y1, x2, y2, colour);
            d_.rec.Shape('B', x1, y1, x2, y2, colour);
        } else {
            const Colour colour = d_.ColourOf(ColourRole::DownCandles);
            pic_.Box(x1, y1, x2, y2, colour);
            d_.rec.Shape('X', x1, y1, x2, y2, colour);
        }
    }

private:
    // Works out the box value; false when no box fits the price area.
    bool ChooseBoxValue();
    // The labels, the box value caption and the frame.
    void Start();
    // The columns have reached the right edge: the plotting area is wiped and
    // the chart starts again at the left edge with the current column.
    void Restart();

    std::int16_t BoxY(float level) const { return PFPriceToY(c_, box_, level); }

    ChartDrawing& d_;
    ChartState& c_;
    IPicture& pic_;
    PriceRange range_;  // the scale step's bottom and top
    float box_ = 0;
    std::int32_t labelStep_ = 0;
    std::int16_t x_ = 0;  // the centre of the current column
    bool monthBox_ = false;
};

bool PointFigureDrawing::ChooseBoxValue() {
    ChartDrawResult& out = d_.out;
    const float top = range_.top;
    const std::int16_t boxCount = PFBoxCount(c_.VolumeBottom - c_.PriceTop, c_.PFBoxHeight);
    labelStep_ = boxCount / 12;
    if (boxCount <= 0) {
        // No box fits: the frame and the labels only.
        box_ = kSmallestBox;
    } else {
        const float automatic = PFAutoBoxValue(c_.ScaleBase, top, boxCount);
        if (out.pfAuto) {
            box_ = automatic;
        } else if (d_.in.settings.autoScale) {
            out.pfBoxValue = automatic;
            if (d_.view) {
                const BoxValueAnswer answer = d_.view->AskBoxValue(automatic);
                out.pfBoxValue = answer.value;
                out.pfAuto = answer.automatic;
            }
            box_ = out.pfAuto ? automatic : out.pfBoxValue;
        } else {
            box_ = d_.in.name.PFInc;
            if (box_ == 0) box_ = automatic;
        }
        if (!(box_ >= kSmallestBox)) box_ = kSmallestBox;
    }
    out.pfBoxValue = box_;
    return boxCount > 0;
}

void PointFigureDrawing::Start() {
    if (d_.in.sys.host) d_.in.sys.host->DoEvents();
    const std::string pattern = d_.in.name.Type() == RecordType::Share ? "####.00" : "######";
    c_.ScaleStep = box_;
    const Colour border = d_.ColourOf(ColourRole::Border);
    const Colour grid = d_.ColourOf(ColourRole::FixedGrid);
    const Colour scales = d_.ColourOf(ColourRole::ScalesText);
    const bool gridOn = d_.in.settings.gridOn;
    // Thirteen labels a label step apart; with a label step of 0 they all
    // stand on the first one, which alone is fitted.
    std::vector<PriceLabel> labels;
    for (int k = 0; k <= 12; ++k) {
        const float price = c_.ScaleBase + c_.ScaleStep * static_cast<float>(k * labelStep_);
        const std::int32_t y = c_.PriceBottom - labelStep_ * c_.PFBoxHeight * k;
        labels.push_back({y, k == 0 || labelStep_ > 0,
                          Trim(FormatNumber(price, price > 0 && price < 0.1f ? ".00#" : pattern))});
    }
    const FontSpec chartFont = pic_.Font();
    const PriceLabelLayout at = LayOutPriceLabels(pic_, chartFont, c_.ChartLeft - 5, labels, {},
                                                  LabelWidth::AsMeasured);
    const bool smaller = at.font.size != chartFont.size;
    // Labels that fit as they are keep their recorded size: the chart font's
    // with the N switch, else the customary one. Labels made smaller, or drawn
    // smaller than the customary size allows, are recorded in the size drawn,
    // so that the print and the saved chart set them as shown.
    std::string size = kLabelRecordSize;
    if (smaller || chartFont.size < kSmallestFontForRecordSize)
        size = RecordNumber(static_cast<float>(at.font.size));
    else if (d_.in.switchN)
        size = RecordNumber(static_cast<float>(d_.ChartFontSize()));
    pic_.SetDrawStyle(DrawStyle::Solid);
    if (smaller) pic_.SetFont(at.font);
    for (int k = 0; k <= 12; ++k) {
        const std::int32_t y = labels[static_cast<size_t>(k)].y;
        pic_.Line(c_.ChartLeft, y, c_.ChartLeft - 5, y, border);
        d_.rec.Shape('L', c_.ChartLeft, static_cast<float>(y), c_.ChartLeft - 5,
                     static_cast<float>(y), border);
        if (gridOn && k > 0 && y > c_.PriceTop) {
            pic_.Line(c_.ChartLeft, y, c_.ChartRight, y, grid);
            d_.rec.Shape('V', c_.ChartLeft, static_cast<float>(y), c_.ChartRight,
                         static_cast<float>(y), grid);
        }
        const size_t fitted = labelStep_ > 0 ? static_cast<size_t>(k) : 0;
        if (!at.shown[fitted]) continue;
        const std::string& text = labels[static_cast<size_t>(k)].text;
        const double x = at.left[fitted];
        pic_.SetCurrentX(x);
        pic_.SetCurrentY(y - 6);
        pic_.Print(text);
        d_.rec.Text('T', size, static_cast<float>(x), static_cast<float>(y - 6), text, scales);
    }
    if (smaller) pic_.SetFont(chartFont);

    const std::string caption = "Box Value = " + Str(box_);
    pic_.SetCurrentX(250);
    pic_.SetCurrentY(c_.PriceTop - 16);
    pic_.Print(caption);
    d_.rec.Text('T', "8.25", 300, static_cast<float>(c_.PriceTop - 16), caption, border);

    pic_.Box(c_.ChartLeft, c_.PriceTop, c_.ChartRight, c_.PriceBottom, border);
    d_.rec.Shape('B', c_.ChartLeft, c_.PriceTop, c_.ChartRight, c_.PriceBottom, border);
    c_.AvgStartX = static_cast<std::int16_t>(c_.ChartLeft + c_.PFBoxHeight);
}

void PointFigureDrawing::Restart() {
    c_.AvgStartX = static_cast<std::int16_t>(c_.ChartLeft + c_.PFBoxHeight);
    x_ = static_cast<std::int16_t>(c_.AvgStartX + 1);
    pic_.FillBox(c_.ChartLeft + 1, c_.PriceTop + 1, c_.ChartRight + 1, pic_.ScaleHeight() - 2,
                 d_.ColourOf(ColourRole::Background));
    pic_.Box(c_.ChartLeft, c_.PriceTop, c_.ChartRight, c_.PriceBottom,
             d_.ColourOf(ColourRole::Border));
    Start();
}

void PointFigureDrawing::Draw() {
    range_ = SetChartScale(c_, ScaleSourceOf(d_.in.settings.autoScale, d_.in.name));
    // Only manual scaling without scales in the name file leaves no bottom.
    if (range_.base == 0) {
        d_.refused = ScaleRefusal::NoManualScale;
        return;
    }
    const bool boxes = ChooseBoxValue();
    Start();
    if (!boxes) return;

    const BarSeries& s = c_.Series;
    const std::span<const Bar> bars(s.Bars.data(), static_cast<size_t>(s.BarCount) + 1);
    const int reversal = PFReversal(d_.in.spacing);
    PFColumns columns;
    const std::vector<int> starts = PFColumnStarts(bars, box_, reversal, columns);

    // The latest columns that fit, drawn from the bar that began the first.
    const std::int32_t fit =
        CLng((c_.ChartRight - c_.ChartLeft - d_.in.settings.dBlank) / c_.PFBoxHeight);
    const auto count = static_cast<std::int32_t>(starts.size());
    const std::int32_t first = std::clamp(count - (fit - 10), std::int32_t{1}, count);
    x_ = static_cast<std::int16_t>(c_.AvgStartX + 1);
    columns.state = 0;

    for (int i = starts[static_cast<size_t>(first - 1)]; i <= s.BarCount; ++i) {
        d_.currentBar = i;
        if (x_ > c_.ChartRight - 8) Restart();
        const Bar& bar = bars[static_cast<size_t>(i)];
        if (bar.Close == 0) continue;
        // A restart inside the bar ends it: its remaining boxes are not placed.
        if (!columns.Close(bar.Close, box_, reversal, *this)) continue;
        const std::string_view date = bar.Date.view();
        if (d_.dateAxis.IsNewMonth(date)) {
            d_.MarkMonth(i, x_);
            if (d_.pair != PairMode::Second) monthBox_ = true;
        }
    }
    d_.currentBar = -1;
}

}  // namespace

std::int16_t PFBoxCount(double height, std::int16_t boxHeight) {
    return CInt(height / boxHeight);
}

float PFAutoBoxValue(float scaleBase, float scaleTop, std::int32_t boxCount) {
    if (boxCount <= 0) return 0;
    const float value = (scaleTop - scaleBase) / static_cast<float>(boxCount);
    return static_cast<float>(CLng(static_cast<double>(value) * 1000) / 1000.0);
}

int PFReversal(std::int32_t spacing) {
    return spacing >= 2 && spacing <= 6 ? spacing : 2;
}

bool PFColumns::Close(float close, float boxValue, int reversal, IPFBoxSink& sink) {
    if (state == 0) {
        level = close;
        state = 1;
        sink.FirstBox(level);
        return true;
    }
    const float turn = boxValue * static_cast<float>(reversal);
    if (close < level) {
        while (close <= level - boxValue) {
            if (state != 1 && direction != 'D') {
                const float threshold = level - turn;
                if (close > threshold) break;
                if (boxCounter != 2) {
                    if (!sink.NewColumn()) return false;
                    boxCounter = 1;
                }
            }
            level = level - boxValue;
            sink.Box(false, level);
            direction = 'D';
            ++boxCounter;
            state = 2;
        }
    } else if (close > level) {
        while (close >= level + boxValue) {
            if (state != 1 && direction != 'U') {
                const float threshold = level + turn;
                if (close < threshold) break;
                if (boxCounter != 2) {
                    if (!sink.NewColumn()) return false;
                    boxCounter = 1;
                }
            }
            level = level + boxValue;
            sink.Box(true, level);
            direction = 'U';
            ++boxCounter;
            state = 2;
        }
    }
    return true;
}

std::vector<int> PFColumnStarts(std::span<const Bar> bars, float boxValue, int reversal,
                                PFColumns& columns) {
    std::vector<int> starts{0};
    FittingSink sink(starts);
    for (size_t i = 0; i < bars.size(); ++i) {
        if (bars[i].Close == 0) continue;
        sink.bar = static_cast<int>(i);
        columns.Close(bars[i].Close, boxValue, reversal, sink);
    }
    return starts;
}

void PointFigureBody::DrawBars(ChartDrawing& d) {
    PointFigureDrawing(d).Draw();
}

}  // namespace vorn
