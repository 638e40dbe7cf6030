/*
 * Checks two typed codes, then moves the old code's price history to the new code. When only the
 * old file exists it is renamed; when both exist the two are merged in date order and written over
 * the new file. File steps run first and the name entry last, each wrapped in ChangingFile, so a
 * FileError stops the run with a message that the same change can be repeated. A missing old file
 * is accepted only when the new file exists and the name file still holds the old code, which is
 * the state a run stopped after its file steps leaves.
 */
#include "adjust/CodeChange.h"


#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Codes are measured after trimming, so surrounding blanks typed by the user do not count towards
// this limit.
constexpr int kMaxCodeLength = 6;
constexpr const char* kConversion = "Conversion";
constexpr const char* kFileDetails = "File details";

// The first name entry of the old code takes the new one (written in place);
// false when the name file holds none (a missing name file is not created).
// With `write` false it only looks.
bool RenameNameEntry(Context& ctx, const std::string& oldCode, const std::string& newCode,
                     const std::function<void(const std::string&)>& status, bool write = true) {
    const std::string path = NameFilePath(ctx.shell.ChtData);
    std::string bytes = ReadFileOrEmpty(ctx.fs(), path, kNameRecordLength);
    // The division drops a trailing partial record. The count is stored in ctx.data.NameCount even
    // on a look-only call.
    const auto count = static_cast<std::int32_t>(bytes.size() / kNameRecordLength);
    ctx.data.NameCount = static_cast<std::int16_t>(count);
    for (std::int32_t n = 1; n <= count; ++n) {
        char* rec = bytes.data() + std::size_t(n - 1) * kNameRecordLength;
        // The stored code is trimmed and upper-cased before it is compared, so a stored "abc"
        // padded with blanks matches the old code "ABC". The first match wins, and later entries
        // with the same code keep it.
        if (UCase(Trim(rec::GetText(rec, kNameCodeOffset, kNameCodeWidth))) != oldCode) continue;
        // Look-only calls stop here, so a caller can test for the entry without writing anything.
        if (!write) return true;
        rec::PutText(rec, kNameCodeOffset, kNameCodeWidth, newCode);
        status("RENAMING NAME FILE ENTRY");
        ChangingFile(path, "written",
                     [&] { WriteRecordBytes(ctx.fs(), path, kNameRecordLength, n, rec); });
        return true;
    }
    return false;
}

// The first 8 bytes of a record are taken as its date. The merge compares them through Val, as
// numbers rather than as text.
std::string DateOf(const std::string& bytes, std::size_t record) {
    return bytes.substr(record * kPriceRecordLength, 8);
}

}  // namespace

std::string CodeChangeExplanation() {
    return "Occasionally an ASX code of a company may change.\n"
           "This procedure will:-\n"
           "1) rename your data files and Name file entry\n"
           "2) combine data if you have ended up with a data file for both codes.\n"
           "If you have aquired data for the NEW ASX code but still have data for the old one in "
           "a separate file this routine will combine the two, and rename the OLD ASX code in the "
           "Name File. \n\n"
           "IMPORTANT: This routine does not rename the code in the download Mainfile - you will "
           "have to do that manually.";
}

std::string MergePriceHistories(const std::string& other, const std::string& kept,
                                int* duplicates) {
    // Only whole records count, so a partial record at the end of either buffer is left out of the
    // result.
    const std::size_t a = other.size() / kPriceRecordLength;
    const std::size_t b = kept.size() / kPriceRecordLength;
    std::string out;
    out.reserve((a + b) * kPriceRecordLength);
    int same = 0;
    std::size_t i = 0, j = 0;
    while (i < a || j < b) {
        // Takes the other file's record while the kept file is used up or the other date is
        // smaller. Example: other dates 1,2,3 and kept dates 2,4 give 1, kept 2, 3, 4 with one
        // duplicate.
        if (j == b || (i < a && Val(DateOf(other, i)) < Val(DateOf(kept, j)))) {
            out.append(other, i++ * kPriceRecordLength, kPriceRecordLength);
        } else {
            // On an equal date the other record is skipped and counted, so the output holds one
            // record per shared date.
            if (i < a && Val(DateOf(other, i)) == Val(DateOf(kept, j))) {
                ++i;  // the kept code's record stands for the date
                ++same;
            }
            out.append(kept, j++ * kPriceRecordLength, kPriceRecordLength);
        }
    }
    if (duplicates) *duplicates = same;
    return out;
}

CodeChangeFocus ChangeCode(Context& ctx, const std::string& oldTyped, const std::string& newTyped,
                           const std::function<void(const std::string&)>& status) {
    IMessages& msg = ctx.messages();
    // The shown forms keep any blanks the user typed and appear only in messages. The trimmed
    // forms name the files and are the ones compared.
    const std::string oldShown = UCase(oldTyped), newShown = UCase(newTyped);
    const std::string oldCode = Trim(oldShown), newCode = Trim(newShown);
    auto refuse = [&](const std::string& text, const char* title, CodeChangeFocus focus) {
        msg.MsgBox(text, mb::OKOnly, std::string(title));
        return focus;
    };
    if (oldCode.empty()) return refuse("Invalid Code", "Old ASX Code", CodeChangeFocus::OldCode);
    if (newCode.empty()) return refuse("Invalid Code", "New ASX Code", CodeChangeFocus::NewCode);
    // A code longer than the name file holds, or one that cannot be a file
    // name, would leave file and entry apart.
    const std::string oldFile = PriceFilePath(ctx.shell.ChtData, oldCode);
    const std::string newFile = PriceFilePath(ctx.shell.ChtData, newCode);
    // An empty path from PriceFilePath is taken to mean a code that cannot name a file.
    if (oldCode.size() > kMaxCodeLength || oldFile.empty())
        return refuse("Invalid Code: a code is 1 to 6 characters that can name a file",
                      "Old ASX Code", CodeChangeFocus::OldCode);
    if (newCode.size() > kMaxCodeLength || newFile.empty())
        return refuse("Invalid Code: a code is 1 to 6 characters that can name a file",
                      "New ASX Code", CodeChangeFocus::NewCode);
    // Equal codes (or "PRN" and its file name "PRNX") name one file: a
    // combine would append the file to itself and then delete it.
    if (oldCode == newCode || UCase(oldFile) == UCase(newFile))
        return refuse("The old and the new code are the same: nothing has been changed",
                      "New ASX Code", CodeChangeFocus::NewCode);
    // A failed step is named; the window's change run again finishes the work.
    auto unfinished = [&](const FileError& e) {
        msg.MsgBox(e.text() + "\nThe change is not finished: CHANGE/COMBINE again to finish it.",
                   mb::OKOnly + mb::Exclamation, std::string(kConversion));
        return CodeChangeFocus::None;
    };
    if (!ctx.fs().FileExists(oldFile)) {
        // A change that moved the history but could not rename the entry:
        // run again, it renames the entry.
        if (!ctx.fs().FileExists(newFile) || !RenameNameEntry(ctx, oldCode, newCode, status, false))
            return refuse("Cannot find " + oldFile, kFileDetails, CodeChangeFocus::OldCode);
        status("CHECKING NAME FILE");
        try {
            // This second call writes; the look-only call above has already confirmed that the
            // entry is there.
            RenameNameEntry(ctx, oldCode, newCode, status);
        } catch (const FileError& e) {
            return unfinished(e);
        }
        msg.MsgBox("The data file had been moved to " + newFile + " already; " + oldShown +
                       " changed to " + newShown + " in the NAME File",
                   mb::OKOnly, std::string(kConversion));
        return CodeChangeFocus::None;
    }

    if (ctx.fs().FileExists(newFile)) {
        status("COMBINING FILES");
        // The new file is passed as the kept side, so on a shared date the new code's record
        // survives.
        const std::string oldBytes = ReadFileOrEmpty(ctx.fs(), oldFile, kPriceRecordLength);
        const std::string newBytes = ReadFileOrEmpty(ctx.fs(), newFile, kPriceRecordLength);
        int duplicates = 0;
        const std::string merged = MergePriceHistories(oldBytes, newBytes, &duplicates);
        // The limit is the largest std::int16_t, the type that record numbers are held in
        // elsewhere, for example the adjustment picker's.
        if (merged.size() / kPriceRecordLength > 32767)
            return refuse("The combined file would hold more than 32,767 records: nothing has "
                          "been changed",
                          kConversion, CodeChangeFocus::None);
        // The merged history replaces the new file in one step; the old file
        // goes only once it is in place, the entry last. A repeat after a
        // failure merges the old file into the merged one again, which
        // changes nothing, and goes on.
        bool found = false;
        try {
            // The write is skipped when the merge added nothing: an empty old file, every old date
            // already in the new file, or a repeat run after the merged file was written. The old
            // file is then only removed.
            if (merged != newBytes)
                ChangingFile(newFile, "written", [&] { ctx.fs().WriteAllAtomic(newFile, merged); });
            // Removal follows the merged write, so a failure here leaves both files in place, and
            // a rerun merges again without changing anything.
            ChangingFile(oldFile, "removed", [&] { ctx.fs().Remove(oldFile); });
            status("CHECKING NAME FILE");
            found = RenameNameEntry(ctx, oldCode, newCode, status);
        } catch (const FileError& e) {
            return unfinished(e);
        }
        if (found)
            msg.MsgBox("File converted and " + oldShown + " changed to " + newShown +
                           " in the NAME File",
                       mb::OKOnly, std::string(kConversion));
        else
            msg.MsgBox("Files converted but was unable to find entry for " + oldShown +
                           " the Name File",
                       mb::OKOnly, std::string(kConversion));
        // The summary wording covers zero, one or many shared dates; 3 gives "3 dates that both
        // files held, each with the record of" and the new code.
        const std::string both =
            duplicates == 0 ? "no date that both files held"
                            : CStr(duplicates) + (duplicates == 1 ? " date" : " dates") +
                                  " that both files held, each with the record of " + newShown;
        msg.MsgBox("The converted data file for " + newShown +
                       " holds the records of both codes in date order, with " + both + ".",
                   mb::OKOnly, std::string(kConversion));
        return CodeChangeFocus::None;
    }

    // With no new file the rename needs the user's consent. No sends the focus back to the new
    // code box with nothing changed.
    const int answer = msg.MsgBox("Cannot find " + newFile + "\nDo you want data for " + oldFile +
                                      "\n renamed to " + newFile + "?",
                                  mb::YesNo, std::string(kFileDetails));
    if (answer != mb::Yes) return CodeChangeFocus::NewCode;
    status("RENAMING FILES");
    bool found = false;
    try {
        // The entry is renamed only after the file rename succeeds; a thrown FileError leaves the
        // entry on the old code.
        ChangingFile(oldFile, "renamed to " + newFile, [&] { ctx.fs().Rename(oldFile, newFile); });
        status("CHECKING NAME FILE");
        found = RenameNameEntry(ctx, oldCode, newCode, status);
    } catch (const FileError& e) {
        return unfinished(e);
    }
    if (found)
        msg.MsgBox("Data file renamed and " + oldShown + " changed to " + newShown +
                       " in the NAME File",
                   mb::OKOnly, std::string(kConversion));
    else
        msg.MsgBox("Data file renamed but was unable to find entry for " + oldShown +
                       " the Name File",
                   mb::OKOnly, std::string(kConversion));
    return CodeChangeFocus::None;
}

}  // namespace vorn
