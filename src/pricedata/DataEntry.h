#pragma once
// Keyboard data entry ("Data Entry - Keyboard"): the user types one trading
// day at a time and each day is appended to the security's price file, either
// one day for security after security of the name file ("Advance after
// Save") or day after day for one security ("Auto Date Advance").
//
// KeyboardEntry holds what the window shows and runs its events without a
// toolkit: the window copies its boxes in before an event and shows the
// state again after it. No file stays open between events; a missing name
// file or price file is not created by showing it (the first Save creates
// the price file).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

struct Context;

inline constexpr int kDataEntryHelpTopic = 305;

// The window's controls in tab order; the first six are the entry boxes
// (Text1 to Text6) and index KeyboardEntry::Box.
enum class EntryControl {
    Date,
    Open,
    High,
    Low,
    Close,
    Volume,
    Save,
    Reset,
    Quit,
    Code,
    Advance,
    AutoDate,
    None
};
inline constexpr int kEntryBoxes = 6;

// What a record type allows: the boxes that can be filled (the date box
// always), the captions of the high, low and close boxes, and the first data
// box (None: the focus is not moved).
struct RecTypeLayout {
    std::array<bool, kEntryBoxes> enabled{true, true, true, true, true, true};
    const char* high = "High";
    const char* low = "Low";
    const char* close = "Close";
    EntryControl first = EntryControl::None;
};
RecTypeLayout RecTypeLayoutOf(int recType);

// The day offered after a stored day: the next weekday (Friday and Saturday
// give the Monday after). Public holidays are not skipped.
std::string NextEntryDate(std::string_view yyyymmdd);

class KeyboardEntry {
public:
    explicit KeyboardEntry(Context& ctx) : ctx_(ctx) {}

    // ---- what the window shows ------------------------------------------
    std::string Code;                          // Text7, at most 6 characters
    std::string Name;                          // Text8
    std::array<std::string, kEntryBoxes> Box;  // Text1 to Text6
    std::array<bool, kEntryBoxes> BoxEnabled{true, true, true, true, true, true};
    std::string HighCaption = "High", LowCaption = "Low", CloseCaption = "Close";
    std::array<std::string, kEntryBoxes> Previous;  // Label8 to Label13
    std::string RecTypeText;                        // Label17
    std::string FolderText;                         // Label18
    bool AdvanceAfterSave = true;                   // Check1
    bool AutoDateAdvance = false;                   // Check2
    bool AutoDateEnabled = false;
    bool ChangeDirectoryVisible = false;  // Command4
    // Where the focus goes after the event (None: it stays), and whether the
    // code box's text is selected.
    EntryControl Focus = EntryControl::None;
    bool SelectCode = false;

    // ---- state ----------------------------------------------------------
    std::int32_t EntryRecNo = 1;  // name record shown
    // The last close of an advance/decline series, rounded to a whole number
    // (held in 32 bits: a long series passes 32,767).
    std::int32_t PrevTotal = 0;
    std::int16_t PriceCount = 0;  // records of the shown price file

    // ---- events ---------------------------------------------------------
    // The opening: the first security of the name file of ChtData.
    void Open();
    // Enter in the code box: the code looked up from record 1.
    void CodeSearch();
    // The arrows: the previous or next name record, wrapping round.
    void StepUp();
    void StepDown();
    // Enter in the date box.
    void DateCheck();
    // Enter in one of the data boxes (Open to Volume).
    void EntryKey(EntryControl box);
    // The check boxes, after their value changed to `ticked`: "Advance after
    // Save" (Check1; off turns "Auto Date Advance" on) and "Auto Date
    // Advance" (Check2).
    void SetAdvanceAfterSave(bool ticked);
    void SetAutoDateAdvance(bool ticked);
    // "Save": checks the boxes and appends the day; failures are reported.
    void Save();
    // "Reset": empties the data boxes.
    void Reset();

    // The total a type-3 day must show: PrevTotal + rises - falls.
    double ExpectedTotal() const;
    // The record type of the security shown.
    int RecType() const;

private:
    void ShowSecurity(bool moveFocus);
    void SetRecTypeLabels(int recType);
    void FocusFirstDataBox();
    void ShowNextDate();
    void EmptyDataBoxes();
    void FocusNext(EntryControl from);
    bool ReadNameRecord(std::int32_t n);
    void Step(int by);
    bool CheckByType();
    bool SaveRecord();
    void ReportSaveError(int number, const std::string& description);

    Context& ctx_;
    bool shown_ = false;       // a security is shown (its price file is "open")
    std::string previousYmd_;  // date of the last record shown, "" when none
};

}  // namespace vorn
