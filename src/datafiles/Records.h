#pragma once
// The three record formats of the market database: the price file record
// (50 bytes), the name file record (96 bytes) and the chart list entry
// (8 bytes). Text fields hold Windows-1252 text blank-filled to their width.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn {

struct PriceRecord {
    std::string Date = "        ";  // "yyyymmdd"
    float Open = 0, High = 0, Low = 0, Close = 0;
    std::int32_t Volume = 0;
    float AdjFactor = 0;
    std::string AdjDesc = std::string(14, ' ');
    std::string Spare = "    ";
};

// A security's record type, stored as its number in the name record.
enum class RecordType : std::int16_t {
    CloseAndVolume = 1,  // close and volume only
    CloseOnly = 2,
    AdvanceDecline = 3,  // advancing issues in High, declining in Low, the running total in Close
    Share = 4,
    Index = 5,
};

inline RecordType RecordTypeOf(int stored) {
    return static_cast<RecordType>(stored);
}

// The types 1 to 3: a close a day (a total for an advance/decline series),
// charted as a line.
inline bool HasClosesOnly(RecordType t) {
    return t >= RecordType::CloseAndVolume && t <= RecordType::AdvanceDecline;
}

// Above the advance/decline series (a share, an index): days with open,
// high and low.
inline bool HasPriceSpans(RecordType t) {
    return t > RecordType::AdvanceDecline;
}

inline bool IsShareOrIndex(RecordType t) {
    return t == RecordType::Share || t == RecordType::Index;
}

struct NameRecord {
    std::int16_t Flag = 0;
    std::string Code = std::string(6, ' ');
    std::int16_t RecType = 4;  // as stored; Type() is the type it stands for
    std::string Name = std::string(35, ' ');
    std::string Details = std::string(15, ' ');
    float Base = 0, Top = 0, PFInc = 0;
    float Reserved = 0.05f;
    std::int16_t PctAbove = 0, PctBelow = 0;
    std::int16_t BollAbove = 0, BollBelow = 0;
    std::int16_t Category = 0;
    std::string Id = " ";
    std::string IndClass = "   ";
    std::string Spare = std::string(6, ' ');

    RecordType Type() const { return RecordTypeOf(RecType); }
    void SetType(RecordType t) { RecType = static_cast<std::int16_t>(t); }
};

struct ChartListRecord {
    std::int16_t NameRecNo = 0;
    std::string Code = std::string(6, ' ');
};

inline constexpr int kPriceRecordLength = 50;

// Where the price record's fields lie in its 50 bytes: every reader of price
// files takes the offsets from here.
namespace pricefield {
inline constexpr int Date = 0;  // 8 characters
inline constexpr int Open = 8;
inline constexpr int High = 12;
inline constexpr int Low = 16;
inline constexpr int Close = 20;
inline constexpr int Volume = 24;
inline constexpr int AdjFactor = 28;
inline constexpr int AdjDesc = 32;  // 14 characters
inline constexpr int Spare = 46;    // 4 characters
inline constexpr int DateWidth = 8, AdjDescWidth = 14, SpareWidth = 4;
}  // namespace pricefield
inline constexpr int kNameRecordLength = 96;
inline constexpr int kChartListRecordLength = 8;

// Byte-exact codecs at the stored offsets (little-endian, blank-filled text).
// Encoders write the spare fields as blanks.
void DecodePriceRecord(const char* p, PriceRecord& r);
void EncodePriceRecord(const PriceRecord& r, char* p);
void DecodeNameRecord(const char* p, NameRecord& r);
void EncodeNameRecord(const NameRecord& r, char* p);
void DecodeChartListRecord(const char* p, ChartListRecord& r);
void EncodeChartListRecord(const ChartListRecord& r, char* p);

// Decode `count` consecutive records of a buffer into out[0 .. count - 1].
// Records that already hold decoded text are overwritten in place, so a
// reused array costs no allocation.
void DecodePriceRecords(const char* p, std::size_t count, PriceRecord* out);
void DecodeNameRecords(const char* p, std::size_t count, NameRecord* out);
void DecodeChartListRecords(const char* p, std::size_t count, ChartListRecord* out);

}  // namespace vorn
