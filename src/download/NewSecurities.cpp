/*
 * Writes what an update adds beyond the downloaded lines: name records of new securities, and
 * no-trade days. AddNoTradeRecords reads the folder's name file whole and walks its records in
 * order, moving the status progress bar. For each untraded share whose price file ends before the
 * merged day, it appends one record that repeats the last close. In the options folder, each
 * option is first checked by OptionMark, which reads the expiry back from details in the form
 * OptionDetails builds; a marked option gets no no-trade day. A failed write puts the path in the
 * counts and the pass goes on.
 */
#include "download/NewSecurities.h"

#include <cctype>
#include <cstring>

#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "download/UpdateStatus.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

// "ABCW12" with the flag gives 84; a five-character code or a cleared flag gives 1 before the
// fourth character is looked at.
std::int16_t NewSecurityCategory(std::string_view code, bool byFourthCharacter) {
    if (!byFourthCharacter || code.size() != 6) return 1;
    switch (std::toupper(static_cast<unsigned char>(code[3]))) {
        case 'E':
            return 86;
        case 'I':
            return 87;
        case 'W':
            return 84;
        default:
            return 88;
    }
}

// The sum is taken in 64 bits before it is narrowed back to a day number for YmdOf.
std::string OptionDetails(std::string_view ymd, std::int32_t days, std::string_view optType) {
    const std::string expiry =
        YmdOf(static_cast<std::int32_t>(std::int64_t{DaySerialOf(ymd)} + days));
    return "0" + Trim(optType) + ShortDmy(expiry);
}

// Fields not set here keep what a default NameRecord holds; the letter is upper-cased, and code
// and details go through PadField to 6 and 15 characters.
NameRecord NewSecurityRecord(const std::string& code, RecordType recType, std::int16_t category,
                             char letter, const std::string& details) {
    NameRecord r;
    r.Code = PadField(code, 6);
    r.SetType(recType);
    r.Category = category;
    r.Id = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    r.Details = PadField(details, 15);
    return r;
}

// Each part must be one to four digits. The year part's length before trimming decides how it is
// read: up to two characters go through FullYearOf, longer ones are taken as written, and a year
// below 100 is refused. "29/2/1999" fails on DaysInMonth.
bool DayOfDMY(std::string_view dmy, int thisYear, std::int32_t& day) {
    const auto parts = Split(Trim(dmy), '/');
    if (parts.size() != 3) return false;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        const std::string p = Trim(parts[i]);
        if (p.empty() || p.size() > 4) return false;
        for (unsigned char c : p)
            if (!std::isdigit(c)) return false;
        v[i] = std::stoi(p);
    }
    const int year = parts[2].size() <= 2 ? FullYearOf(v[2], thisYear) : v[2];
    if (v[1] < 1 || v[1] > 12 || v[0] < 1 || v[0] > DaysInMonth(year, v[1]) || year < 100)
        return false;
    day = DaySerial(year, v[1], v[0]);
    return true;
}

namespace {

// The mark an option's record gets, or "" when it is live: its expiry
// follows the first "P" (else the first "C") of its details.
std::string OptionMark(const std::string& details, std::int32_t dlDay, bool dlDayKnown,
                       int thisYear) {
    static const std::string kIncomplete = "DETAILS INCOMPLETE - CHECK";
    // "P" is looked for before "C", and the date is read from the character after it to the end,
    // since OptionDetails puts the type letter just before the expiry.
    std::size_t at = details.find('P');
    if (at == std::string::npos) at = details.find('C');
    if (at == std::string::npos) return kIncomplete;
    std::int32_t expiry = 0;
    if (!DayOfDMY(details.substr(at + 1), thisYear, expiry)) return kIncomplete;
    // An expiry on the download day counts: expiry 15/10/98 with dlDate 15/10/98 gives 0, below 1,
    // so the option is expired. When dlDate is unreadable, only the incomplete mark can be given.
    if (dlDayKnown && expiry - dlDay < 1) return "**EXPIRED**";
    return "";
}

}  // namespace

NoTradeCounts AddNoTradeRecords(const FileSystem& fs, IUpdateStatus& status,
                                const std::string& folder, bool options, const std::string& lastLineDate,
                                const std::string& dlDate,
                                const std::unordered_set<std::string>& traded, int thisYear) {
    NoTradeCounts counts;
    status.Show(StatusLine::File, "");
    status.Show(StatusLine::Step, " Checking stocks not traded");
    status.Show(StatusLine::Stage, "Checking no-trades");
    const std::string namePath = NameFilePath(folder);
    const std::string names = ReadFileOrEmpty(fs, namePath, kNameRecordLength);
    // Integer division, so a short last record is left out; with no records the loop does not run.
    const std::int32_t count = static_cast<std::int32_t>(names.size() / kNameRecordLength);
    status.SetProgressRange(1, count);
    // Val of the yyyymmdd text, compared as a number with each last stored date.
    const double day = Val(lastLineDate);
    std::int32_t dlDay = 0;
    const bool dlDayKnown = DayOfDMY(dlDate, thisYear, dlDay);

    for (std::int32_t n = 1; n <= count; ++n) {
        status.SetProgress(n);
        const char* p = names.data() + std::size_t(n - 1) * kNameRecordLength;
        // Categories above 89 are skipped before either step.
        if (rec::GetI16(p, namefield::Category) > 89) continue;
        if (options) {
            const std::string mark =
                OptionMark(Trim(rec::GetText(p, namefield::Details, namefield::DetailsWidth)), dlDay, dlDayKnown, thisYear);
            if (!mark.empty()) {
                char changed[kNameRecordLength];
                std::memcpy(changed, p, kNameRecordLength);
                rec::PutText(changed, namefield::Name, namefield::NameWidth, mark);
                // Only a record the mark actually changes is written and counted, so an option
                // already marked is not rewritten on the next run. The continue below skips the
                // share step even when the write failed.
                if (std::memcmp(changed, p, kNameRecordLength) != 0) {
                    try {
                        WriteRecordBytes(fs, namePath, kNameRecordLength, n, changed);
                        ++counts.marked;
                    } catch (const VbError&) {
                        counts.failed.push_back(namePath);
                    }
                }
                continue;
            }
        }
        if (RecordTypeAt(p) != RecordType::Share) continue;
        const std::string code = Trim(rec::GetText(p, namefield::Code, namefield::CodeWidth));
        // Codes are matched upper-cased, so the case in the name file does not matter.
        if (code.empty() || traded.count(UCase(code))) continue;
        const std::string path = PriceFilePath(folder, code);
        if (path.empty()) {
            ++counts.unusable;
            continue;
        }
        try {
            // Opening creates the missing file of a name record, empty.
            RecordFile file(fs, path, kPriceRecordLength, RecordFile::Mode::ReadWriteCreate);
            const std::int32_t recs = file.OpenedCount();
            // An empty price file, including one just created by the open, gets no no-trade day,
            // since there is no close to repeat.
            if (recs == 0) continue;
            char last[kPriceRecordLength];
            file.Read(recs, last);
            // A share whose last stored day is the merged day or later is left alone, so running
            // the pass twice adds no second day.
            if (day <= Val(std::string_view(last + pricefield::Date, pricefield::DateWidth)))
                continue;
            status.Show(StatusLine::File, " Checking " + code);
            const float close = rec::GetF32(last, pricefield::Close);
            PriceRecord r;
            // Open, high, low and close all take the last close; the other fields keep what a new
            // PriceRecord holds.
            r.Date = lastLineDate;
            r.Open = r.High = r.Low = r.Close = close;
            char buf[kPriceRecordLength];
            EncodePriceRecord(r, buf);
            CheckRecordCount(std::int64_t{recs} + 1);
            file.Write(recs + 1, buf);
            file.Close();
            ++counts.written;
        } catch (const VbError&) {
            // The failing price file is recorded and the pass moves on to the next record.
            counts.failed.push_back(path);
        }
    }
    return counts;
}

}  // namespace vorn
