/*
 * Turns typed adjustment terms into the factors and description texts of a capital change. Each
 * factor is computed in long double from float terms and Fixed4 amounts, taken through their tick
 * count. Finish then narrows it to float, refuses anything not finite and positive, and rounds it
 * to six decimals through SixDecimals. ReadAdjustDate checks a typed date in three steps: empty,
 * then exactly two separators, then whether TypedDateYmd can read it.
 */
#include "adjust/AdjustTerms.h"

#include <cmath>

#include "common/Utilities.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TypedDate.h"

namespace vorn {

namespace {

using Ext = long double;

Ext ExtOf(Fixed4 v) {
    return static_cast<Ext>(v.Ticks()) / Fixed4::kScale;
}

// Narrowing to float first means an overflow becomes infinity and is refused here rather than in
// the rounding.
std::optional<float> Finish(Ext factor) {
    const auto single = static_cast<float>(factor);
    if (!std::isfinite(single) || !(single > 0)) return std::nullopt;
    return SixDecimals(single);
}

}  // namespace

TypedAdjustDate ReadAdjustDate(std::string_view typed, int thisYear) {
    TypedAdjustDate d;
    if (typed.empty()) {
        d.error = AdjustDateError::Empty;
        return d;
    }
    // Only the count is checked, so mixed separators such as "2/10-93" pass this step.
    int separators = 0;
    for (char c : typed)
        if (c == '/' || c == '-') ++separators;
    if (separators != 2) {
        d.error = AdjustDateError::Separators;
        return d;
    }
    d.ymd = TypedDateYmd(typed, thisYear);
    if (d.ymd.empty()) {
        d.error = AdjustDateError::NotADate;
        return d;
    }
    d.shown = ShortDmy(d.ymd);
    return d;
}

TypedAdjustDate ReadAdjustDate(std::string_view typed) {
    return ReadAdjustDate(typed, std::stoi(TodayYmd().substr(0, 4)));
}

// Every error other than Empty, NotADate included, gets the separator hint.
std::string AdjustDateMessage(AdjustDateError error) {
    if (error == AdjustDateError::Empty) return " Date must be entered";
    return " Use  /   or  -  to separate day/month/year\n eg.  2/10/93";
}

// Rounds through formatted text read back by CSng. A result that is not finite, or not above zero
// after rounding, gives nothing.
std::optional<float> SixDecimals(double factor) {
    if (!std::isfinite(factor)) return std::nullopt;
    const std::string text = FormatNumber(static_cast<float>(factor), "#####.######");
    float v = 0;
    try {
        v = CSng(text);
    } catch (const VbError&) {
        return std::nullopt;  // "." : nothing left in 6 decimals
    }
    if (!std::isfinite(v) || !(v > 0)) return std::nullopt;
    return v;
}

// Computes b / (a + b). For example, a = 1 and b = 4 give 0.8.
std::optional<float> BonusFactor(float a, float b) {
    return Finish(static_cast<Ext>(b) / (static_cast<Ext>(a) + static_cast<Ext>(b)));
}

// Computes b / a. For example, a = 2 and b = 1 give 0.5; a = 0 gives infinity and so nothing.
std::optional<float> SplitFactor(float a, float b) {
    return Finish(static_cast<Ext>(b) / static_cast<Ext>(a));
}

// t is the average of p and c weighted a to b, narrowed to float, and the factor reduces to t / c.
// For example, a = 1, b = 4, p = 2 and c = 3 give t = 2.8 and a factor of 0.933333.
std::optional<float> CashIssueFactor(float a, float b, Fixed4 p, float c) {
    const Ext sum = static_cast<Ext>(a) + static_cast<Ext>(b);
    const auto t = static_cast<float>((ExtOf(p) * a + static_cast<Ext>(b) * c) / sum);
    const Ext close = c;
    return Finish(1 - (close - t) / close);
}

// Computes k / c + 1. For example, k = 0.5 and c = 2 give 1.25.
std::optional<float> CallFactor(Fixed4 k, float c) {
    return Finish(ExtOf(k) / static_cast<Ext>(c) + 1);
}

// Computes 1 - d / c. For example, d = 0.1 and c = 2 give 0.95; any d at or above c gives nothing.
std::optional<float> DividendFactor(Fixed4 d, float c) {
    return Finish(1 - ExtOf(d) / static_cast<Ext>(c));
}

std::string RatioDesc(std::string_view kind, float a, float b) {
    return std::string(kind) + CStr(a) + ":" + CStr(b);
}

std::string CashIssueDesc(float a, float b, Fixed4 p) {
    return "ci" + CStr(a) + ":" + CStr(b) + " @ " + p.Plain();
}

std::string AmountDesc(std::string_view kind, Fixed4 amount) {
    return std::string(kind) + amount.CStr();
}

std::string RatioLine(float a, float b) {
    return "Ratio of Bonus Issue is " + Str(a) + ":" + Str(b);
}

std::string CashRatioLine(float a, float b, Fixed4 p) {
    return "Ratio = " + Str(a) + ":" + Str(b) + " @ " + p.Str();
}

std::string AdjustmentDescLine(std::string_view desc) {
    return "Adjustment Desc :" + std::string(desc);
}

}  // namespace vorn
