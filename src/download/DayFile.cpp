/*
 * Checks a downloaded day's price file before it is merged into the stored price files, and
 * chooses how the merge adds it. CheckDownloadedFile reads the file whole, refuses it when nearly
 * empty, strips blank lines from Internet service files and requires the same comma count on every
 * line. It then parses each line with ReadDayLine into DayLine values. Unless a resumed mode is
 * given, the first line whose security has a stored price file decides, through PositionOf,
 * whether the day is appended, replaces a stored day or is inserted further back. Each refusal
 * clears the step status line and returns Abandoned.
 */
#include "download/DayFile.h"

#include <algorithm>

#include "common/FileProblems.h"
#include "datafiles/PriceFile.h"
#include "download/UpdateStatus.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

// A missing folder gives an empty set. Names are stored in capitals and looked up through UCase,
// so matches ignore case.
PriceFileNames ListPriceFiles(const FileSystem& fs, const std::string& folder) {
    PriceFileNames names;
    if (!fs.FolderExists(folder)) return names;
    const auto listed = fs.ListFiles(folder + "*.WDT", nullptr, FileSystem::ListOrder::AsListed);
    names.reserve(listed.size());
    for (const auto& n : listed) names.insert(UCase(n));
    return names;
}

namespace {

// A field with blanks and tabs around it dropped, then one pair of quotes
// around what is left.
std::string_view CleanField(std::string_view f) {
    // Worked: '  "ABC" ' trims to '"ABC"' and then loses its quotes, giving ABC. Blanks inside the
    // quotes stay, and a lone quote is kept because a pair needs two characters.
    std::size_t a = 0, b = f.size();
    while (a < b && (f[a] == ' ' || f[a] == '\t')) ++a;
    while (b > a && (f[b - 1] == ' ' || f[b - 1] == '\t')) --b;
    if (b - a >= 2 && f[a] == '"' && f[b - 1] == '"') ++a, --b;
    return f.substr(a, b - a);
}

// The line's fields as views into it; false when there are more than `max`.
bool FieldViews(std::string_view line, std::string_view* fields, std::size_t max,
                std::size_t& count) {
    // The views point into "line", which must outlive them. The limit is checked before each
    // store, so exactly max fields fit: with max 8, a line of 7 commas stores 8 fields and returns
    // true, while one of 8 commas returns false at the ninth. Without a following comma, substr
    // stops at the line's end.
    count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (count == max) return false;
        fields[count++] = CleanField(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

std::vector<std::string> DayLineFields(std::string_view line) {
    // Unlike FieldViews there is no field limit, and each field is copied out.
    std::vector<std::string> fields;
    for (const std::string& f : Split(line, ',')) fields.emplace_back(CleanField(f));
    return fields;
}

namespace {

// An empty field reads as 0, as the old field reading took it.
bool ReadNumber(std::string_view field, double& out) {
    if (field.empty()) {
        out = 0;
        return true;
    }
    const std::optional<double> v = TryCDbl(field);
    if (!v) return false;
    out = *v;
    return true;
}

bool ReadPrice(std::string_view field, float& out) {
    double v;
    if (!ReadNumber(field, v)) return false;
    try {
        // A VbError from CSng marks the field as unreadable.
        out = CSng(v);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

bool ReadWhole(std::string_view field, std::int32_t& out) {
    double v;
    if (!ReadNumber(field, v)) return false;
    // A value TryCLng cannot give as a 32-bit whole number fails the line.
    const std::optional<std::int32_t> whole = TryCLng(v);
    if (!whole) return false;
    out = *whole;
    return true;
}

}  // namespace

bool ReadDayLine(std::string_view line, bool options, DayLine& out) {
    // Options lines carry a ninth field, the option type. Field 8 holds the days to expiry for
    // options and is spare otherwise.
    const std::size_t wanted = options ? 9u : 8u;
    std::string_view f[9];
    std::size_t count = 0;
    // count != wanted also refuses lines with too few fields.
    if (!FieldViews(line, f, wanted, count) || count != wanted) return false;
    // Code, date and option type are set before the blank-code return, so a blank-code line keeps
    // these while its price fields keep whatever "out" held.
    out.code = f[0];
    out.date = f[1];
    out.optType = options ? std::string(f[8]) : std::string();
    // A blank code is passed over by the merge: its values are not read.
    if (Trim(Left(out.code, 6)).empty()) return true;
    // Only an eight-character date that IsValidYmd accepts passes.
    if (out.date.size() != 8 || !IsValidYmd(out.date)) return false;
    if (!ReadPrice(f[2], out.open) || !ReadPrice(f[3], out.high) || !ReadPrice(f[4], out.low) ||
        !ReadPrice(f[5], out.close) || !ReadWhole(f[6], out.volume) || !ReadWhole(f[7], out.eighth))
        return false;
    if (options) {
        // The expiry (the day plus the days to it) must be a day of the calendar.
        try {
            // The sum is taken in 64 bits; a result YmdOf cannot convert throws VbError and fails
            // the line.
            YmdOf(static_cast<std::int32_t>(std::int64_t{DaySerialOf(out.date)} + out.eighth));
        } catch (const VbError&) {
            return false;
        }
    }
    return true;
}

namespace {

MergeMode Abandon(IUpdateStatus& status) {
    // Clears the step line that CheckDownloadedFile set on entry.
    status.Show(StatusLine::Step, "");
    return MergeMode::Abandoned;
}

std::string FieldCountMessage(const DayFileTarget& t, const std::string& line) {
    std::string text = " There is a problem with " + t.file +
                       "\n There is an incorrect number of fields in the record\n";
    text += t.options ? " code,date,open,high,low,close,vol,days,OptType\n"
                      : " There should be 7 commas seperating 8 fields\n"
                        " code,date,open,high,low,close,vol,spare\n";
    text +=
        "MAKE SURE THE DOWNLOADED DATA IS SET UP FOR VORN FORMAT\n"
        " The first incorrect record found was \n" +
        line + "\n\nCorrect and retry";
    return text;
}

// lineNo is 1-based, as CheckDownloadedFile passes i + 1.
std::string BadValueMessage(const DayFileTarget& t, std::size_t lineNo, const std::string& line) {
    return " There is a problem with " + t.file + "\n Line " + std::to_string(lineNo) +
           " holds a value that cannot be read:\n" + line + "\n\nCorrect and retry";
}

// The date of the last stored record and, when it is later than the line's
// day, whether the day is stored further back: decides the file's mode.
struct Position {
    MergeMode mode;
    const char* question;  // nullptr: no question
};

Position PositionOf(const FileSystem& fs, const std::string& path, const std::string& lineDate) {
    static constexpr const char* kLater =
        " There is already data on file LATER than this date\n"
        " This procedure will insert the data in the correct position \n"
        " The update will take a little longer than usual";
    // Dates are compared as numbers read by Val, which orders year-month-day digits as the
    // calendar does.
    const double day = Val(lineDate);
    RecordFile file(fs, path, kPriceRecordLength, RecordFile::Mode::ReadOnly);
    // Records are numbered from 1, so record "count" is the newest stored day.
    const std::int32_t count = file.OpenedCount();
    char rec[kPriceRecordLength];
    file.Read(count, rec);
    const double last = Val(std::string_view(rec + pricefield::Date, pricefield::DateWidth));
    if (day > last) return {MergeMode::Append, nullptr};
    if (day == last)
        return {
            MergeMode::Replace,
            " There is already data on file with this date\n  New data will replace the old data"};
    // Records 1 to count - 1 are read in one block and scanned newest first: the first equal date
    // means Replace, the first earlier one means Insert. Worked: with stored days reading 1, 3 and
    // 5 and a day of 4, the last is later, and the scan meets 3 first and chooses Insert; a day of
    // 3 chooses Replace.
    const std::string before = file.ReadRange(1, count - 1);
    for (std::int32_t n = count - 1; n >= 1; --n) {
        const double d = Val(std::string_view(
            before.data() + std::size_t(n - 1) * kPriceRecordLength, pricefield::DateWidth));
        if (d == day)
            return {MergeMode::Replace,
                    " There is already data on file for this date\n  New data will replace the old "
                    "data"};
        if (d < day) return {MergeMode::Insert, kLater};
    }
    // Every stored day is later, or only one record is stored: the day still goes in as an Insert.
    return {MergeMode::Insert, kLater};
}

}  // namespace

DayFileCheck CheckDownloadedFile(const FileSystem& fs, IMessages& messages, IUpdateStatus& status,
                                 const DayFileTarget& t,
                                 const PriceFileNames& priceFiles,
                                 std::optional<MergeMode> resume) {
    DayFileCheck out;
    status.Show(StatusLine::Step, " Checking file format - wait");
    std::string bytes = fs.ReadAll(t.file);
    // Fewer than eight bytes counts as no data. The added hint depends on the service, and for the
    // own main files it is given only when the file is wholly empty.
    if (bytes.size() < 8) {
        std::string text = "There is no data in " + t.file + "\n";
        if (t.service == DataService::OwnMainFiles && bytes.empty())
            text += "Use Convert Mainfile Data routine in VORN/Derbo Download to reprocess data";
        else if (t.service == DataService::WholeMarket)
            text +=
                "Use the Whole Market Refetch routine in VORN/Derbo Download to reprocess "
                "this day";
        messages.MsgBox(text, mb::OKOnly, "Data Update");
        out.mode = Abandon(status);
        return out;
    }
    std::vector<std::string> lines = SplitLines(bytes);
    // The file is rewritten, with CRLF after every kept line, only when a blank line was found; a
    // failed write abandons the check.
    if (t.service == DataService::Internet) {
        // The other Internet data service's files lose their blank lines.
        const auto blank = [](const std::string& l) { return Trim(l).empty(); };
        if (std::any_of(lines.begin(), lines.end(), blank)) {
            lines.erase(std::remove_if(lines.begin(), lines.end(), blank), lines.end());
            std::string kept;
            for (const auto& l : lines) kept += l + "\r\n";
            try {
                fs.WriteAllAtomic(t.file, kept);
            } catch (const VbError& e) {
                messages.MsgBox("The blank lines could not be removed from " + t.file + "\n" +
                                          FileProblemMessage(e.number(), e.description()),
                                      mb::OKOnly, "Download Data Update");
                out.mode = Abandon(status);
                return out;
            }
        }
    }
    // Commas are counted raw, quoted ones included. Every line is checked before any is parsed,
    // and the message shows the first line that is off.
    const std::size_t commas = t.options ? 8 : 7;
    for (const auto& l : lines) {
        if (std::size_t(std::count(l.begin(), l.end(), ',')) != commas) {
            messages.MsgBox(FieldCountMessage(t, l), mb::OKOnly, "Download Data Update");
            out.mode = Abandon(status);
            return out;
        }
    }
    out.lines.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // On a bad value the parsed lines are cleared, so the caller gets none.
        if (!ReadDayLine(lines[i], t.options, out.lines[i])) {
            messages.MsgBox(BadValueMessage(t, i + 1, lines[i]), mb::OKOnly,
                                  "Download Data Update");
            out.lines.clear();
            out.mode = Abandon(status);
            return out;
        }
    }
    // A resumed merge keeps the mode it was started with, with no positioning and no questions.
    if (resume) {
        out.mode = *resume;
        return out;
    }
    out.mode = MergeMode::Append;
    // The first security with stored data decides; the last line is never
    // compared.
    for (std::size_t i = 0; i + 1 < out.lines.size(); ++i) {
        const DayLine& l = out.lines[i];
        const std::string code = Trim(Left(l.code, 6));
        if (code.empty()) continue;
        const std::string name = PriceFileName(code);
        // Only codes whose price file is listed in the folder are looked at; both names are
        // compared in capitals.
        if (name.empty() || !priceFiles.count(UCase(name))) continue;
        const std::string path = t.folder + name;
        // A file shorter than one record has nothing to compare against.
        if (fs.FileLength(path) < kPriceRecordLength) continue;
        const Position p = PositionOf(fs, path, l.date);
        out.mode = p.mode;
        // Append asks nothing. A Cancel to the question abandons the check and sets cancelled,
        // while the parsed lines stay filled.
        if (p.question && messages.MsgBox(p.question, mb::OKCancel,
                                                t.marketName + t.folder) == mb::Cancel) {
            out.mode = Abandon(status);
            out.cancelled = true;
        }
        // Stops at the first security with stored data, whatever the answer.
        break;
    }
    return out;
}

}  // namespace vorn
