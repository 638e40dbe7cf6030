/*
 * Turns the fields of a maintenance-list row into values for the bulk run: item dates as
 * "yyyymmdd", bonus, split and dividend factors with descriptions or a refusal reason, the event
 * record of a date, and price corrections read from tagged text. Factors are held in Fixed4, and
 * any VbError from its range is reported as NoFactor. Date lookups treat each record's date field
 * as a number and scan from the file's end. Every function works on text or byte buffers it is
 * given; ApplyPriceCorrectionBytes edits its buffer in place and leaves writing it to the caller.
 */
#include "adjust/BulkEvents.h"

#include <cmath>
#include <cstdio>

#include "datafiles/MainFile.h"
#include "datafiles/Records.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

namespace f = pricefield;

// Index m holds month m + 1; ItemDate compares these against characters 2 to 4 of the upper-cased
// field.
constexpr const char* kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// As a number, a "yyyymmdd" date orders the same way the dates do, so records can be compared with
// < and ==.
double DateNumber(const char* rec) {
    return Val(std::string_view(rec + f::Date, f::DateWidth));
}

// 10 to the power of a main file's code -4 to 4; `other` for any other code.
float PowerOfTen(std::int16_t code, float other) {
    // Indexed by code + 4: code -2 gives index 2, which is 0.01; code 3 gives index 7, which is
    // 1000.
    static constexpr float kPowers[9] = {0.0001f, 0.001f, 0.01f, 0.1f, 1.0f,
                                         10.0f,   100.0f, 1000.0f, 10000.0f};
    if (code < -4 || code > 4) return other;
    return kPowers[code + 4];
}

}  // namespace

std::optional<std::string> ItemDate(std::string_view field, int thisYear) {
    const std::string t = UCase(Trim(field));
    // A "DDMMMYY" date has exactly 7 characters: the day at 0-1, the month at 2-4 and the year at
    // 5-6.
    if (t.size() != 7) return std::nullopt;
    if (!IsDigit(t[0]) || !IsDigit(t[1]) || !IsDigit(t[5]) || !IsDigit(t[6])) return std::nullopt;
    int month = 0;
    for (int m = 0; m < 12; ++m)
        if (t.compare(2, 3, kMonths[m]) == 0) month = m + 1;
    if (month == 0) return std::nullopt;
    const int day = (t[0] - '0') * 10 + (t[1] - '0');
    const int year = FullYearOf((t[5] - '0') * 10 + (t[6] - '0'), thisYear);
    // The full year is used so February has the right length: "29FEB03" is refused and "29FEB04"
    // is kept.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    char ymd[40];  // room for any int, so the compiler sees no truncation
    // This writes exactly 8 characters for a four-digit year and a day and month already checked.
    std::snprintf(ymd, sizeof ymd, "%04d%02d%02d", year, month, day);
    return std::string(ymd, 8);
}

std::optional<std::string> ItemDate(std::string_view field) {
    // The year is the first four characters of today's "yyyymmdd".
    return ItemDate(field, std::stoi(TodayYmd().substr(0, 4)));
}

std::optional<EventTerms> RatioEventTerms(std::string_view aText, std::string_view bText,
                                          TermsRefusal* why) {
    // The reason is stored only when the caller passed somewhere to put it.
    auto refuse = [why](TermsRefusal r) {
        if (why) *why = r;
        return std::nullopt;
    };
    try {
        const Fixed4 a = Fixed4::FromLeadingNumber(aText);
        const Fixed4 b = Fixed4::FromLeadingNumber(bText);
        // A term of 0 is refused first, and the sum check then catches opposite terms such as -1
        // and 1.
        if (a == Fixed4() || b == Fixed4()) return refuse(TermsRefusal::ZeroTerms);
        const Fixed4 sum = a + b;
        if (sum == Fixed4()) return refuse(TermsRefusal::ZeroTerms);
        // "1" and "3" give 3 / 4 = 0.75. With a = -2 and b = 4, the sum is 2 and the factor is 2,
        // described "ss". With a = -2 and b = 1, the factor is -1, which is NoFactor.
        const Fixed4 factor = Fixed4::FromDouble(b.ToDouble() / sum.ToDouble());
        if (!(factor > Fixed4())) return refuse(TermsRefusal::NoFactor);
        if (why) *why = TermsRefusal::None;
        return EventTerms{factor, a < Fixed4() ? "ss" : "bi"};
    } catch (const VbError&) {
        return refuse(TermsRefusal::NoFactor);  // beyond the fixed-point range
    }
}

std::optional<EventTerms> DividendEventTerms(std::string_view cents, float close,
                                             TermsRefusal* why) {
    auto refuse = [why](TermsRefusal r) {
        if (why) *why = r;
        return std::nullopt;
    };
    try {
        // The dividend is in cents: "25" gives 0.25. On a close of 5, the factor is 1 - 0.05 =
        // 0.95.
        const Fixed4 d = Fixed4::FromDouble(Val(cents) / 100.0);
        // Written negated so that a NaN close also fails.
        if (!(close > 0) || !(d > Fixed4())) return refuse(TermsRefusal::ZeroTerms);
        const Fixed4 factor = Fixed4::FromDouble(1.0 - d.ToDouble() / static_cast<double>(close));
        if (!(factor > Fixed4())) return refuse(TermsRefusal::NoFactor);
        if (why) *why = TermsRefusal::None;
        return EventTerms{factor, "dv" + d.CStr()};
    } catch (const VbError&) {
        return refuse(TermsRefusal::NoFactor);
    }
}

std::int32_t EventRecordOf(std::string_view priceBytes, std::string_view itemDate) {
    const double wanted = Val(itemDate);
    const auto count = static_cast<std::int64_t>(priceBytes.size() / kPriceRecordLength);
    // Scanning from the last record, the first record dated before the item date is the event
    // record. With dates 0301, 0302, 0305 and item 0305, record 2 is returned; if record 1 is the
    // one found, the result is 0.
    for (std::int64_t n = count; n >= 1; --n) {
        if (DateNumber(priceBytes.data() + (n - 1) * kPriceRecordLength) < wanted)
            return n >= 2 ? static_cast<std::int32_t>(n) : 0;
    }
    return 0;
}

bool EventAlreadyMarked(std::string_view storedDesc, std::string_view desc) {
    // Each "+"-separated part is trimmed and must equal desc exactly; "bi1:4+dv.1" matches "dv.1".
    for (const std::string& part : Split(Trim(storedDesc), '+'))
        if (Trim(part) == desc) return true;
    return false;
}

double ReadPriceTag(std::string_view field, std::string_view tag) {
    const std::string upper = UCase(field);
    const std::size_t at = upper.find(UCase(tag));
    if (at == std::string::npos) return 0;
    // For "O:125H:130", "O:" is at 0, so from is 2. The next ':' is at 6, so the text is the 3
    // characters before its tag letter, "125". Text for the last tag runs to the end.
    const std::size_t from = at + tag.size();
    const std::size_t next = upper.find(':', from);
    std::string_view text;
    if (next == std::string::npos)
        text = field.substr(from);
    else if (next >= from + 1)
        text = field.substr(from, next - 1 - from);
    if (!IsNumeric(text)) return 0;
    try {
        return CDbl(text);
    } catch (const VbError&) {
        return 0;
    }
}

std::optional<PriceCorrection> ReadPriceCorrection(std::string_view field,
                                                   const CorrectionScale& scale) {
    if (field.find(':') == std::string_view::npos) return std::nullopt;
    const bool scaled = scale.dataService == 3;
    auto price = [&](const char* tag) {
        double v = ReadPriceTag(field, tag);
        // These divisors apply only with data service 3; IDX and OVS are compared against the
        // market tag the caller gives.
        if (scaled && scale.market == "IDX") v /= 10;
        else if (scaled && scale.market != "OVS") v /= 100;
        return CSng(v);
    };
    PriceCorrection c;
    c.open = price("O:");
    c.high = price("H:");
    c.low = price("L:");
    c.close = price("C:");
    double volume = ReadPriceTag(field, "V:");
    if (scaled && scale.market == "IDX") volume *= static_cast<double>(scale.indicesVolFactor);
    else if (scaled && scale.market != "OVS") volume *= static_cast<double>(scale.equitiesVolFactor);
    c.volume = CLng(volume);
    // No positive value means there is nothing to correct.
    if (!(c.open > 0) && !(c.high > 0) && !(c.low > 0) && !(c.close > 0) && !(c.volume > 0))
        return std::nullopt;
    return c;
}

OverseasMultipliers OverseasMultipliersOf(std::string_view mainFileBytes, std::string_view code) {
    // A file shorter than one record gives the defaults of 0.01 and 1.
    if (mainFileBytes.size() < static_cast<std::size_t>(kMainFileRecordLength))
        return {0.01f, 1.0f};
    const auto rec = FindMainFileRecord(mainFileBytes, UCase(Trim(code)), MainFileMatch::WholeCode);
    // 0 and 0 tells the caller that the code was not found.
    if (!rec) return {0, 0};
    return {PowerOfTen(PowerCodeValue(rec->PriceCode), 0.01f),
            PowerOfTen(PowerCodeValue(rec->VolumeCode), 1.0f)};
}

PriceCorrection Scaled(const PriceCorrection& c, const OverseasMultipliers& m) {
    PriceCorrection s;
    s.open = c.open * m.price;
    s.high = c.high * m.price;
    s.low = c.low * m.price;
    s.close = c.close * m.price;
    s.volume = CLng(static_cast<double>(c.volume) * static_cast<double>(m.volume));
    return s;
}

bool ApplyPriceCorrectionBytes(std::string& priceBytes, std::string_view itemDate,
                               const PriceCorrection& c) {
    const auto count = static_cast<std::int64_t>(priceBytes.size() / kPriceRecordLength);
    if (count < 2) return false;
    const double wanted = Val(itemDate);
    // The scan works from the end, and the first earlier date ends the search, so only the last
    // record of the date is touched.
    for (std::int64_t n = count; n >= 1; --n) {
        char* rec = priceBytes.data() + (n - 1) * kPriceRecordLength;
        const double date = DateNumber(rec);
        if (date < wanted) return false;
        if (date != wanted) continue;
        bool changed = false;
        const std::pair<int, float> prices[] = {
            {f::Open, c.open}, {f::High, c.high}, {f::Low, c.low}, {f::Close, c.close}};
        for (const auto& [offset, value] : prices) {
            // A value of 0 means not given. A value equal to the stored one writes nothing, so the
            // result is true only for a real change.
            if (value != 0 && value != vorn::rec::GetF32(rec, offset)) {
                vorn::rec::PutF32(rec, offset, value);
                changed = true;
            }
        }
        const std::int32_t volume = vorn::rec::GetI32(rec, f::Volume);
        if (c.volume != 0 && c.volume != volume) {
            vorn::rec::PutI32(rec, f::Volume, c.volume);
            changed = true;
        }
        return changed;
    }
    return false;
}

}  // namespace vorn
