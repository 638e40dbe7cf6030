/*
 * Finds advance/decline series in the name file and rewrites their cumulative totals. ShowBase
 * looks up a type-3 record and reads its first price record to suggest a base. CheckTotals
 * rewrites every record's Close as a running total from that base. The Base and ProceedRecordTypes
 * functions check the dialog input before that.
 */
#include "datafiles/ADTotals.h"

#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

const char* const kCaption = "Advance/Decline";

void ReportNoRecords(Context& ctx, const std::string& file) {
    ctx.messages().MsgBox("There are no records for " + file, mb::OKOnly, std::string(kCaption));
}

}  // namespace

std::vector<std::string> AdvanceDeclineCodes(const Context& ctx) {
    std::vector<std::string> codes;
    for (const NameRecord& r : ReadNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData)))
        if (r.Type() == RecordType::AdvanceDecline) codes.push_back(r.Code);
    return codes;
}

ADChoice ShowBase(Context& ctx, const std::string& line) {
    ADChoice choice;
    const std::string wanted = Trim(line);
    for (const NameRecord& r : ReadNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData))) {
        // There is no break, so a later matching record overwrites name and file.
        if (r.Type() != RecordType::AdvanceDecline || Trim(r.Code) != wanted) continue;
        choice.name = Trim(r.Name);
        // A code that cannot be a file name has no price file ("").
        choice.file = PriceFileName(r.Code);
    }
    // With no match, or a code that gives no file name, base stays empty and no price file is
    // read.
    if (choice.file.empty()) return choice;
    PriceRecord first;
    if (!ReadPriceRecord(ctx.fs(), ctx.shell.ChtData + choice.file, 1, first)) {
        ReportNoRecords(ctx, choice.file);
        return choice;
    }
    choice.base = CStr(AdvanceDeclineBase(first));
    return choice;
}

std::int32_t BaseValue(const std::string& text) {
    // Val takes the leading number and CLng rounds it, so "12.5abc" gives 12 and "13.5" gives 14.
    return CLng(Val(text));
}

std::optional<std::int32_t> CheckTotals(Context& ctx, const std::string& file, std::int32_t base) {
    if (file.empty()) return std::nullopt;
    const std::string path = ctx.shell.ChtData + file;
    // One read; the new totals and opens are put into the same bytes, so the
    // dates, volumes and adjustment fields stay exactly as stored.
    std::string bytes = ReadFileOrEmpty(ctx.fs(), path, kPriceRecordLength);
    // The loop touches only the first count whole records; any other bytes are written back as
    // they were read.
    const std::size_t count = CheckRecordCount(bytes.size() / kPriceRecordLength);
    if (count == 0) {
        ReportNoRecords(ctx, file);
        return std::nullopt;
    }
    std::int32_t total = base;
    {
        BusyGuard busy(ctx.busy());
        char* p = bytes.data();
        for (std::size_t n = 0; n < count; ++n, p += kPriceRecordLength) {
            // With base 100, a record with High 30 and Low 12 gives Close 118; the next, with High
            // 5 and Low 9, gives 114. Each step is summed in double and rounded.
            total = CLng(double(total) + rec::GetF32(p, pricefield::High) -
                         rec::GetF32(p, pricefield::Low));
            rec::PutF32(p, pricefield::Close, static_cast<float>(total));
            rec::PutF32(p, pricefield::Open, 0.0f);
        }
        ctx.fs().WriteAllAtomic(path, bytes);
    }
    ctx.messages().MsgBox(file + " Checked \nCumulative Total at end is " + StrDouble(total),
                          mb::OKOnly, std::string(kCaption));
    return total;
}

bool BaseEntered(Context& ctx, std::string& text) {
    if (Trim(text).empty()) text = "0";
    return IsNumber(ctx, text);
}

bool BaseLeft(Context& ctx, std::string& text) {
    if (Trim(text).empty()) text = "0";
    if (IsNumber(ctx, text)) return true;
    ctx.messages().MsgBox("Base Value must be numeric", mb::OKOnly, std::string("Base Value"));
    return false;
}

bool ProceedRecordTypes(Context& ctx, const std::array<bool, 4>& ticked) {
    // The flags are stored even when none is ticked.
    ctx.data.CheckRecTypes = ticked;
    if (ticked[0] || ticked[1] || ticked[2] || ticked[3]) return true;
    ctx.messages().MsgBox("No Record Types selected", mb::OKOnly, std::string("Record Types"));
    return false;
}

}  // namespace vorn
