/*
 * Keeps the name file and the price files (*.WDT) in the chart data folder in step. SortNameFile
 * drops records flagged 1, orders the rest by category, type and code, then renumbers the chart
 * lists. CheckNameDataFiles offers to flag records that have no price file and sorts when it
 * flagged any. It then offers to append records for price files that have none, and ends with the
 * chart lists; Yes to All latches each question. A failed write is reported and leaves the check
 * to be finished by running it again.
 */
#include "names/NameData.h"

#include <unordered_set>

#include "common/Context.h"
#include "common/GapSort.h"
#include "common/Utilities.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

std::string CodeAt(const char* rec) {
    return Trim(std::string_view(rec + kNameCodeOffset, kNameCodeWidth));
}

// One question with its latch: latched, the stored answer "Yes to All" is
// acted on without asking.
int Ask(Context& ctx, const NameDataView& view, bool& latch, const std::string& message,
        const std::string& heading) {
    // The answer is kept in the shared shell state, so a latched question keeps returning Yes to
    // All; each question has its own latch.
    if (!latch) {
        const int answer = view.ask(message, heading);
        ctx.shell.YesToAllAnswer = static_cast<std::int16_t>(answer);
        latch = answer == yestoall::YesToAll;
    }
    return ctx.shell.YesToAllAnswer;
}

// Names the price files the check passed over, once.
void ReportSkipped(Context& ctx, const std::vector<std::string>& skipped) {
    if (skipped.empty()) return;
    ctx.messages().MsgBox(
        ItemLines("These price files were not checked: their names cannot be security codes.",
                  skipped),
        mb::OKOnly, std::string("Name File - Data Files Check"));
}

}  // namespace

std::string NameFileSortKey(const char* record) {
    // Category as three digits, then the type, then the code, held to 12 characters: category 5,
    // type 1 and code ABC give '0051ABC' padded out. Sorting on this text groups records by
    // category, then type, then code.
    return PadField(FormatNumber(rec::GetI16(record, namefield::Category), "000") +
                        CStr(std::int32_t(rec::GetI16(record, namefield::RecType))) + CodeAt(record),
                    12);
}

namespace {

// The sort without the renumbering of the chart lists.
std::int32_t SortNameRecords(const FileSystem& fs, ITaskBox& box, const std::string& path) {
    box.Show("NAME FILE SORT");
    box.SetLabel(1, "NOW SORTING NAME FILE  -  WAIT");
    const std::string bytes = ReadFileOrEmpty(fs, path, kNameRecordLength);
    const auto n = static_cast<std::int32_t>(bytes.size() / kNameRecordLength);
    std::vector<const char*> kept;
    kept.reserve(size_t(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const char* rec = bytes.data() + size_t(i) * kNameRecordLength;
        // A Flag of 1 marks a record for removal; the sort is where such records leave the file.
        if (rec::GetI16(rec, namefield::Flag) != 1) kept.push_back(rec);
    }
    // The sort gives an order of indexes into kept, whose pointers point into bytes, so that
    // buffer must stay unchanged until the sorted file is built.
    const std::vector<std::int32_t> order =
        GapSortOrderBy(static_cast<std::int32_t>(kept.size()),
                       [&](std::int32_t i) { return NameFileSortKey(kept[size_t(i)]); });
    std::string sorted;
    sorted.reserve(kept.size() * kNameRecordLength);
    for (std::int32_t i : order) sorted.append(kept[size_t(i)], kNameRecordLength);
    RewriteNameFileBytes(fs, path, sorted);
    box.Close();
    return n - static_cast<std::int32_t>(kept.size());
}

}  // namespace

std::int32_t SortNameFile(Context& ctx) {
    const std::int32_t dropped =
        SortNameRecords(ctx.fs(), ctx.taskBox(), NameFilePath(ctx.shell.ChtData));
    // The records moved: the chart lists follow them.
    CheckSubLists(ctx);
    return dropped;
}

NameDataEnd CheckNameDataFiles(Context& ctx, const NameDataView& view) {
    // The check proper; a failed write ends it with the file named below.
    auto check = [&]() -> NameDataEnd {
        auto& s = ctx.shell;
        ITaskBox& box = ctx.taskBox();
        TaskBoxGuard closeBox(box);
        auto showBox = [&] {
            box.Show("");
            box.SetLabel(1, "Checking Files - WAIT");
        };
        showBox();
        bool removeAll = false, addAll = false, sortNeeded = false;

        // One listing of the price files: the codes they stand for.
        std::vector<std::string> unusable;
        const std::vector<std::string> files = ctx.fs().ListFiles(s.ChtData + "*.WDT", &unusable);
        std::vector<std::string> codes;
        std::unordered_set<std::string> priceCodes;
        for (const std::string& f : files) {
            // The last four characters, the extension, are cut off: 'ABC.WDT' gives 'ABC'. A name
            // too long for the code field, or one failing IsSafeCode, joins the skipped list.
            const std::string c = Trim(Left(f, f.size() >= 4 ? f.size() - 4 : 0));
            if (c.size() > size_t(kNameCodeWidth) || !IsSafeCode(c)) {
                unusable.push_back(f);
                continue;
            }
            codes.push_back(c);
            // Both code sets hold upper-case forms, so a price file and a record match whatever
            // their case, while codes keeps the file's own spelling.
            priceCodes.insert(UCase(c));
        }

        const std::string path = NameFilePath(s.ChtData);
        std::string bytes = ReadFileOrEmpty(ctx.fs(), path, kNameRecordLength);
        const auto n = static_cast<std::int32_t>(bytes.size() / kNameRecordLength);
        ctx.data.NameCount = CheckRecordCount(n);

        // Entries without a price file.
        for (std::int32_t i = 1; i <= n; ++i) {
            // The record is changed in place in the buffer and written back as record i, counted
            // from 1.
            char* rec = bytes.data() + size_t(i - 1) * kNameRecordLength;
            const std::string code = CodeAt(rec);
            view.showCode(code);
            if (priceCodes.count(UCase(code))) continue;
            view.removalLabel(true);
            const int answer = Ask(ctx, view, removeAll,
                                   "Name File Entry exists for " + code +
                                       " but NO Data file.\r\n\r\nRemove entry ?",
                                   "No Data File");
            // Cancel returns at once; records flagged so far stay in the file and are dropped at
            // the next sort.
            if (answer == yestoall::Cancel) return NameDataEnd::Cancelled;
            // Yes and Yes to All both remove the record.
            if (answer != yestoall::No) {
                sortNeeded = true;
                rec::PutI16(rec, namefield::Flag, 1);
                ChangingFile(path, "written",
                             [&] { WriteRecordBytes(ctx.fs(), path, kNameRecordLength, i, rec); });
            }
            view.removalLabel(false);
            view.showCode("Checking");
        }
        if (sortNeeded) {
            SortNameRecords(ctx.fs(), box, path);
            // The file is read again after the sort, so the second pass sees it without the
            // removed records.
            bytes = ReadFileOrEmpty(ctx.fs(), path, kNameRecordLength);
        }

        // Price files without an entry.
        showBox();
        box.SetLabel(1, "Checking Data Files - WAIT");
        std::unordered_set<std::string> nameCodes;
        for (size_t off = 0; off + kNameRecordLength <= bytes.size(); off += kNameRecordLength)
            nameCodes.insert(UCase(CodeAt(bytes.data() + off)));
        // The chart lists follow the name file at the end of every check, so
        // that a check cut short after its sort has them renumbered by the next.
        if (files.empty()) {
            if (!CheckSubLists(ctx)) return NameDataEnd::Unfinished;
            ReportSkipped(ctx, unusable);
            ctx.messages().MsgBox(" Checking complete ", mb::OKOnly, std::string("VORN "));
            return NameDataEnd::Completed;
        }
        for (size_t k = 0; k < codes.size(); ++k) {
            const std::string& c = codes[k];
            if (k > 0) box.SetLabel(3, c);
            if (nameCodes.count(UCase(c))) continue;
            view.addLabel(true);
            view.showCode(c);
            const int answer = Ask(ctx, view, addAll,
                                   "Data file exists for " + c +
                                       " but NO Name file entry.\r\n\r\nAdd entry ?",
                                   "No Name File Entry");
            if (answer == yestoall::Cancel) return NameDataEnd::Cancelled;
            if (answer != yestoall::No) {
                NameRecord r;
                // A new record is a share of category 1 with its code upper-cased, and
                // AppendNameRecord's result becomes the shared name count.
                r.Code = PadField(UCase(c), kNameCodeWidth);
                r.SetType(RecordType::Share);
                r.Category = 1;
                r.Reserved = 0.05f;
                ctx.data.NameCount =
                    ChangingFile(path, "written", [&] { return AppendNameRecord(ctx.fs(), path, r); });
                // Adding the code at once means a second price file differing only in case, such
                // as abc.WDT beside ABC.WDT, is not added twice.
                nameCodes.insert(UCase(c));
            }
            view.addLabel(false);
            view.removalLabel(false);
            view.showCode("Checking");
        }
        // A failed renumbering gives Unfinished before the skipped files are reported.
        if (!CheckSubLists(ctx)) return NameDataEnd::Unfinished;
        ReportSkipped(ctx, unusable);
        return NameDataEnd::Completed;
    };
    try {
        return check();
    } catch (const FileError& e) {
        // What was written stays; the check run again finishes the work.
        ctx.taskBox().Close();
        ctx.messages().MsgBox(e.text() + "\r\nThe check is not finished: run it again to finish it.",
                              mb::OKOnly + mb::Exclamation,
                              std::string("Name File - Data Files Check"));
        return NameDataEnd::Unfinished;
    }
}

}  // namespace vorn
