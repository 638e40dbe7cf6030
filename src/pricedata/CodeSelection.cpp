/*
 * Loads the whole name file into bytes_ as fixed-length records and answers from that buffer. Code
 * slices the code field out of a record. Choose decodes a record into the shared context and sets
 * the current code and price file. Enter looks up a typed code through FindCodeIn and then chooses
 * it as a click would.
 */
#include "pricedata/CodeSelection.h"

#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Text.h"

namespace vorn {

CodeSelection::CodeSelection(Context& ctx) : ctx_(ctx) {
    BusyGuard busy(ctx.busy());
    bytes_ = ReadFileOrEmpty(ctx.fs(), NameFilePath(ctx.shell.ChtData), kNameRecordLength);
    // Only whole records count; a trailing partial record is dropped by the division.
    count_ = CheckRecordCount(static_cast<std::int64_t>(bytes_.size() / kNameRecordLength));
    ctx.data.NameCount = static_cast<std::int16_t>(count_);
}

std::string CodeSelection::Code(int index) const {
    if (index < 0 || index >= count_) return {};
    return bytes_.substr(std::size_t(index) * kNameRecordLength + kNameCodeOffset, kNameCodeWidth);
}

CodeSelection::Labels CodeSelection::Choose(int index) {
    if (index < 0 || index >= count_) return {};
    auto& d = ctx_.data;
    const std::string code = Code(index);
    d.CurCode = Trim(code);
    // The price file path uses the upper-cased code, while CurCode keeps the code trimmed but as
    // stored.
    d.DataFile = PriceFilePath(ctx_.shell.ChtData, UCase(code));
    chosen_ = index;
    DecodeNameRecord(bytes_.data() + std::size_t(index) * kNameRecordLength, d.NameRec);
    return {d.NameRec.Name, RTrim(d.NameRec.Code) + ".WDT"};
}

CodeSelection::Typed CodeSelection::Enter(std::string_view typed) {
    auto& d = ctx_.data;
    d.CurCode = std::string(typed);
    FindCodeIn(ctx_, bytes_);
    Typed t;
    // CurRecNo is 1-based; a value outside 1..count_ leaves nothing chosen and index at -1.
    if (d.CurRecNo >= 1 && d.CurRecNo <= count_) {
        t.index = d.CurRecNo - 1;
        Choose(t.index);
    }
    // Found is judged by DataFile, which is empty when the code is not in the list.
    if (!d.DataFile.empty()) {
        t.found = true;
        t.labels = {d.NameRec.Name, RTrim(d.NameRec.Code) + ".WDT"};
    }
    return t;
}

}  // namespace vorn
