#include "datafiles/ChartLists.h"

#include <string_view>
#include <unordered_map>

#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/NameFile.h"
#include "platform/Errors.h"
#include "platform/Text.h"

namespace vorn {

namespace {

constexpr char kLetters[kChartListCount + 1] = "ABCDEFGHJKZ";

void CheckIndex(int index) {
    if (index < 0 || index >= kChartListCount) throw VbError(err::SubscriptOutOfRange);
}

// The exact six-character code of every name record, mapped to the first
// record that holds it.
using CodeIndex = std::unordered_map<std::string_view, std::int16_t>;

CodeIndex IndexNameCodes(const std::string& nameBytes, std::int16_t count) {
    CodeIndex index;
    index.reserve(static_cast<std::size_t>(count));
    for (std::int32_t n = 1; n <= count; ++n) {
        const char* p = nameBytes.data() + std::size_t(n - 1) * kNameRecordLength;
        index.try_emplace(std::string_view(p + 2, 6), static_cast<std::int16_t>(n));
    }
    return index;
}

// Reads a list; one that cannot be read (more entries than a 16-bit count
// holds, not a regular file) is named in `refused` and false returned.
bool ReadListOrRefuse(const FileSystem& fs, const std::string& path,
                      std::vector<ChartListRecord>& entries, std::vector<std::string>& refused) {
    try {
        ReadChartList(fs, path, entries);
        return true;
    } catch (const VbError& e) {
        refused.push_back(ChartListRefusal(path, e));
        return false;
    }
}

// One message naming the lists left as they were, if any.
void ReportRefusedLists(IMessages& messages, const std::vector<std::string>& refused) {
    if (refused.empty()) return;
    messages.MsgBox(ItemLines("These chart lists were left as they were:", refused),
                    mb::OKOnly + mb::Exclamation, std::string("Checking SubLists"));
}

// Renumbers one list; a list that cannot be read is left as it is and named
// in `refused`.
void RenumberList(Context& ctx, const std::string& folder, int list, const CodeIndex& codes,
                  std::vector<std::string>& refused) {
    const std::string path = folder + Trim(ChartListFileName(list));
    ITaskBox& box = ctx.taskBox();
    box.SetLabel(1, path);
    if (!ctx.fs().FileExists(path)) return;

    std::vector<ChartListRecord> entries;
    if (!ReadListOrRefuse(ctx.fs(), path, entries, refused)) return;
    const auto count = static_cast<std::int16_t>(entries.size());
    ctx.data.ListCount = count;
    if (count == 0) return;

    if (count >= 3) {
        box.SetRange(1, count);
    } else {
        box.SetRange(1, 10);
        box.SetValue(1);
    }

    std::vector<ChartListRecord> kept;
    kept.reserve(entries.size());
    for (std::int32_t k = 1; k <= count; ++k) {
        if (count >= 3) box.SetValue(k);
        ChartListRecord& e = entries[std::size_t(k - 1)];
        // The stored field is compared as it stands: blanks and case count.
        auto found = codes.find(std::string_view(e.Code));
        if (found == codes.end()) continue;
        e.NameRecNo = found->second;
        kept.push_back(e);
    }
    // A user list none of whose codes is left stays as it is; list Z is
    // emptied, so that none of its entries opens another security.
    if (kept.empty() && list != kScanListIndex) return;

    // The renumbered list replaces the old one in one step; a failure leaves
    // the old list, is named at the end and the run goes on.
    try {
        WriteChartList(ctx.fs(), path, kept);
    } catch (const VbError& e) {
        refused.push_back(path + " cannot be written (" + ErrorDescription(e.number()) + ")");
    }
}

}  // namespace

char ChartListLetter(int index) {
    CheckIndex(index);
    return kLetters[index];
}

std::string ChartListFileName(int index) {
    return std::string("SubList") + ChartListLetter(index) + ".Dat";
}

std::string ChartListPath(const Context& ctx, int index) {
    return ctx.shell.ChtData + ChartListFileName(index);
}

std::string ChartListTitleKey(int index) {
    if (index == kScanListIndex) return {};
    return std::string("SubList") + ChartListLetter(index);
}

std::string DefaultChartListTitle(int index) {
    if (index == kScanListIndex) return "Chart Scan Results";
    return std::string("Chart List ") + ChartListLetter(index);
}

std::string ChartListTitle(const Context& ctx, int index) {
    if (index == kScanListIndex) return DefaultChartListTitle(index);
    return ctx.store().GetSetting(ctx.shell.RegAppName, ctx.shell.RegSection,
                                  ChartListTitleKey(index), DefaultChartListTitle(index));
}

void SaveChartListTitle(Context& ctx, int index, const std::string& title) {
    if (index == kScanListIndex) return;
    std::string t = Trim(title);
    if (t.empty()) t = DefaultChartListTitle(index);
    ctx.store().SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, ChartListTitleKey(index),
                            t);
}

bool CheckSubLists(Context& ctx) {
    return CheckSubLists(ctx, ctx.shell.ChtData);
}

bool CheckSubLists(Context& ctx, const std::string& folder) {
    ITaskBox& box = ctx.taskBox();
    TaskBoxGuard closeBox(box);
    box.Show("Checking SubLists");

    // The name file is read once, read-only; a missing one holds no records.
    const std::string nameBytes =
        ReadFileOrEmpty(ctx.fs(), NameFilePath(folder), kNameRecordLength);
    const std::int16_t nameCount = CheckRecordCount(nameBytes.size() / kNameRecordLength);
    ctx.data.NameCount = nameCount;
    if (nameCount < 2) {
        box.Close();
        return true;
    }
    const CodeIndex codes = IndexNameCodes(nameBytes, nameCount);

    ctx.shell.CancelRequested = false;
    std::vector<std::string> refused;
    RenumberList(ctx, folder, 0, codes, refused);
    // List Z (the scan results) points at name records as well: it follows
    // the user lists.
    for (int list = 1; list < kChartListCount; ++list) {
        if (ctx.shell.CancelRequested) break;
        RenumberList(ctx, folder, list, codes, refused);
        ctx.host().DoEvents();
    }

    box.SetLabel(1, "COMPLETED");
    box.Close();
    ReportRefusedLists(ctx.messages(), refused);
    return refused.empty() && !ctx.shell.CancelRequested;
}

std::string ChartListRefusal(const std::string& path, const VbError& e) {
    if (e.number() == err::Overflow) return path + " holds more than 32,767 entries";
    return path + " cannot be read (" + ErrorDescription(e.number()) + ")";
}

}  // namespace vorn
