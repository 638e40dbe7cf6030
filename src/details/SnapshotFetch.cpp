/*
 * Converts the snapshot's download answer into sheet text and runs one price fetch from start to
 * end. FetchSnapshotPrices writes the request and command files, runs the program and, when an
 * answer file appears, passes its text to ApplySnapAnswer. ApplySnapAnswer reads each line through
 * ReadSnapAnswerLine, which formats the fields with SnapTradeTime and SnapNumberText. The
 * SnapFetch the window passes in carries the day's counter from ReadSnapCounter at opening to each
 * fetch, and its counter and caption are updated in place.
 */
#include "details/SnapshotFetch.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "common/Context.h"
#include "common/FileProblems.h"
#include "common/RunAndWait.h"
#include "common/Utilities.h"
#include "details/Snapshot.h"
#include "platform/Clock.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

// Accepts exactly two ASCII digits, with no sign or blank, unlike Val; on failure `v` is left as
// it was.
bool TwoDigits(std::string_view s, int& v) {
    if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return false;
    v = (s[0] - '0') * 10 + (s[1] - '0');
    return true;
}

// "h:mm AM/PM".
std::string AmPm(int hour, int minute) {
    // Hour 0 shows as 12 AM, 12 as 12 PM, and 14 as 2 PM; the minute is zero-padded, so 9 gives
    // "2:09".
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d %s", h12, minute, hour < 12 ? "AM" : "PM");
    return buf;
}

// The value of a field, or 0 when it is blank.
double FieldValue(const std::vector<std::string>& f, int n) {
    // Fields are numbered from 1, so `n` must be at least 1; a line too short to reach field `n`
    // reads as 0, the same as a blank field.
    return n <= static_cast<int>(f.size()) ? Val(f[size_t(n - 1)]) : 0;
}

}  // namespace

// The fixed format gives the shortest digits that read back as the same double, so 1.235 stays
// "1.235" and never becomes "1.2350000000000001".
std::string SnapNumberText(double value) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    // StrDouble is used only when to_chars reports an error, such as a buffer that is too small.
    return r.ec == std::errc() ? std::string(buf, r.ptr) : StrDouble(value);
}

std::string SnapTradeTime(std::string_view field) {
    // Only the first four characters are read, but the field must be exactly six long.
    if (field.size() != 6) return "0:0";
    int hour = 0, minute = 0;
    // "250000" fails the hour check and falls through, so it shows as "25:00"; "ab1234" shows as
    // "ab:12".
    if (TwoDigits(field.substr(0, 2), hour) && TwoDigits(field.substr(2, 2), minute) && hour < 24 &&
        minute < 60)
        return AmPm(hour, minute);
    // Not a time of day: the two parts as they came.
    return std::string(field.substr(0, 2)) + ":" + std::string(field.substr(2, 2));
}

SnapAnswer ReadSnapAnswerLine(std::string_view line) {
    const std::vector<std::string> f = Split(line, ',');
    // This check runs before any field is read, so an over-long line yields no partial answer.
    if (static_cast<int>(f.size()) > kSnapAnswerFields) throw VbError(err::SubscriptOutOfRange);
    auto field = [&f](int n) { return n <= static_cast<int>(f.size()) ? f[size_t(n - 1)] : ""; };
    SnapAnswer a;
    // The code is put in capitals here because ApplySnapAnswer compares it with sheet codes that
    // are also trimmed and put in capitals.
    a.code = UCase(Trim(field(1)));
    a.lastTrade = SnapTradeTime(field(3));
    const std::string type = Trim(field(2));
    // For any other type, the code and the trade time are the only fields set; every value field
    // stays empty.
    if (type != "S" && type != "I") return a;
    // Example: for a stock, field 7 "1235" shows as "1.235"; for an index, field 7 "34567" shows
    // as "3456.7".
    const double scale = type == "S" ? 1000 : 10;
    const double latest = FieldValue(f, 7), previous = FieldValue(f, 9);
    auto shown = [scale](double v) { return v == 0 ? std::string() : SnapNumberText(v / scale); };
    a.latest = shown(latest);
    a.previous = shown(previous);
    // The move is computed from the raw values and divided afterwards. For a stock with latest
    // 1200 and previous 1235, it gives -0.035 with moveDown set. Equal prices leave the move empty
    // and black.
    if (latest != 0 && previous != 0 && latest != previous) {
        a.move = SnapNumberText((latest - previous) / scale);
        a.moveDown = latest < previous;
    }
    if (type == "S") {
        a.bid = shown(FieldValue(f, 10));
        a.ask = shown(FieldValue(f, 11));
    }
    // The volume is checked as a number but stored as the raw field text, so "0" or a blank field
    // leaves it empty.
    if (FieldValue(f, 8) != 0) a.volume = field(8);
    return a;
}

std::string ApplySnapAnswer(std::string_view text, ISnapSheet& sheet) {
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        SnapAnswer a;
        try {
            a = ReadSnapAnswerLine(lines[i]);
        } catch (const VbError& e) {
            // The line number reported counts from 1.
            return FileProblemMessage(e.number(), ErrorDescription(e.number()) + " in " +
                                                      kSnapAnswerFile + ", line " +
                                                      std::to_string(i + 1) + ": " + lines[i]);
        }
        // The break stops at the first matching row, so a code listed twice on the sheet fills
        // only its upper row.
        for (int r = 1; r <= sheet.RowCount(); ++r) {
            const std::string code = UCase(Trim(sheet.Text(r, snapcol::Code)));
            if (code.empty() || code != a.code) continue;
            sheet.SetText(r, snapcol::Latest, a.latest);
            sheet.SetText(r, snapcol::LastTrade, a.lastTrade);
            sheet.SetText(r, snapcol::Previous, a.previous);
            sheet.SetText(r, snapcol::Move, a.move);
            // Any move that is not down, including an empty one, resets the colour to black. This
            // clears a red colour left by an earlier fetch.
            sheet.SetMoveColour(r, a.moveDown ? kSnapMoveDownColour : RGB(0, 0, 0));
            sheet.SetText(r, snapcol::Bid, a.bid);
            sheet.SetText(r, snapcol::Ask, a.ask);
            sheet.SetText(r, snapcol::Volume, a.volume);
            break;
        }
    }
    return {};
}

std::string SnapCounterLine(std::string_view ymd, int count) {
    // The count goes through Str of a float, which puts a blank before a positive number.
    return ShortDmy(ymd) + "," + Str(static_cast<float>(count));
}

SnapCounter ReadSnapCounter(const FileSystem& fs, const std::string& downloadSystem,
                            const IClock& clock) {
    SnapCounter c;
    // The date is set before any file check, so each early return still carries today with a count
    // of 0.
    c.dateYmd = clock.TodayYmd();
    const std::string path = downloadSystem + kSnapCounterFile;
    try {
        // A blank folder is rejected first, so the path is never just the bare file name.
        if (Trim(downloadSystem).empty() || !fs.FileExists(path)) return c;
        const std::vector<std::string> lines = SplitLines(fs.ReadAll(path));
        if (lines.empty()) return c;
        const std::vector<std::string> f = Split(lines[0], ',');
        // The date as a date: day, month and year read as numbers.
        const std::vector<std::string> dmy = Split(Trim(f[0]), '/');
        if (dmy.size() != 3 || f.size() < 2) return c;
        // The date is rebuilt from numbers so that "05/03/2004" compares equal to "5/3/04". The
        // year 2004 becomes 4 + 100 = 104, whose last two characters are "04".
        const std::string read = std::to_string(CLng(Val(dmy[0]))) + "/" +
                                 std::to_string(CLng(Val(dmy[1]))) + "/" +
                                 std::to_string(CLng(Val(dmy[2])) % 100 + 100).substr(1);
        // A negative stored count is clamped to 0.
        if (read == ShortDmy(c.dateYmd)) c.count = static_cast<int>(std::max(0.0, Val(f[1])));
    } catch (const VbError&) {
        // an unreadable counter counts from 0
    }
    return c;
}

std::string SnapOpeningCaption(int count) {
    return "Current Equity Snapshot                  Times accessed today = " +
           std::to_string(count);
}

std::string SnapFetchedCaption(int count) {
    return "Current Equity Snapshot       Times accessed today = " + std::to_string(count);
}

bool FetchSnapshotPrices(Context& ctx, ISnapSheet& sheet, const IClock& clock, SnapFetch& fetch) {
    const std::string& folder = ctx.shell.DownloadSystemFolder;
    std::vector<std::string> request;
    // The request is built from the rows before the folder is checked.
    for (int r = 1; r <= sheet.RowCount(); ++r) {
        const std::string code = Trim(CleanSnapField(sheet.Text(r, snapcol::Code)));
        const std::string type = Trim(CleanSnapField(sheet.Text(r, snapcol::Tag)));
        if (!code.empty() && !type.empty()) request.push_back(code + "," + type);
    }
    if (Trim(folder).empty() || !ctx.fs().FolderExists(folder)) {
        ctx.messages().MsgBox("Cannot start " + std::string(kSnapProgram) +
                                  ": the download System folder " + Trim(folder) + " is not found",
                              mb::OKOnly + mb::Exclamation, std::string("Current Snapshot"));
        return false;
    }
    const std::string answerPath = folder + kSnapAnswerFile;
    try {
        // The request file is written before the empty check, so even an empty list overwrites the
        // previous request.
        WriteTextLines(ctx.fs(), folder + kSnapRequestFile, request);
        if (request.empty()) {
            ctx.messages().MsgBox("Cannot proceed - no stocks listed", mb::OKOnly,
                                  std::string("Current Snapshot"));
            return false;
        }
        // Removing an old answer first means that an answer file found after the run can only have
        // come from this run.
        if (ctx.fs().FileExists(answerPath)) ctx.fs().Remove(answerPath);
        WriteTextLines(ctx.fs(), folder + kSnapCommandFile, {"@", "ASX"});
    } catch (const VbError& e) {
        ctx.messages().MsgBox(FileProblemMessage(e.number(), ErrorDescription(e.number())),
                              mb::OKOnly, std::string("Error"));
        return false;
    }

    // The program is run with the download System folder as its place, and this call waits for it
    // to finish.
    RunAndWait(ctx, folder, kSnapProgram);

    const std::string today = clock.TodayYmd();
    const std::string hms = clock.TimeHms();
    int hour = 0, minute = 0;
    // The results are ignored. A time that is not digit pairs leaves 0:00, which shows as "12:00
    // AM".
    TwoDigits(std::string_view(hms).substr(0, 2), hour);
    TwoDigits(std::string_view(hms).substr(2, 2), minute);
    // `today` is read as YYYYMMDD: "20040314" with time "143000" gives "14-Mar-04 at 2:30 PM".
    // Taking the day through stoi drops a leading zero, so day 05 shows as 5.
    fetch.fetchStamp = std::to_string(std::stoi(today.substr(6, 2))) + "-" +
                       MonthAbbrev(std::stoi(today.substr(4, 2))) + "-" + today.substr(2, 2) +
                       " at " + AmPm(hour, minute);
    // With no answer file, nothing is counted, and the caption and counter keep their earlier
    // values.
    if (!ctx.fs().FileExists(answerPath)) return false;

    std::string problem;
    try {
        problem = ApplySnapAnswer(ctx.fs().ReadAll(answerPath), sheet);
    } catch (const VbError& e) {
        problem = FileProblemMessage(e.number(), ErrorDescription(e.number()));
    }
    fetch.caption = "Current Equity Snapshot   " + fetch.fetchStamp;
    if (!problem.empty()) {
        // The busy state is cleared before the message box so the box is not shown under a busy
        // cursor.
        ctx.busy().SetBusy(false);
        ctx.messages().MsgBox(problem, mb::OKOnly, std::string("Error"));
    }

    // A count kept from another day starts again.
    if (fetch.counter.dateYmd != today) fetch.counter = {today, 0};
    // A fetch is counted even when reading the answer reported a problem, because an answer file
    // was present.
    ++fetch.counter.count;
    try {
        WriteTextLines(ctx.fs(), folder + kSnapCounterFile,
                       {SnapCounterLine(today, fetch.counter.count)});
    } catch (const VbError&) {
        // the count is only shown: a counter that cannot be written is passed over
    }
    fetch.caption = SnapFetchedCaption(fetch.counter.count);
    return true;
}

}  // namespace vorn
