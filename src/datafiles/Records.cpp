#include "datafiles/Records.h"

#include <cstring>

#include "platform/RecordFile.h"

namespace vorn {

namespace {

// Copies a stored text field into a string. A string that already has the
// field's width (every record after the first when a buffer is reused, and
// every default-constructed record) is overwritten in place, so decoding a
// file allocates nothing per record.
inline void GetField(const char* p, int off, int width, std::string& out) {
    if (out.size() != static_cast<size_t>(width)) out.resize(width);
    std::memcpy(out.data(), p + off, width);
}

// Spare fields are always written as blanks, whatever the record holds.
inline void PutBlanks(char* p, int off, int width) {
    std::memset(p + off, ' ', width);
}

}  // namespace

// Price record: the offsets of Records.h.
static inline void DecodePrice(const char* p, PriceRecord& r) {
    namespace f = pricefield;
    GetField(p, f::Date, f::DateWidth, r.Date);
    r.Open = rec::GetF32(p, f::Open);
    r.High = rec::GetF32(p, f::High);
    r.Low = rec::GetF32(p, f::Low);
    r.Close = rec::GetF32(p, f::Close);
    r.Volume = rec::GetI32(p, f::Volume);
    r.AdjFactor = rec::GetF32(p, f::AdjFactor);
    GetField(p, f::AdjDesc, f::AdjDescWidth, r.AdjDesc);
    GetField(p, f::Spare, f::SpareWidth, r.Spare);
}

void DecodePriceRecord(const char* p, PriceRecord& r) {
    DecodePrice(p, r);
}

void DecodePriceRecords(const char* p, std::size_t count, PriceRecord* out) {
    // Price files are read by the thousand: asking for the output records a
    // few ahead (both of their cache lines) keeps the stores from waiting.
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < count; ++i, p += kPriceRecordLength) {
        if (i + kAhead < count) {
            const char* next = reinterpret_cast<const char*>(&out[i + kAhead]);
            __builtin_prefetch(next, 1);
            __builtin_prefetch(next + 64, 1);
        }
        DecodePrice(p, out[i]);
    }
}

void EncodePriceRecord(const PriceRecord& r, char* p) {
    namespace f = pricefield;
    rec::PutText(p, f::Date, f::DateWidth, r.Date);
    rec::PutF32(p, f::Open, r.Open);
    rec::PutF32(p, f::High, r.High);
    rec::PutF32(p, f::Low, r.Low);
    rec::PutF32(p, f::Close, r.Close);
    rec::PutI32(p, f::Volume, r.Volume);
    rec::PutF32(p, f::AdjFactor, r.AdjFactor);
    rec::PutText(p, f::AdjDesc, f::AdjDescWidth, r.AdjDesc);
    PutBlanks(p, f::Spare, f::SpareWidth);
}

// Name record: Flag 0, Code 2(6), RecType 8, Name 10(35), Details 45(15),
// Base 60, Top 64, PFInc 68, Reserved 72, PctAbove 76, PctBelow 78,
// BollAbove 80, BollBelow 82, Category 84, Id 86(1), IndClass 87(3),
// Spare 90(6).
static inline void DecodeName(const char* p, NameRecord& r) {
    r.Flag = rec::GetI16(p, 0);
    GetField(p, 2, 6, r.Code);
    r.RecType = rec::GetI16(p, 8);
    GetField(p, 10, 35, r.Name);
    GetField(p, 45, 15, r.Details);
    r.Base = rec::GetF32(p, 60);
    r.Top = rec::GetF32(p, 64);
    r.PFInc = rec::GetF32(p, 68);
    r.Reserved = rec::GetF32(p, 72);
    r.PctAbove = rec::GetI16(p, 76);
    r.PctBelow = rec::GetI16(p, 78);
    r.BollAbove = rec::GetI16(p, 80);
    r.BollBelow = rec::GetI16(p, 82);
    r.Category = rec::GetI16(p, 84);
    GetField(p, 86, 1, r.Id);
    GetField(p, 87, 3, r.IndClass);
    GetField(p, 90, 6, r.Spare);
}

void DecodeNameRecord(const char* p, NameRecord& r) {
    DecodeName(p, r);
}

void DecodeNameRecords(const char* p, std::size_t count, NameRecord* out) {
    for (std::size_t i = 0; i < count; ++i, p += kNameRecordLength) DecodeName(p, out[i]);
}

void EncodeNameRecord(const NameRecord& r, char* p) {
    rec::PutI16(p, 0, r.Flag);
    rec::PutText(p, 2, 6, r.Code);
    rec::PutI16(p, 8, r.RecType);
    rec::PutText(p, 10, 35, r.Name);
    rec::PutText(p, 45, 15, r.Details);
    rec::PutF32(p, 60, r.Base);
    rec::PutF32(p, 64, r.Top);
    rec::PutF32(p, 68, r.PFInc);
    rec::PutF32(p, 72, r.Reserved);
    rec::PutI16(p, 76, r.PctAbove);
    rec::PutI16(p, 78, r.PctBelow);
    rec::PutI16(p, 80, r.BollAbove);
    rec::PutI16(p, 82, r.BollBelow);
    rec::PutI16(p, 84, r.Category);
    rec::PutText(p, 86, 1, r.Id);
    rec::PutText(p, 87, 3, r.IndClass);
    PutBlanks(p, 90, 6);
}

// Chart list entry: NameRecNo 0, Code 2(6).
static inline void DecodeChartList(const char* p, ChartListRecord& r) {
    r.NameRecNo = rec::GetI16(p, 0);
    GetField(p, 2, 6, r.Code);
}

void DecodeChartListRecord(const char* p, ChartListRecord& r) {
    DecodeChartList(p, r);
}

void DecodeChartListRecords(const char* p, std::size_t count, ChartListRecord* out) {
    for (std::size_t i = 0; i < count; ++i, p += kChartListRecordLength) DecodeChartList(p, out[i]);
}

void EncodeChartListRecord(const ChartListRecord& r, char* p) {
    rec::PutI16(p, 0, r.NameRecNo);
    rec::PutText(p, 2, 6, r.Code);
}

}  // namespace vorn
