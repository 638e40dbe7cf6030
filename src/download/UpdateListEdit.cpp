/*
 * Holds the update list window's rules as plain functions. They format rows into the list's text,
 * save that text through a work file with a backup, map the download option to and from two
 * settings, and check category, row-count and column inputs. Numeric checks go through NumberOf,
 * which turns a parse failure into a value outside every accepted range. SaveUpdateListFile alone
 * touches files and shows messages; the option functions change ctx.shell, and WriteUpdateOption
 * also writes the settings through WriteIni.
 */
#include "download/UpdateListEdit.h"

#include <exception>

#include "common/Context.h"
#include "common/FileProblems.h"
#include "download/UpdateList.h"
#include "names/MasterList.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

const char* const kWorkFileName = "Update.New";

double NumberOf(const std::string& text) {
    try {
        return Val(text);
    } catch (const std::exception&) {
        return 1e300;  // beyond any number: out of every range
    }
}

}  // namespace

std::string UpdateListText(const std::vector<UpdateListRow>& rows) {
    std::string out;
    for (const UpdateListRow& r : rows) {
        const std::string code = UCase(Trim(r.code));
        if (code.empty()) continue;
        std::string cat = Trim(r.category);
        if (!cat.empty()) {
            const double v = NumberOf(cat);
            // Example: "150" or "-3" becomes "0", text Val cannot read (1e300) also becomes "0",
            // and "7" stays "7".
            if (v < 0 || v > 99) cat = "0";
        }
        out += code + "," + cat + "," + Trim(r.name) + "\r\n";
    }
    return out;
}

bool ListHoldsStocks(const std::vector<UpdateListRow>& rows) {
    for (const UpdateListRow& r : rows)
        if (!Trim(r.code).empty()) return true;
    return false;
}

UpdateListSave SaveUpdateListFile(Context& ctx, const std::vector<UpdateListRow>& rows) {
    const FileSystem& fs = ctx.fs();
    const std::string system = ctx.shell.System;
    const std::string list = UpdateListPath(system);
    const std::string backup = system + kUpdateListBackupName;
    const std::string work = system + kWorkFileName;
    // The current list becomes the copy (the old copy goes first; the rename
    // or copy over it would replace it all the same). The save goes on
    // without a copy, saying so.
    auto keepCopy = [&](bool setAside) {
        RemoveIfPresent(fs, backup);
        ctx.host().DoEvents();
        try {
            // With no current list there is nothing to keep, even though the old backup has
            // already been removed.
            if (!fs.FileExists(list)) return;
            if (setAside)
                fs.Rename(list, backup);
            else
                fs.Copy(list, backup);
        } catch (const VbError& e) {
            ctx.messages().MsgBox(list + " could not be kept as " + backup + " (" +
                                      e.description() + ").",
                                  mb::OKOnly + mb::Exclamation, std::string("Error"));
        }
    };

    if (!ListHoldsStocks(rows)) {
        // With no codes the current list is moved rather than copied, which leaves no Update.Lst
        // behind.
        keepCopy(true);
        return UpdateListSave::NoCodes;
    }
    try {
        // If this write throws, control reaches the handler before keepCopy runs, so the old
        // Update.Bak survives as well as Update.Lst.
        fs.WriteAllAtomic(work, UpdateListText(rows));
        // Copy rather than rename, so Update.Lst stays in place until the work file replaces it.
        keepCopy(false);
        // The rename replaces the list in one step: it is the old or the new.
        fs.Rename(work, list);
    } catch (const VbError& e) {
        RemoveIfPresent(fs, work);  // a work file left over is replaced by the next save
        ctx.messages().MsgBox(FileProblemMessage(e.number(), e.what()), mb::OKOnly,
                              std::string("Error"));
        return UpdateListSave::Failed;
    }
    return UpdateListSave::Written;
}

UpdateOption OptionOfSettings(bool updateAll, bool noWarrants) {
    if (!updateAll) return UpdateOption::Listed;
    return noWarrants ? UpdateOption::AllButWarrants : UpdateOption::All;
}

void ApplyUpdateOption(Context& ctx, UpdateOption option) {
    // Example: AllButWarrants sets both flags true and Listed sets both false; OptionOfSettings
    // maps each pair back to the same option.
    ctx.shell.UpdateAll = option != UpdateOption::Listed;
    ctx.shell.NoWarrants = option == UpdateOption::AllButWarrants;
}

void WriteUpdateOption(Context& ctx, UpdateOption option) {
    ApplyUpdateOption(ctx, option);
    WriteIni(ctx, "Download", "UpdateAll ", ctx.shell.UpdateAll ? "True" : "False");
    WriteIni(ctx, "Download", "NoWarrants", ctx.shell.NoWarrants ? "True" : "False");
}

std::string OnlyListedNotice() {
    return "IMPORTANT !! \r\nSelecting this option only allows the stocks in this list to be "
           "updated during the download process.\r\n ALL OTHER STOCKS ARE IGNORED. ";
}

bool CategoryAccepted(const std::string& text) {
    const double v = NumberOf(Trim(text));
    // Example: "12" is accepted, while "100", "-1" and unreadable text (1e300) are refused.
    return v >= 0 && v <= 99;
}

std::string LoadedCategory(const std::string& field) {
    const std::string t = Trim(field);
    // Numeric text goes through Val and back, so "007" loads as "7"; other text is kept, trimmed.
    if (!IsNumeric(t)) return t;
    return CStrDouble(Val(t));
}

std::string CategoryCell(const std::string& masterCategory) {
    const std::string t = Trim(masterCategory);
    if (t.empty()) return {};
    if (!IsNumeric(t)) return t;
    // Example: "05" becomes "5"; non-numeric text is returned trimmed.
    return FormatNumber(Val(t), "#0");
}

std::optional<int> RowsToAdd(const std::string& answer) {
    const std::string t = Trim(answer);
    if (t.empty() || !IsNumeric(t)) return std::nullopt;
    const double v = NumberOf(t);
    // Fractions fail the int round-trip, so "2.5" gives nothing; "200" passes, while "201" and "0"
    // do not. The range check comes first, so the cast never sees an out-of-range value.
    if (v < 1 || v > 200 || v != static_cast<double>(static_cast<int>(v))) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> ListColumnsOf(const std::string& text) {
    // A number outside 1..9, such as "12" or "0", falls back to 1, and "3.7" gives 3 by
    // truncation.
    if (!IsNumeric(text)) return std::nullopt;
    const double v = NumberOf(text);
    if (v >= 1 && v <= 9) return static_cast<int>(v);
    return 1;
}

std::string UpdateListDeleteQuestion(int first, int last) {
    if (first == last) return "Delete row " + std::to_string(first) + " ?";
    return "Delete items " + std::to_string(first) + " to " + std::to_string(last) + " ?";
}

int ChosenStartRecord(const MasterCodes& codes, const std::string& code) {
    const std::string c = UCase(Trim(code));
    // Only a first character of A to Z after upper-casing indexes LetterStart, with 'A' at 0, and
    // the entry plus one is the record returned; any other first character, or an empty code,
    // starts at record 1.
    if (!c.empty() && c.front() >= 'A' && c.front() <= 'Z')
        return codes.LetterStart[static_cast<std::size_t>(c.front() - 'A')] + 1;
    return 1;
}

}  // namespace vorn
