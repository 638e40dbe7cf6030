#pragma once
// The terms of a manual adjustment as the kind windows take them: the typed
// date, the factor of each kind and the texts that describe it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Fixed4.h"

namespace vorn {

// A date typed into a kind window's date box.
enum class AdjustDateError {
    None,
    Empty,       // nothing typed
    Separators,  // not exactly two "/" or "-"
    NotADate,    // two separators, but no calendar day
};

struct TypedAdjustDate {
    AdjustDateError error = AdjustDateError::None;
    std::string shown;  // "d/m/yy", shown in the date box
    std::string ymd;    // "yyyymmdd", the date searched
};

// Reads a typed day/month/year date: a four-digit year is kept, a two-digit
// one takes its century by FullYearOf against `thisYear`.
TypedAdjustDate ReadAdjustDate(std::string_view typed, int thisYear);
TypedAdjustDate ReadAdjustDate(std::string_view typed);  // against today's year
// The message of a date that cannot be read (title kIncorrectDateTitle).
std::string AdjustDateMessage(AdjustDateError error);
inline constexpr const char* kIncorrectDateTitle = "Incorrect Date Format ";

// The factors; none when it is not a finite number above 0 (terms that sum
// to 0, a close of 0, a dividend at or above the close). Each is formed in
// extended precision, stored as a single and taken to 6 decimals.
std::optional<float> BonusFactor(float a, float b);                      // b / (a + b)
std::optional<float> SplitFactor(float a, float b);                      // b / a
std::optional<float> CashIssueFactor(float a, float b, Fixed4 p, float c);  // 1 - (c - t) / c
std::optional<float> CallFactor(Fixed4 k, float c);                      // k / c + 1
std::optional<float> DividendFactor(Fixed4 d, float c);                  // 1 - d / c

// A factor written "#####.######" and read back as a single; none when it
// comes to 0.
std::optional<float> SixDecimals(double factor);

// Descriptions: "bi1:4", "ss.5:1", "ci1:4 @ 0.75", "cl.25", "dv.1".
std::string RatioDesc(std::string_view kind, float a, float b);
std::string CashIssueDesc(float a, float b, Fixed4 p);
std::string AmountDesc(std::string_view kind, Fixed4 amount);

// Result lines: "Ratio of Bonus Issue is  2: 1", "Ratio =  1: 4 @  1.5",
// "Adjustment Desc :bi1:4".
std::string RatioLine(float a, float b);
std::string CashRatioLine(float a, float b, Fixed4 p);
std::string AdjustmentDescLine(std::string_view desc);

// The refusal of terms from which no factor can be formed.
inline constexpr const char* kNoFactorMessage =
    "These terms give no adjustment factor above 0: nothing has been adjusted";

}  // namespace vorn
