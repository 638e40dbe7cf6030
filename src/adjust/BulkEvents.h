#pragma once
// The price events of the maintenance list worked out as values: the item
// date, the factor and description of a bonus issue, split or dividend, the
// event record they mark, and the values of a price correction. The bulk run
// (BulkRun.h) reads and writes the files; everything here is pure.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Fixed4.h"

namespace vorn {

// An item date "DDMMMYY" (trimmed, any case: "05mar04") as "yyyymmdd": two
// digits of a day that the month has, an English three-letter month, two
// digits of a year whose century FullYearOf gives against `thisYear`. None for
// any other text.
std::optional<std::string> ItemDate(std::string_view field, int thisYear);
std::optional<std::string> ItemDate(std::string_view field);  // against today's year

// The factor (4 decimals) and description of a price event.
struct EventTerms {
    Fixed4 factor;
    std::string desc;
};

// Why a price event's terms give no adjustment.
enum class TermsRefusal { None, ZeroTerms, NoFactor };

// BI and SP: the ratio terms a (field 7) and b (field 8), each the leading
// number of its text, give f = b / (a + b) to 4 decimals ("1 for 3" 0.75,
// "1 for 2" 0.6667), described "ss" when a is negative, else "bi". Terms of 0,
// or summing to 0, are ZeroTerms; a factor that is not a finite number above
// 0 (or terms beyond the fixed-point range) is NoFactor.
std::optional<EventTerms> RatioEventTerms(std::string_view a, std::string_view b,
                                          TermsRefusal* why = nullptr);

// DI: the dividend in cents (field 9, its leading number) on the close of the
// event record gives f = 1 - d / close (4 decimals), described "dv" and the
// dollars without a zero before the point ("dv.25", "dv1.5", "dv1"). A close or
// dividend not above 0 is ZeroTerms; a factor not above 0 NoFactor.
std::optional<EventTerms> DividendEventTerms(std::string_view cents, float close,
                                             TermsRefusal* why = nullptr);

// The event record of an item date in a price file's bytes: the last record
// dated (as a number) before the date, found from the end. 0 when no record
// is, or when that is record 1 (a rescale needs a record before the event).
std::int32_t EventRecordOf(std::string_view priceBytes, std::string_view itemDate);

// True when the event record already carries this event: one of its
// description's "+"-joined parts is `desc`. A rerun of an item, or a row
// whose work was done before its run was cut short, is so recognised.
bool EventAlreadyMarked(std::string_view storedDesc, std::string_view desc);

// ---- price corrections ("PC") ------------------------------------------------

// The number after a tag ("O:", "H:", "L:", "C:", "V:") in field 7, the tag
// found regardless of case: the text after its colon up to the letter of the
// next tag, or to the end. 0 when the tag is missing or its text is not
// wholly a number ("O:125H:130L:120C:128V:50000" gives 125, 130, 120, 128,
// 50000).
double ReadPriceTag(std::string_view field, std::string_view tag);

// How the values of a correction are scaled by the data service and the
// item's market tag (field 3, upper case).
struct CorrectionScale {
    int dataService = 1;
    std::string market;
    float equitiesVolFactor = 1;
    float indicesVolFactor = 1;
};

struct PriceCorrection {
    float open = 0, high = 0, low = 0, close = 0;
    std::int32_t volume = 0;
};

// The five values of field 7, each read by ReadPriceTag; with data service 3
// prices of "IDX" items are divided by 10, of "OVS" items kept, of others
// divided by 100; volumes times the indices' or the equities' factor (OVS
// kept). None when the field holds no ":" or no value is above 0.
std::optional<PriceCorrection> ReadPriceCorrection(std::string_view field,
                                                   const CorrectionScale& scale);

// The multipliers of an overseas item from its "WMMAIN.OVS" record: the
// power codes -4 to 4 give 10 to that power; another price code gives 0.01,
// another volume code 1. An empty main file gives 0.01 and 1; a code the
// (non-empty) file does not hold gives 0 and 0, so nothing is corrected.
struct OverseasMultipliers {
    float price = 0;
    float volume = 0;
};
OverseasMultipliers OverseasMultipliersOf(std::string_view mainFileBytes, std::string_view code);
PriceCorrection Scaled(const PriceCorrection& c, const OverseasMultipliers& m);

// Applies a correction to the record of `itemDate` in a price file's bytes
// (found from the end): each value that is not 0 and differs replaces the
// stored one. A file of fewer than 2 records, or one without the date, is
// left alone. True when the record changed.
bool ApplyPriceCorrectionBytes(std::string& priceBytes, std::string_view itemDate,
                               const PriceCorrection& c);

}  // namespace vorn
