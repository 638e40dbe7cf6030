#include "datafiles/Records.h"

#include <cstring>

#include "datafiles/NameFile.h"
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

// Name record: the fields at their namefield offsets.
static inline void DecodeName(const char* p, NameRecord& r) {
    namespace f = namefield;
    r.Flag = rec::GetI16(p, f::Flag);
    GetField(p, f::Code, f::CodeWidth, r.Code);
    r.RecType = rec::GetI16(p, f::RecType);
    GetField(p, f::Name, f::NameWidth, r.Name);
    GetField(p, f::Details, f::DetailsWidth, r.Details);
    r.Base = rec::GetF32(p, f::Base);
    r.Top = rec::GetF32(p, f::Top);
    r.PFInc = rec::GetF32(p, f::PFInc);
    r.Reserved = rec::GetF32(p, f::Reserved);
    r.PctAbove = rec::GetI16(p, f::PctAbove);
    r.PctBelow = rec::GetI16(p, f::PctBelow);
    r.BollAbove = rec::GetI16(p, f::BollAbove);
    r.BollBelow = rec::GetI16(p, f::BollBelow);
    r.Category = rec::GetI16(p, f::Category);
    GetField(p, f::Id, f::IdWidth, r.Id);
    GetField(p, f::IndClass, f::IndClassWidth, r.IndClass);
    GetField(p, f::Spare, f::SpareWidth, r.Spare);
}

void DecodeNameRecord(const char* p, NameRecord& r) {
    DecodeName(p, r);
}

void DecodeNameRecords(const char* p, std::size_t count, NameRecord* out) {
    for (std::size_t i = 0; i < count; ++i, p += kNameRecordLength) DecodeName(p, out[i]);
}

void EncodeNameRecord(const NameRecord& r, char* p) {
    namespace f = namefield;
    rec::PutI16(p, f::Flag, r.Flag);
    rec::PutText(p, f::Code, f::CodeWidth, r.Code);
    rec::PutI16(p, f::RecType, r.RecType);
    rec::PutText(p, f::Name, f::NameWidth, r.Name);
    rec::PutText(p, f::Details, f::DetailsWidth, r.Details);
    rec::PutF32(p, f::Base, r.Base);
    rec::PutF32(p, f::Top, r.Top);
    rec::PutF32(p, f::PFInc, r.PFInc);
    rec::PutF32(p, f::Reserved, r.Reserved);
    rec::PutI16(p, f::PctAbove, r.PctAbove);
    rec::PutI16(p, f::PctBelow, r.PctBelow);
    rec::PutI16(p, f::BollAbove, r.BollAbove);
    rec::PutI16(p, f::BollBelow, r.BollBelow);
    rec::PutI16(p, f::Category, r.Category);
    rec::PutText(p, f::Id, f::IdWidth, r.Id);
    rec::PutText(p, f::IndClass, f::IndClassWidth, r.IndClass);
    PutBlanks(p, f::Spare, f::SpareWidth);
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
