/*
 * Runs the keyboard data-entry window for price files. Open, the code search and the Up/Down steps
 * load a name record and show that security's last price record. EntryKey fills in and checks each
 * box as Enter is pressed. Save checks the values by record type, appends a record dated later
 * than the file's last, then shows the next security or this one again. The window state lives in
 * public fields (Box, Previous, Focus, BoxEnabled), and the security in ctx_.data; shown_ and
 * previousYmd_ link these steps.
 */
#include "pricedata/DataEntry.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "common/Context.h"
#include "common/ErrorMessages.h"
#include "common/Utilities.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TypedDate.h"

namespace vorn {

namespace {

const char* const kTitle = "Data Entry";
const char* const kADTitle = "Advance/Decline Edit";
const char* const kDateTitle = "Incorrect Date Format ";

// EntryControl values double as indexes into Box and BoxEnabled, and FocusNext casts indexes back,
// so their order is the tab order.
int Index(EntryControl c) {
    return static_cast<int>(c);
}

bool EmptyOrZero(const std::string& text) {
    const std::string t = Trim(text);
    // A lone 0 counts as empty, so "0" and "  " both take the default paths in EntryKey; "0.0"
    // does not.
    return t.empty() || t == "0";
}

// A price typed into a box as a single; too large for one is an overflow.
float BoxPrice(const std::string& text) {
    const double v = Val(text);
    // Checked on the double before narrowing, because converting an out-of-range double to float
    // is undefined; 1e39 throws Overflow, which Save reports as a problem with the data.
    if (std::fabs(v) > FLT_MAX) throw VbError(err::Overflow);
    return static_cast<float>(v);
}

}  // namespace

RecTypeLayout RecTypeLayoutOf(int recType) {
    RecTypeLayout l;
    switch (RecordTypeOf(recType)) {
        case RecordType::CloseAndVolume:
            l.enabled = {true, false, false, false, true, true};
            l.first = EntryControl::Close;
            break;
        case RecordType::CloseOnly:
            l.enabled = {true, false, false, false, true, false};
            l.first = EntryControl::Close;
            break;
        case RecordType::AdvanceDecline:
            // Advance/decline records use High, Low and Close for rises, falls and the cumulative
            // total, and entry starts at High.
            l.enabled = {true, false, true, true, true, true};
            l.high = "Rises";
            l.low = "Falls";
            l.close = "Cum.Total";
            l.first = EntryControl::High;
            break;
        case RecordType::Share:
        case RecordType::Index:
            l.first = EntryControl::Open;
            break;
        default:
            break;
    }
    return l;
}

std::string NextEntryDate(std::string_view yyyymmdd) {
    const std::int32_t day = DaySerialOf(yyyymmdd);
    // Skips weekends: a Friday gives Monday (day+1 is Saturday, so day+3), and a Saturday gives
    // Monday too (day+1 is Sunday, so day+2).
    switch (WeekdayOf(YmdOf(day + 1))) {
        case 1:  // Sunday
            return YmdOf(day + 2);
        case 7:  // Saturday
            return YmdOf(day + 3);
        default:
            return YmdOf(day + 1);
    }
}

int KeyboardEntry::RecType() const {
    return ctx_.data.NameRec.RecType;
}

double KeyboardEntry::ExpectedTotal() const {
    // The total that the Close box must hold: a previous total of 1200 with Rises 300 and Falls
    // 100 gives 1400.
    return double(PrevTotal) + Val(Box[Index(EntryControl::High)]) -
           Val(Box[Index(EntryControl::Low)]);
}

// ---- opening and showing a security -----------------------------------------

void KeyboardEntry::Open() {
    auto& s = ctx_.shell;
    s.HelpContext = std::to_string(kDataEntryHelpTopic);
    // The directory change is offered only for the whole-market service.
    ChangeDirectoryVisible = s.Service() == DataService::WholeMarket;
    BusyGuard busy(ctx_.busy());
    FolderText = Trim(s.ChtData);
    EntryRecNo = 1;
    // A missing name file holds no records; showing it creates nothing.
    ctx_.data.NameCount = NameRecordCount(ctx_.fs(), NameFilePath(s.ChtData));
    // Record 1 is shown first; an empty or unreadable name file gives only the message and leaves
    // the boxes as they were.
    if (ctx_.data.NameCount == 0 || !ReadNameRecord(1)) {
        ctx_.messages().MsgBox("No Records in Name File", mb::OKOnly, std::string(kTitle));
    } else {
        // Passing false keeps ShowSecurity from moving the focus, which is set to Date below.
        ShowSecurity(false);
        EmptyDataBoxes();
    }
    Focus = EntryControl::Date;
}

bool KeyboardEntry::ReadNameRecord(std::int32_t n) {
    return vorn::ReadNameRecord(ctx_.fs(), NameFilePath(ctx_.shell.ChtData), n, ctx_.data.NameRec);
}

void KeyboardEntry::SetRecTypeLabels(int recType) {
    const RecTypeLayout l = RecTypeLayoutOf(recType);
    BoxEnabled = l.enabled;
    HighCaption = l.high;
    LowCaption = l.low;
    CloseCaption = l.close;
}

void KeyboardEntry::FocusFirstDataBox() {
    const EntryControl first = RecTypeLayoutOf(RecType()).first;
    if (first != EntryControl::None) Focus = first;
}

void KeyboardEntry::ShowSecurity(bool moveFocus) {
    auto& d = ctx_.data;
    Code = d.NameRec.Code;
    Name = d.NameRec.Name;
    // A code that cannot be a file name has no price file ("").
    d.DataFile = PriceFilePath(ctx_.shell.ChtData, d.NameRec.Code);
    shown_ = true;
    PriceCount = PriceRecordCount(ctx_.fs(), d.DataFile);
    const int type = RecType();
    // Cleared first, so a security with no readable last record suggests no next date.
    previousYmd_.clear();

    // The last record, number PriceCount, fills the Previous column and, for advance/decline, the
    // running total.
    if (PriceCount >= 1 && ReadPriceRecord(ctx_.fs(), d.DataFile, PriceCount, d.PriceRec)) {
        const PriceRecord& r = d.PriceRec;
        if (IsValidYmd(r.Date)) {
            previousYmd_ = Trim(r.Date);
            Previous[0] = ShortDmy(r.Date);
        } else {
            Previous[0] = r.Date;  // a damaged date is shown as stored
        }
        SetRecTypeLabels(type);
        RecTypeText = "Rec.Tp  " + std::to_string(type);
        Previous[1] = CStr(r.Open);
        Previous[2] = CStr(r.High);
        Previous[3] = CStr(r.Low);
        Previous[4] = CStr(r.Close);
        // PrevTotal is kept only for advance/decline records, whose Close is the cumulative total.
        if (RecordTypeOf(type) == RecordType::AdvanceDecline) PrevTotal = CLng(r.Close);
        Previous[5] = CStr(r.Volume);
        // Without moveFocus, the date and focus are left to the caller.
        if (!moveFocus) return;
        if (AutoDateAdvance) {
            ShowNextDate();
            FocusFirstDataBox();
        } else {
            Focus = EntryControl::Date;
        }
        return;
    }

    // No usable last record: the Previous column is blanked, but the captions still follow the
    // record type.
    ctx_.messages().MsgBox("No previous data for " + d.NameRec.Code, mb::OKOnly,
                           std::string(kTitle));
    Previous = {};
    RecTypeText = "Rec.Tp  " + std::to_string(type);
    SetRecTypeLabels(type);
}

void KeyboardEntry::ShowNextDate() {
    if (previousYmd_.empty()) return;
    // The next weekday after the last stored date; with no stored date the box is left alone.
    Box[Index(EntryControl::Date)] = ShortDmy(NextEntryDate(previousYmd_));
}

void KeyboardEntry::EmptyDataBoxes() {
    // The Date box is skipped, so a date that was typed or suggested survives.
    for (int i = Index(EntryControl::Open); i <= Index(EntryControl::Volume); ++i) Box[i].clear();
}

void KeyboardEntry::FocusNext(EntryControl from) {
    // Tab order, skipping disabled boxes (the buttons and the code box are
    // always enabled).
    int i = Index(from) + 1;
    while (i < kEntryBoxes && !BoxEnabled[i]) ++i;
    Focus = static_cast<EntryControl>(i);
}

// ---- finding a security -----------------------------------------------------

void KeyboardEntry::CodeSearch() {
    auto& d = ctx_.data;
    // Codes are stored padded to six characters, so the typed code is trimmed, padded and
    // upper-cased before the exact compare; " abc" becomes "ABC   ".
    const std::string wanted = UCase(PadField(Trim(Code), 6));
    const std::vector<NameRecord> names = ReadNameFile(ctx_.fs(), NameFilePath(ctx_.shell.ChtData));
    d.NameCount = static_cast<std::int16_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].Code != wanted) continue;
        EntryRecNo = static_cast<std::int32_t>(i + 1);
        d.NameRec = names[i];
        ShowSecurity(true);
        EmptyDataBoxes();
        return;
    }
    // Not found: the position goes past the last record, so StepDown wraps to record 1 and StepUp
    // to the last. Clearing shown_ makes Save refuse.
    EntryRecNo = d.NameCount + 1;
    shown_ = false;
    ctx_.messages().MsgBox(Trim(wanted) + " File not found", mb::OKOnly, std::string(kTitle));
}

void KeyboardEntry::Step(int by) {
    auto& d = ctx_.data;
    // Counted afresh on each step, since the name file is read from disk each time.
    d.NameCount = NameRecordCount(ctx_.fs(), NameFilePath(ctx_.shell.ChtData));
    if (d.NameCount == 0) return;
    EntryRecNo += by;
    // Wraps round: with 5 records, Up from 1 gives 5 and Down from 5 gives 1.
    if (EntryRecNo < 1) EntryRecNo = d.NameCount;
    if (EntryRecNo > d.NameCount) EntryRecNo = 1;
    if (ReadNameRecord(EntryRecNo)) ShowSecurity(true);
}

void KeyboardEntry::StepUp() {
    Step(-1);
}

void KeyboardEntry::StepDown() {
    Step(1);
}

// ---- the entry boxes --------------------------------------------------------

void KeyboardEntry::DateCheck() {
    std::string& text = Box[Index(EntryControl::Date)];
    int separators = 0;
    for (char c : text)
        if (c == '/' || c == '-') ++separators;
    // Only the count of separators is checked here: 2/10/93 is reformatted, while 2/10 gets the
    // message and keeps the focus.
    if (separators == 2) {
        // Text that is no date stays as typed; Save refuses it.
        if (const std::string ymd = TypedDateYmd(text); !ymd.empty()) text = ShortDmy(ymd);
        FocusNext(EntryControl::Date);
        return;
    }
    ctx_.messages().MsgBox(Trim(text).empty()
                               ? " Date must be entered"
                               : " Use  /   or  -  to separate day/month/year\n eg.  2/10/93",
                           mb::OKOnly, std::string(kDateTitle));
}

void KeyboardEntry::EntryKey(EntryControl box) {
    const bool ad = RecordTypeOf(RecType()) == RecordType::AdvanceDecline;
    // Copied before any box changes; this is the last stored close shown in the Previous column.
    const std::string prevClose = Previous[4];
    std::string& open = Box[Index(EntryControl::Open)];
    std::string& high = Box[Index(EntryControl::High)];
    std::string& low = Box[Index(EntryControl::Low)];
    std::string& close = Box[Index(EntryControl::Close)];
    std::string& volume = Box[Index(EntryControl::Volume)];
    auto totalText = [this] { return CStrDouble(ExpectedTotal()); };

    switch (box) {
        case EntryControl::Open:
            if (EmptyOrZero(open)) {
                // An empty or 0 Open copies the previous close into all four prices and jumps to
                // Volume.
                open = high = low = close = prevClose;
                Focus = EntryControl::Volume;
            } else if (IsNumber(ctx_, open)) {
                FocusNext(box);
            }
            return;
        case EntryControl::High:
            if (EmptyOrZero(high)) {
                // For other record types, an empty High copies Open (or the previous close when
                // Open is empty too) into High, Low and Close.
                if (!ad) {
                    if (EmptyOrZero(open))
                        open = high = low = close = prevClose;
                    else
                        high = low = close = open;
                    Focus = EntryControl::Volume;
                    return;
                }
                // Empty rises count as 0, so the total can still be worked out.
                high = "0";
            }
            if (IsNumber(ctx_, high)) {
                // Close is refilled with the expected total each time rises or falls are
                // confirmed.
                if (ad) close = totalText();
                FocusNext(box);
            }
            return;
        case EntryControl::Low:
            if (ad && Trim(low).empty()) low = "0";
            if (IsNumber(ctx_, low)) {
                if (ad) {
                    close = totalText();
                    Focus = EntryControl::Volume;
                } else {
                    Focus = EntryControl::Close;
                }
            }
            return;
        case EntryControl::Close:
            // Only price records take the previous close for an empty Close; an empty
            // advance/decline Close becomes 0 and must then match the total.
            if (!ad && Trim(close).empty()) close = prevClose;
            if (Trim(close).empty()) close = "0";
            if (IsNumber(ctx_, close)) {
                // An exact compare: with an expected 1400, typing 1400 passes and 1399 keeps the
                // focus in Close.
                if (ad && ExpectedTotal() != Val(close)) {
                    ctx_.messages().Beep();
                    ctx_.messages().MsgBox(
                        "Cumulative total must equal\nPrevious total + Rises - Falls", mb::OKOnly,
                        std::string(kADTitle));
                    return;
                }
                FocusNext(box);
            }
            return;
        case EntryControl::Volume:
            if (Trim(volume).empty()) volume = "0";
            // Enter in Volume moves the focus to the Save button.
            if (IsNumber(ctx_, volume)) Focus = EntryControl::Save;
            return;
        default:
            return;
    }
}

void KeyboardEntry::SetAdvanceAfterSave(bool ticked) {
    AdvanceAfterSave = ticked;
    // Moving to the next security after a save and advancing the date exclude each other.
    // Unticking this one re-enables and ticks the date option; ticking it unticks and disables the
    // date option.
    if (!ticked) {
        AutoDateEnabled = true;
        AutoDateAdvance = true;
        SetAutoDateAdvance(true);
    } else {
        AutoDateAdvance = false;
        AutoDateEnabled = false;
        Focus = EntryControl::Date;
    }
}

void KeyboardEntry::SetAutoDateAdvance(bool ticked) {
    AutoDateAdvance = ticked;
    if (ticked) {
        ShowNextDate();
        FocusFirstDataBox();
    } else {
        Focus = EntryControl::Date;
    }
}

void KeyboardEntry::Reset() {
    EmptyDataBoxes();
    FocusFirstDataBox();
}

// ---- Save -------------------------------------------------------------------

bool KeyboardEntry::CheckByType() {
    const auto& b = Box;
    // Each refusal beeps, shows its message and gives false, so Save stops before writing.
    auto refuse = [this](const char* text, const char* title) {
        ctx_.messages().Beep();
        ctx_.messages().MsgBox(text, mb::OKOnly, std::string(title));
        return false;
    };
    switch (RecordTypeOf(RecType())) {
        case RecordType::CloseAndVolume:
        case RecordType::CloseOnly:
            if (EmptyOrZero(b[Index(EntryControl::Close)]))
                return refuse(" Close should not be 0\nUse previous close ", kTitle);
            return true;
        case RecordType::AdvanceDecline:
            if (ExpectedTotal() != Val(b[Index(EntryControl::Close)]))
                return refuse("Cumulative total must equal\nPrevious total + Rises - Falls",
                              kADTitle);
            return true;
        case RecordType::Share:
        case RecordType::Index:
            // Share and index records need all four prices to be non-zero.
            for (EntryControl c :
                 {EntryControl::Open, EntryControl::High, EntryControl::Low, EntryControl::Close})
                if (Val(b[Index(c)]) == 0)
                    return refuse("Data should not be 0\nUse previous close ", kTitle);
            return true;
        default:
            return true;
    }
}

bool KeyboardEntry::SaveRecord() {
    auto& d = ctx_.data;
    // No security shown (a failed code search): no price file to write to.
    if (!shown_ || d.DataFile.empty()) throw VbError(err::BadFileNameOrNumber);

    // An empty result means the text is not a date, including text that DateCheck let through.
    const std::string ymd = TypedDateYmd(Box[Index(EntryControl::Date)]);
    if (ymd.empty()) {
        ctx_.messages().MsgBox("Date must be entered as d/m/yy eg. 9/4/95 or 29/9/95", mb::OKOnly,
                               std::string(kDateTitle));
        Focus = EntryControl::Date;
        return false;
    }

    // The record: boxes a record type leaves disabled are stored as 0.
    const RecTypeLayout layout = RecTypeLayoutOf(RecType());
    auto value = [&](EntryControl c) {
        return layout.enabled[Index(c)] ? Box[Index(c)] : std::string();
    };
    PriceRecord r;
    r.Date = ymd;
    r.Open = BoxPrice(value(EntryControl::Open));
    r.High = BoxPrice(value(EntryControl::High));
    r.Low = BoxPrice(value(EntryControl::Low));
    r.Close = BoxPrice(value(EntryControl::Close));
    // Volume goes through CLng, while the prices go through BoxPrice.
    r.Volume = CLng(Val(value(EntryControl::Volume)));
    r.AdjFactor = 0;

    // Appended after the last record, which must be an earlier day: the file
    // stays in date order.
    for (;;) {
        // The whole check-and-append is retried after disk-not-ready when the user picks OK, so
        // the count and the last date are read again.
        try {
            const std::int16_t count = PriceRecordCount(ctx_.fs(), d.DataFile);
            PriceRecord last;
            if (count > 0 && ReadPriceRecord(ctx_.fs(), d.DataFile, count, last) &&
                Val(last.Date) >= Val(r.Date)) {
                ctx_.messages().MsgBox(
                    "The date must be later than the last date held, " + ShortDmy(last.Date),
                    mb::OKOnly, std::string(kTitle));
                Focus = EntryControl::Date;
                return false;
            }
            // The new record number is count + 1, widened first so the sum cannot overflow 16 bits
            // before CheckRecordCount sees it.
            const std::int16_t n = CheckRecordCount(std::int64_t{count} + 1);
            // PriceRec is set before the write, so it holds the new record even if the write
            // throws.
            d.PriceRec = r;
            WritePriceRecord(ctx_.fs(), d.DataFile, n, r);
            return true;
        } catch (const VbError& e) {
            // Any other error goes on to Save, which reports it through ReportSaveError.
            if (e.number() != err::DiskNotReady) throw;
            const std::string text(kDiskNotReadyText);
            if (ctx_.messages().MsgBox(text, mb::OKCancel, std::string(kTitle)) == mb::OK) continue;
            // Cancel shows the message once more, with OK only, and gives up without saving.
            ctx_.messages().MsgBox(text, mb::OKOnly, std::string(kTitle));
            return false;
        }
    }
}

void KeyboardEntry::Save() {
    try {
        if (!CheckByType()) return;
        if (!SaveRecord()) return;
        // After a save, either the next security is shown with its code box selected, or this one
        // is shown again so that Previous holds the new record.
        if (AdvanceAfterSave) {
            // At the last record this wraps to the first.
            StepDown();
            Focus = EntryControl::Code;
            SelectCode = true;
        } else {
            ShowSecurity(true);
        }
        EmptyDataBoxes();
    } catch (const VbError& e) {
        ReportSaveError(e.number(), e.description());
    }
}

void KeyboardEntry::ReportSaveError(int number, const std::string& description) {
    // Overflow, which BoxPrice throws for a price too large, and invalid procedure call both get
    // the message about the data entered; other errors are described against the price file.
    const std::string text = number == err::InvalidProcedureCall || number == err::Overflow
                                 ? std::string("There is a problem with the data entered ")
                                 : ErrorMessageFor(number, ctx_.data.DataFile, description);
    ctx_.messages().MsgBox(text, mb::OKOnly, std::string(kTitle));
}

}  // namespace vorn
