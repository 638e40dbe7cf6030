#include "pricedata/RemDate.h"

#include <cstring>
#include <vector>

#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TypedDate.h"

namespace vorn {

namespace {

const char* const kTitle = "Remove Selected Data";

std::uint64_t Load8(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// All eight bytes are the digits "0" to "9".
bool EightDigits(std::uint64_t v) {
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull, kZeros = 0x3030303030303030ull;
    return (v & kHigh) == kZeros && ((v + 0x0606060606060606ull) & kHigh) == kZeros;
}

// The stored date equals the target as a number: the same eight digits, or
// (for a damaged date with blanks or signs) the same value.
bool SameDate(const char* p, std::uint64_t target, double value) {
    const std::uint64_t v = Load8(p);
    if (v == target) return true;
    if (EightDigits(v)) return false;
    try {
        return Val(std::string_view(p, 8)) == value;
    } catch (const VbError&) {
        return false;
    }
}

// The files the run left alone, one line each, in one message at the end.
void ReportSkipped(Context& ctx, const std::vector<std::string>& skipped) {
    if (skipped.empty()) return;
    ctx.messages().MsgBox(ItemLines("These price files were left as they were:", skipped),
                          mb::OKOnly + mb::Exclamation, std::string(kTitle));
}

// The end of the last status line: what the run passed over, when anything.
std::string SkippedCounts(std::size_t skipped, std::int32_t unusable) {
    std::string out;
    if (skipped > 0)
        out += std::to_string(skipped) + (skipped == 1 ? " file" : " files") + " left as they were";
    if (unusable > 0) {
        if (!out.empty()) out += ", ";
        out += std::to_string(unusable) +
               (unusable == 1 ? " code that cannot be a file name"
                              : " codes that cannot be file names") +
               " passed over";
    }
    return out.empty() ? out : " - " + out;
}

void Finish(Context& ctx, IRemDateView& view, const std::string& status) {
    view.SetStatus(status);
    view.FocusClose();
    ctx.taskBox().Close();
}

}  // namespace

std::int32_t RemoveDateRecords(std::string_view bytes, std::string_view ymd, RemoveDateMode mode,
                               std::string& out) {
    const auto count = static_cast<std::int32_t>(bytes.size() / kPriceRecordLength);
    if (ymd.size() != 8 || count == 0) return 0;
    const double value = Val(ymd);
    const std::uint64_t target = Load8(ymd.data());
    auto at = [&](std::int32_t j) { return bytes.data() + std::size_t(j) * kPriceRecordLength; };

    // A part-record at the end of a damaged file stays as it is.
    const std::string_view tail = bytes.substr(std::size_t(count) * kPriceRecordLength);

    if (mode == RemoveDateMode::Latest) {
        for (std::int32_t j = count - 1; j >= 0; --j) {
            if (!SameDate(at(j), target, value)) continue;
            out.assign(bytes.data(), std::size_t(j) * kPriceRecordLength);
            out.append(at(j + 1), std::size_t(count - 1 - j) * kPriceRecordLength);
            out.append(tail);
            return 1;
        }
        return 0;
    }

    std::int32_t removed = 0;
    std::int32_t runStart = 0;  // first record of the stretch not yet copied
    for (std::int32_t j = 0; j < count; ++j) {
        if (!SameDate(at(j), target, value)) continue;
        if (removed == 0) {
            out.clear();
            out.reserve(bytes.size());
        }
        out.append(at(runStart), std::size_t(j - runStart) * kPriceRecordLength);
        runStart = j + 1;
        ++removed;
    }
    if (removed > 0) {
        out.append(at(runStart), std::size_t(count - runStart) * kPriceRecordLength);
        out.append(tail);
    }
    return removed;
}

void RemoveDate(Context& ctx, IRemDateView& view, const std::string& folderText,
                const std::string& dateText, RemoveDateMode mode) {
    BusyGuard busy(ctx.busy());
    std::string folder = Trim(folderText);
    if (folder.empty()) {
        view.FocusFolder();
        return;
    }
    if (folder.back() != '\\') folder += '\\';

    if (Trim(dateText).empty()) {
        ctx.messages().MsgBox("Date to remove must be entered.", mb::OKOnly, std::string(kTitle));
        view.FocusDate();
        return;
    }
    const std::string ymd = TypedDateYmd(dateText);
    if (ymd.empty()) {
        ctx.messages().MsgBox("Date must be entered as d/m/yy eg. 9/4/95 or 29/9/95", mb::OKOnly,
                              std::string(kTitle));
        view.FocusDate();
        return;
    }
    const std::string namePath = NameFilePath(folder);
    if (!ctx.fs().FileExists(namePath)) {
        ctx.messages().MsgBox("There is no name file in " + folder, mb::OKOnly,
                              std::string(kTitle));
        view.FocusFolder();
        return;
    }
    ctx.shell.ChtData = folder;

    const std::string names = ReadFileOrEmpty(ctx.fs(), namePath, kNameRecordLength);
    const std::int16_t nameCount = CheckRecordCount(names.size() / kNameRecordLength);
    ctx.data.NameCount = nameCount;

    ITaskBox& box = ctx.taskBox();
    TaskBoxGuard closeBox(box);
    box.Show("Remove Specific Date");
    box.SetRange(1, nameCount > 1 ? nameCount : 2);
    ctx.shell.CancelRequested = false;

    // The files rewritten reach the disk together at the end (on every way
    // out), before the run says it is complete. A file that cannot be read or
    // replaced is named and left as it is; the run goes on with the next.
    RewriteBatch run(ctx.fs());
    std::string& bytes = SharedReadBuffer();
    std::string kept;
    std::vector<std::string> skipped;
    std::int32_t unusable = 0;  // codes that cannot be file names
    auto removeFrom = [&](const std::string& code6) {
        const std::string path = PriceFilePath(folder, code6);
        if (path.empty()) {
            if (!Trim(code6).empty()) ++unusable;  // a blank record names no file
            return;
        }
        const char* doing = "read";
        try {
            // Missing and empty files alike hold no records.
            ReadFileOrEmptyInto(ctx.fs(), path, kPriceRecordLength, bytes);
            if (RemoveDateRecords(bytes, ymd, mode, kept) == 0) return;
            doing = "rewritten";
            ctx.fs().WriteAllAtomic(path, kept);
        } catch (const VbError& e) {
            skipped.push_back(path + " could not be " + doing + " - " +
                              ErrorDescription(e.number()));
            view.SetStatus(skipped.back());
        }
    };
    for (std::int32_t i = 1; i <= nameCount; ++i) {
        if (ctx.shell.CancelRequested) {
            ReportSkipped(ctx, skipped);
            Finish(ctx, view,
                   folder + " CANCELLED - " + std::to_string(i - 1) + " of " +
                       std::to_string(nameCount) + " securities done, the rest left untouched" +
                       SkippedCounts(skipped.size(), unusable));
            return;
        }
        const char* nameRec = names.data() + std::size_t(i - 1) * kNameRecordLength;
        const std::string code6(nameRec + 2, 6);
        const std::string status = "Removing " + ymd + " from " + code6;
        view.SetStatus(status);
        box.SetLabel(1, status);
        box.SetValue(i);
        removeFrom(code6);
        ctx.host().DoEvents();
    }
    try {
        run.Commit();
    } catch (const VbError& e) {
        ctx.messages().MsgBox("The rewritten price files of " + folder +
                                  " could not be written to the disk (" +
                                  ErrorDescription(e.number()) + ").",
                              mb::OKOnly + mb::Exclamation, std::string(kTitle));
        Finish(ctx, view, folder + " STOPPED - the files could not be written to the disk");
        return;
    }
    ReportSkipped(ctx, skipped);
    const std::string counts = SkippedCounts(skipped.size(), unusable);
    Finish(ctx, view, folder + (counts.empty() ? " COMPLETED " : " COMPLETED" + counts));
}

}  // namespace vorn
