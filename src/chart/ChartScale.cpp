#include "chart/ChartScale.h"

#include <charconv>
#include <cmath>

#include "chart/ChartState.h"
#include "datafiles/Records.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The scale is worked out on the decimal figures a user reads, as its rules
// are written: a price is taken as its shortest decimal text, and a result of
// double arithmetic is cleaned to 12 significant digits before it is
// rounded, so that a half (940.5) is a half and a whole step count (0.65 /
// 0.05) is whole.
double DecimalOf(float v) {
    if (!std::isfinite(v)) return v;
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

double Clean(double v) {
    if (!std::isfinite(v) || v == 0) return v;
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 11).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

// Rounds through a display pattern and back ("#######.#" to one decimal).
double RoundThrough(double v, const char* pattern) {
    return Val(FormatNumber(v, pattern));
}

// Logarithms are taken in single precision, as the mapping keeps ln(base), so that
// the scale's bottom price lands exactly on PriceBottom.
float LnSingle(float v) {
    return static_cast<float>(std::log(static_cast<double>(v)));
}

std::int16_t ToY(double y) {
    if (!std::isfinite(y)) throw VbError(err::Overflow);
    return CInt(y);
}

// The label step for the range from bottom to top, in decimal figures.
void SetStep(ChartState& c, double bottom, double top) {
    double r = RoundThrough(Clean(top - bottom), "#####0.00");
    double step;
    if (r > 0 && r < 0.11)
        step = 0.005;
    else if (r >= 0.11 && r <= 0.5)
        step = 0.02;
    else if (r > 0.5 && r <= 1)
        step = 0.05;
    else if (r > 1 && r <= 2)
        step = 0.1;
    else if (r > 2 && r <= 3)
        step = 0.2;
    else if (r > 3 && r <= 4)
        step = 0.3;
    else if (r > 4 && r <= 5)
        step = 0.4;
    else if (r > 5 && r <= 10)
        step = 0.5;
    else if (r > 10 && r <= 20)
        step = 1;
    else if (r > 20 && r <= 50)
        step = 5;
    else if (r > 50 && r <= 80)
        step = 10;
    else if (r > 80 && r <= 100)
        step = 15;
    else {
        // Wide ranges: a tenth of the range cut to whole hundreds or tens.
        if (r >= 1000)
            r = Int(Clean(r / 100)) * 100;
        else if (r > 100)
            r = Int(Clean(r / 10)) * 10;
        step = CLng(r) / 10;
    }
    c.ScaleStep = static_cast<float>(step);
    if (step != 0) c.ScaleSteps = CInt(Fix(Clean(r / step)));
}

}  // namespace

void SetScaleStep(ChartState& c, float bottom, float top) {
    SetStep(c, DecimalOf(bottom), DecimalOf(top));
}

PriceRange SetChartScale(ChartState& c, const ScaleSource& source) {
    if (!source.automatic) {
        // A base or top of 0, or one that is no finite number (a damaged
        // name record), is no scale definition.
        const bool defined = source.base != 0 && source.top != 0 && std::isfinite(source.base) &&
                             std::isfinite(source.top);
        const PriceRange range = defined ? PriceRange{source.base, source.top} : PriceRange{};
        c.ScaleBase = range.base;
        if (defined) SetScaleStep(c, range.base, range.top);
        return range;
    }

    BarSeries& series = c.Series;
    double ph = DecimalOf(series.PriceHigh);
    double pl = DecimalOf(series.PriceLow);
    double f = 0;
    auto range = [&] { return Clean(ph - pl); };

    // Top margin factor.
    if (ph > 85 && ph < 100 && range() < 4) {
        f = 1;
    } else {
        if (range() < 0.15) {
            if (ph < 0.01) ph = 0.05;
            ph = Clean(ph * 1.05);
            pl = Clean(pl * 0.95);
        }
        if (ph > 0.19)
            f = 1.02;
        else if (ph > 0)
            f = 1.2;
        else if (ph < 0)
            f = 0.99;
        else
            f = 0;
    }

    // Top value.
    {
        const double t = Clean(ph * f);
        const double before = ph;
        if (t <= 0.99) {
            ph = RoundThrough(t, "#######.###");
        } else if (t > 100) {
            double n = RoundHalfEven(Clean(t / 10));
            if (before >= 10 * n) n += 1;
            ph = 10 * n;
        } else if (t >= 1) {
            double n = RoundHalfEven(Clean(t * 10));
            if (n / 10 <= before) n += 1;
            ph = RoundThrough(Clean(n / 10 * f), "#######.#");
        }
        // 0.99 < t < 1: the top stays.
    }

    // Bottom margin factor (with a bottom of 0 it does not matter).
    if (pl > 85 && pl < 100 && range() < 4)
        f = 1;
    else if (pl > 0.19)
        f = 0.99;
    else if (pl > 0)
        f = 0.9;
    else if (pl < 0)
        f = 1.01;

    // Bottom value.
    {
        const double w = Clean(pl * f);
        const double before = pl;
        if (w <= 1) {
            pl = RoundThrough(w, "#######.###");
        } else if (w > 100) {
            double n = RoundHalfEven(Clean(w / 10));
            if (before <= 10 * n) n -= 1;
            pl = 10 * n;
        } else {
            double n = RoundHalfEven(Clean(w * 10));
            if (n / 10 >= before) n -= 1;
            pl = RoundThrough(Clean(n / 10 * f), "#######.#");
        }
    }

    if (pl == 0) pl = 0.005;

    // Large or negative bottoms: whole tens or hundreds.
    if (pl > 600 || pl < 0) {
        if (pl > -100 && pl < -10)
            pl = 10 * Int(Clean(pl / 10));
        else if (pl >= -10 && pl < 0) {
        } else
            pl = 100 * Int(Clean(pl / 100));

        if ((ph > -100 && ph < 0) || (ph > 0.5 && ph < 100))
            ph = 10 * (Int(Clean(ph / 10)) + 1);
        else if (ph > 0 && ph <= 0.5) {
        } else
            ph = 100 * (Int(Clean(ph / 100)) + 1);
    }

    // Bottoms below 2 on a grid of 0.005.
    if (pl < 2) {
        pl = RoundHalfEven(Clean(pl * 200)) / 200;
        if (pl == 0) pl = 0.001;
    }

    series.PriceHigh = static_cast<float>(ph);
    series.PriceLow = static_cast<float>(pl);
    c.ScaleBase = series.PriceLow;
    SetStep(c, pl, ph);
    return {series.PriceLow, series.PriceHigh};
}

ScaleSource ScaleSourceOf(bool automatic, const NameRecord& name) {
    return {automatic, name.Base, name.Top};
}

bool IsLogPriceScale(ChartKind kind, bool logBarScale, bool logLineScale) {
    if (kind == ChartKind::Bar || kind == ChartKind::Candlestick) return logBarScale;
    if (kind == ChartKind::Line) return logLineScale;
    return false;
}

bool SetLogPriceScale(ChartState& c, const PriceRange& range) {
    if (range.base <= 0) return false;
    if (range.top <= 0) throw VbError(err::InvalidProcedureCall);
    const float base = LnSingle(range.base);
    const float span = LnSingle(range.top) - base;
    if (span == 0) throw VbError(err::DivisionByZero);
    c.Price = {
        .scale = PriceScale::Logarithmic,
        .base = range.base,
        .bottomY = c.PriceBottom,
        .logBase = base,
        .logFactor = static_cast<float>(static_cast<double>(c.PriceTop - c.PriceBottom) / span)};
    return true;
}

void SetArithPriceScale(ChartState& c, const PriceRange& range) {
    const int height = c.PriceBottom - c.PriceTop;
    if (height == 0) throw VbError(err::DivisionByZero);
    c.Price = {.scale = PriceScale::Arithmetic,
               .base = range.base,
               .bottomY = c.PriceBottom,
               .perUnit = (range.top - range.base) / static_cast<float>(height)};
}

std::int16_t ArithPriceToY(const PriceMapping& m, float price) {
    if (m.perUnit == 0) throw VbError(err::DivisionByZero);
    const float y = m.bottomY - (price - m.base) / m.perUnit;
    return ToY(y);
}

float ArithYToPrice(const PriceMapping& m, double y) {
    return m.perUnit * static_cast<float>(m.bottomY - y) + m.base;
}

std::int16_t LogPriceToY(const PriceMapping& m, float price) {
    if (price <= 0) throw VbError(err::InvalidProcedureCall);
    const double rise = static_cast<double>(m.logFactor) * (LnSingle(price) - m.logBase);
    const double y = rise + m.bottomY;
    if (!std::isfinite(y)) throw VbError(err::Overflow);
    // Rounded down, allowing a millionth of the rise for the single-precision
    // constants, so that the scale's top lands on PriceTop.
    return ToY(Int(y + std::abs(rise) * 1e-6));
}

double LogYToPrice(const PriceMapping& m, double y) {
    if (m.logFactor == 0) throw VbError(err::DivisionByZero);
    const float e = static_cast<float>(y - m.bottomY) / m.logFactor;
    const double p = m.base * std::exp(static_cast<double>(e));
    if (!std::isfinite(p)) throw VbError(err::Overflow);
    return p;
}

std::int16_t PriceMapping::ToY(float price) const {
    return IsLogarithmic() ? LogPriceToY(*this, price) : ArithPriceToY(*this, price);
}

double PriceMapping::FromY(double y) const {
    return IsLogarithmic() ? LogYToPrice(*this, y) : ArithYToPrice(*this, y);
}

std::int16_t PFPriceToY(const ChartState& c, float boxValue, float price) {
    if (boxValue == 0) throw VbError(err::DivisionByZero);
    const float boxes = (price - c.ScaleBase) / boxValue;
    if (!std::isfinite(boxes)) throw VbError(err::Overflow);
    return ToY(c.PriceBottom - c.PFBoxHeight * RoundHalfEven(boxes));
}

float PFYToPrice(const ChartState& c, float boxValue, double y) {
    if (c.PFBoxHeight == 0) throw VbError(err::DivisionByZero);
    const float boxes = static_cast<float>(c.PriceBottom - y) / c.PFBoxHeight;
    return boxes * boxValue + c.ScaleBase;
}

void PriceToY(const PriceMapping& m, ChartKind kind, float price, std::int16_t& y) {
    if (!HasPriceScale(kind)) return;
    try {
        y = m.ToY(price);
    } catch (const VbError&) {
        y = 0;
    }
}

void YToPrice(const PriceMapping& m, ChartKind kind, std::int16_t y, float& price) {
    if (!HasPriceScale(kind)) return;
    try {
        const double p = m.FromY(y);
        price = static_cast<float>(Val(FormatNumber(p, p < 0.3 ? "0.00#" : "0.00")));
    } catch (const VbError&) {
        price = 0;
    }
}

std::string YToVolume(const ChartState& c, bool logVolumeScale, std::int16_t y) {
    try {
        double v;
        if (logVolumeScale) {
            if (c.VolumeLogFactor == 0) throw VbError(err::DivisionByZero);
            const float e = static_cast<float>(y - c.VolumeBottom) / c.VolumeLogFactor;
            v = c.VolScaleMin * std::exp(static_cast<double>(e));
        } else {
            v = c.VolScaleMin +
                static_cast<double>(c.VolumePerUnit * static_cast<float>(c.VolumeBottom - y));
        }
        if (!std::isfinite(v)) throw VbError(err::Overflow);
        std::int32_t n = CLng(v);
        if (n >= 1000)
            n = CLng(n / 100.0) * 100;
        else if (n >= 100)
            n = CLng(n / 10.0) * 10;
        // A blank in the place of the sign.
        std::string text = CStr(n);
        if (n >= 0) text.insert(text.begin(), ' ');
        return text;
    } catch (const VbError&) {
        return " ";
    }
}

}  // namespace vorn
