/*
 * Maps security codes to price file names and applies the advance/decline running total. A code is
 * trimmed, substituted and checked by IsSafeCode before ".WDT" is added, so an empty name marks a
 * code with no price file.
 */
#include "datafiles/PriceFile.h"

#include "platform/Text.h"

namespace vorn {

std::string SubstituteReservedCode(std::string_view code) {
    std::string_view t = code;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // Only the trimmed code is compared, in any case, so " prn " becomes "PRNX"; any other code
    // comes back untrimmed.
    if (EqualsNoCase(t, "PRN")) return "PRNX";
    if (EqualsNoCase(t, "AUX")) return "1AUX";
    return std::string(code);
}

std::string PriceFileName(std::string_view code) {
    std::string c = Trim(SubstituteReservedCode(code));
    if (!IsSafeCode(c)) return {};
    return c + ".WDT";
}

std::string PriceFilePath(const std::string& folder, std::string_view code) {
    std::string name = PriceFileName(code);
    return name.empty() ? std::string() : folder + name;
}

float AdvanceDeclineBase(const PriceRecord& first) {
    float base = first.Close + first.Low;
    return base - first.High;
}

float AdvanceDeclineClose(float previousClose, const PriceRecord& r) {
    float total = previousClose + r.High;
    return total - r.Low;
}

}  // namespace vorn
