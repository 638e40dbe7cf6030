/*
 * Moves a price file between data folders: a copy when the destination lacks the file, else an
 * in-memory merge of the two date-ordered histories. MovePriceFile reads both files and has
 * AddToDestinationNames make sure the destination name file lists the code. MergeHistories then
 * picks a case through ChooseMerge and joins the records, and the old destination is copied to
 * .OLD before the merged bytes are written. Any VbError along the way becomes a message through
 * CopyErrorText.
 */
#include "datafiles/MoveFiles.h"

#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

constexpr std::size_t kLen = kPriceRecordLength;

// The date of record i (from 0) as a number.
double DateAt(std::string_view bytes, std::size_t i) {
    return Val(bytes.substr(i * kLen + pricefield::Date, pricefield::DateWidth));
}

// The bytes of the records dated before `day`, from the first record on.
std::string_view RecordsBefore(std::string_view bytes, double day) {
    const std::size_t count = bytes.size() / kLen;
    std::size_t i = 0;
    while (i < count && DateAt(bytes, i) < day) ++i;
    return bytes.substr(0, i * kLen);
}

}  // namespace

std::string MoveCodeOf(const std::string& fileName) {
    // A name shorter than four characters gives an empty code; "bhp.wdt" gives "BHP".
    return UCase(Left(fileName, fileName.size() >= 4 ? fileName.size() - 4 : 0));
}

MergeCase ChooseMerge(double firstA, double lastA, double firstB, double lastB) {
    // With A as the source and B as the destination: A 100-300 against B 200-250 gives Replace; A
    // 100-220 against B 200-250 gives SourceThenDest; A 150-300 against B 100-250 gives
    // DestThenSource; A 150-200 against B 100-250 gives Nothing.
    if (firstA < firstB) return lastA >= lastB ? MergeCase::Replace : MergeCase::SourceThenDest;
    // Equal first dates land here; if A ends later, DestThenSource finds no B record before A's
    // first day, so A in effect replaces B.
    return lastA > lastB ? MergeCase::DestThenSource : MergeCase::Nothing;
}

MergeCase MergeHistories(std::string_view source, std::string_view dest, std::string& merged) {
    // Each count is of whole records and goes through CheckRecordCount before any date is read.
    const std::size_t countA = CheckRecordCount(source.size() / kLen);
    const std::size_t countB = CheckRecordCount(dest.size() / kLen);
    merged.clear();
    if (countA == 0) return MergeCase::Nothing;
    if (countB == 0) {
        merged.assign(source);
        return MergeCase::Replace;
    }
    const double firstA = DateAt(source, 0), lastA = DateAt(source, countA - 1);
    const double firstB = DateAt(dest, 0), lastB = DateAt(dest, countB - 1);
    const MergeCase c = ChooseMerge(firstA, lastA, firstB, lastB);
    switch (c) {
        case MergeCase::Replace:
            merged.assign(source);
            break;
        case MergeCase::SourceThenDest:
            merged.assign(RecordsBefore(source, firstB));
            // Only B's whole records are appended, so trailing partial bytes are dropped.
            merged.append(dest.substr(0, countB * kLen));
            break;
        case MergeCase::DestThenSource:
            merged.assign(RecordsBefore(dest, firstA));
            merged.append(source.substr(0, countA * kLen));
            break;
        case MergeCase::Nothing:
            break;
    }
    // The result must still fit the 16-bit record count.
    CheckRecordCount(merged.size() / kLen);
    return c;
}

void AddToDestinationNames(Context& ctx, const std::string& sourceFolder,
                           const std::string& destFolder, const std::string& code) {
    const FileSystem& fs = ctx.fs();
    const std::string destNames = NameFilePath(destFolder + "\\");
    const std::string wanted = Trim(code);
    // The destination is checked first so that a code it already holds leaves it untouched; codes
    // are compared trimmed, with their case as it stands.
    for (const NameRecord& r : ReadNameFile(fs, destNames))
        if (Trim(r.Code) == wanted) return;  // listed already: the file is not changed

    // The source's record of the code, else a default record.
    NameRecord add;
    add.Code = PadField(wanted, 6);
    add.SetType(RecordType::Share);
    add.Category = 1;
    // The first source record with the code replaces the default whole, type and category
    // included.
    for (const NameRecord& r : ReadNameFile(fs, NameFilePath(sourceFolder + "\\")))
        if (Trim(r.Code) == wanted) {
            add = r;
            break;
        }
    AppendNameRecord(fs, destNames, add);
}

std::string CopyErrorText(int number, const std::string& description) {
    switch (number) {
        case 53:
            return "Cannot copy - reselect file and try again";
        case 61:
            return "Cannot copy - destination disk is full";
        case 67:
            return "Cannot copy - there are too many files";
        case 68:
            return "Cannot copy - the disk is not available";
        case 70:
            return "Cannot copy - your disk may be write protected";
        case 71:
            return "Cannot copy - disk not ready";
        case 17:
        case 75:
        case 76:
            return "Cannot copy - there is a path or file access error. Reselect file and try "
                   "again";
        default:
            // The number and the description follow with two spaces between them: 5 and "x" give
            // "...number 5  x".
            return "Cannot copy - there is an unexpected error number " + std::to_string(number) +
                   "  " + description;
    }
}

void MovePriceFile(Context& ctx, const std::string& sourceFolder, const std::string& destFolder,
                   const std::string& fileName,
                   const std::function<void(const std::string&)>& status) {
    auto show = [&](const char* text) {
        if (status) status(text);
    };
    // This check comes before the busy guard and compares trimmed names, so "C:\Data " and
    // "C:\Data" count as the same folder.
    if (Trim(sourceFolder) == Trim(destFolder)) {
        ctx.messages().MsgBox("You have the same folder selected for both Source and Destination",
                              mb::OKOnly, std::string("Error"));
        return;
    }
    BusyGuard busy(ctx.busy());
    if (Trim(sourceFolder).empty() || Trim(destFolder).empty() || Trim(fileName).empty()) return;

    const FileSystem& fs = ctx.fs();
    const std::string code = MoveCodeOf(fileName);
    const std::string source = sourceFolder + "\\" + fileName;
    const std::string dest = destFolder + "\\" + fileName;
    show(kMergingText);
    try {
        if (!fs.FileExists(dest)) {
            fs.Copy(source, dest);
            AddToDestinationNames(ctx, sourceFolder, destFolder, code);
        } else {
            // Both histories are checked against the record limit before they are read.
            const std::int64_t limit = MaxRecordFileLength(kPriceRecordLength);
            std::string a, b;
            fs.ReadAllInto(source, a, limit);
            // The name record is added before the destination is read, so it is added even when
            // the merge then changes nothing.
            AddToDestinationNames(ctx, sourceFolder, destFolder, code);
            fs.ReadAllInto(dest, b, limit);
            std::string merged;
            if (MergeHistories(a, b, merged) != MergeCase::Nothing) {
                // The previous history is kept first; the destination is
                // replaced only when the merged file is written whole.
                fs.Copy(dest, destFolder + "\\" + code + ".OLD");
                fs.WriteAllAtomic(dest, merged);
            }
        }
    } catch (const VbError& e) {
        ctx.messages().MsgBox(CopyErrorText(e.number(), e.description()), mb::OKOnly,
                              std::string("Copy Error"));
        // After an error the status is cleared, and COMPLETED is not shown.
        show("");
        return;
    }
    show(kCompletedText);
}

}  // namespace vorn
