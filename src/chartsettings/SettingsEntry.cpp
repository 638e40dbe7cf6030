/*
 * Turns box text into numbers by wrapping the platform's conversion helpers and dropping any
 * infinite result, so callers see none instead. LeadingWholeNumber chains LeadingNumber and
 * WholeNumber16, so a box's text is read as a double first and then narrowed.
 */
#include "chartsettings/SettingsEntry.h"

#include <cmath>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

std::optional<double> LeadingNumber(std::string_view text) {
    const std::optional<double> v = TryVal(text);
    // An infinite result, such as from "1e999", comes back as none rather than as a value.
    if (v && std::isfinite(*v)) return v;
    return std::nullopt;
}

std::optional<double> WholeTextNumber(std::string_view text) {
    // IsNumeric is checked first, so "12abc" gives none here, while LeadingNumber reads 12 from
    // it.
    if (!IsNumeric(text)) return std::nullopt;
    const std::optional<double> v = TryCDbl(text);
    if (v && std::isfinite(*v)) return v;
    return std::nullopt;
}

std::optional<std::int16_t> WholeNumber16(double v) {
    return TryCInt(v);
}

std::optional<std::int16_t> LeadingWholeNumber(std::string_view text) {
    const std::optional<double> v = LeadingNumber(text);
    return v ? WholeNumber16(*v) : std::nullopt;
}

std::optional<float> SingleOf(double v) {
    try {
        return CSng(v);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::string NumberText(double v) {
    return CStrDouble(v);
}

}  // namespace vorn
