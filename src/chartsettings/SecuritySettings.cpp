/*
 * Edits chart fields of the current security's name record. ScalesEditor shows and saves the base,
 * ceiling and point-and-figure increment, alongside the price file's high and low. BandsEditor
 * shows and saves the percentages of the bands above and below. Both save through
 * WriteChartFields, which rewrites the name record found from the chart window's list and the
 * code, then copies the written record into ctx.data. ScanPriceRange reads raw price records to
 * find the extremes.
 */
#include "chartsettings/SecuritySettings.h"

#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The name record the chosen list points at, before its code is checked.
std::int32_t ListedRecordNumber(const ChartWinState& cw) {
    // List 1 gives its position directly, lists 2 to 12 give the name record of the chosen list
    // entry, and any other list gives 0.
    if (cw.ListNo == 1) return cw.ListPos;
    if (cw.ListNo >= 2 && cw.ListNo <= 12) return cw.ChartListRec.NameRecNo;
    return 0;
}

std::optional<float> BoxSingle(const std::string& text) {
    const std::optional<double> v = LeadingNumber(text);
    // Nothing comes back when the leading number does not fit a float, and on save that field is
    // then left as it is.
    return v ? SingleOf(*v) : std::nullopt;
}

bool IsBandWidth(std::int16_t w) {
    return w >= 1 && w <= 100;
}

}  // namespace

PriceExtremes ScanPriceRange(std::string_view priceBytes, bool closesOnly) {
    namespace f = pricefield;
    PriceExtremes r;
    // Bytes after the last whole record are ignored.
    const std::size_t count = priceBytes.size() / kPriceRecordLength;
    for (std::size_t i = 0; i < count; ++i) {
        const char* p = priceBytes.data() + i * kPriceRecordLength;
        const float high = rec::GetF32(p, f::High);
        const float low = rec::GetF32(p, f::Low);
        const float close = rec::GetF32(p, f::Close);
        // A zero high, or a closes-only scan for advance/decline, falls back to the close. For
        // example, high 0 with close 12.5 can raise High to 12.5.
        if (high == 0 || closesOnly) {
            if (close > r.High) r.High = close;
        } else if (high > r.High) {
            r.High = high;
        }
        if (low == 0 || closesOnly) {
            // A zero close never lowers Low, so empty records do not pull the low to 0.
            if (close != 0 && close < r.Low) r.Low = close;
        } else if (low < r.Low) {
            r.Low = low;
        }
    }
    return r;
}

bool WriteChartFields(Context& ctx, const std::string& title,
                      const std::function<void(char*)>& change) {
    auto& d = ctx.data;
    const std::string code = Trim(d.NameRec.Code);
    NameRecord written;
    std::int32_t n = 0;
    try {
        // An empty code writes nothing and leaves n at 0, so the not-in-file message follows.
        if (!code.empty())
            n = UpdateNameRecord(ctx.fs(), NameFilePath(ctx.shell.ChtData),
                                 ListedRecordNumber(ctx.chartwin), code, [&](char* rec) {
                                     change(rec);
                                     // The record is decoded as changed, so ctx.data matches the
                                     // bytes passed to the write.
                                     DecodeNameRecord(rec, written);
                                 });
    } catch (const VbError& e) {
        ctx.messages().MsgBox(
            "The name record of " + code + " could not be saved: " + ErrorDescription(e.number()),
            mb::OKOnly + mb::Exclamation, title);
        return false;
    }
    if (n == 0) {
        ctx.messages().MsgBox(code + " is not in the name file: nothing was saved.",
                              mb::OKOnly + mb::Exclamation, title);
        return false;
    }
    d.NameRec = written;
    d.CurRecNo = static_cast<std::int16_t>(n);
    return true;
}

// ---- Scales -----------------------------------------------------------------

void ScalesEditor::Open() {
    const NameRecord& r = ctx_.data.NameRec;
    Caption = "Change Scales for " + Trim(r.Code);
    BaseText = Str(r.Base);
    CeilingText = Str(r.Top);
    IncrementText = Str(r.PFInc);
    const std::string prices =
        ReadFileOrEmpty(ctx_.fs(), PriceFilePath(ctx_.shell.ChtData, r.Code), kPriceRecordLength);
    const PriceExtremes range = ScanPriceRange(prices, r.Type() == RecordType::AdvanceDecline);
    HighLowText = "HIGH " + Str(range.High) + "    LOW " + Str(range.Low);
}

void ScalesEditor::Save() {
    auto& cw = ctx_.chartwin;
    // A list-1 position of 0 becomes 1 before the record is looked up.
    if (cw.ListNo == 1 && cw.ListPos == 0) cw.ListPos = 1;
    const std::optional<float> base = BoxSingle(BaseText);
    const std::optional<float> top = BoxSingle(CeilingText);
    const std::optional<float> inc = BoxSingle(IncrementText);
    WriteChartFields(ctx_, "Change Scales", [&](char* rec) {
        if (top) rec::PutF32(rec, namefield::Top, *top);
        if (base) rec::PutF32(rec, namefield::Base, *base);
        if (inc) rec::PutF32(rec, namefield::PFInc, *inc);
        // Reserved is set to 0.05 on every save, whatever the boxes hold.
        rec::PutF32(rec, namefield::Reserved, 0.05f);
    });
    // The window closes even when the write failed; that message has already been shown.
    Exit.Close(false);
}

// ---- ChtBands ---------------------------------------------------------------

void BandsEditor::Open() {
    const NameRecord& r = ctx_.data.NameRec;
    const bool above = IsBandWidth(r.PctAbove);
    const bool below = IsBandWidth(r.PctBelow);
    // A width from 1 to 100 is shown as it is. When only one side has such a width, the other
    // shows 0; when neither does, both show 5.
    AboveText = above ? CStr(std::int32_t{r.PctAbove}) : below ? "0" : "5";
    BelowText = below ? CStr(std::int32_t{r.PctBelow}) : above ? "0" : "5";
}

void BandsEditor::Save() {
    const std::optional<double> above = LeadingNumber(AboveText);
    const std::optional<double> below = LeadingNumber(BelowText);
    // Both boxes must lead with a number from 0 to 100. If either does not, the window stays open
    // after the message.
    auto valid = [](const std::optional<double>& v) { return v && *v >= 0 && *v <= 100; };
    if (!valid(above) || !valid(below)) {
        ctx_.messages().MsgBox(kBandsRangeMessage, mb::OKOnly, std::string(kBandsTitle));
        return;
    }
    NameRecord& r = ctx_.data.NameRec;
    // CInt rounds to the nearest whole number.
    r.PctAbove = CInt(*above);
    r.PctBelow = CInt(*below);
    // The in-memory record takes the new widths before the write, so it keeps them even when the
    // write fails.
    const std::int16_t a = r.PctAbove, b = r.PctBelow;
    WriteChartFields(ctx_, kBandsTitle, [&](char* rec) {
        rec::PutI16(rec, namefield::PctAbove, a);
        rec::PutI16(rec, namefield::PctBelow, b);
    });
    Exit.Close(false);
}

}  // namespace vorn
