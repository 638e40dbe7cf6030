#pragma once
// The manual adjustment: the security chosen in the adjustment window, the
// terms the kind windows take, the record chosen in the picker, and the
// steps that apply or remove an adjustment. One state is shared by the
// adjustment window, its kind windows, the picker and the removal window;
// nothing here touches the chart's or the data grid's current security.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "adjust/PriceAdjust.h"

namespace vorn {

struct Context;

struct ManualAdjustState {
    // The security shown in the adjustment window.
    std::string CurCode;             // as stored (six characters); "" while none is shown
    std::string Name;                // its name
    std::string DataFile;            // its price file ("" when the code names no file)
    std::int16_t CurNameRec = 0;     // its record in the name file
    std::int16_t NameCount = 0;      // entries of the name file at load and each search

    // Terms shared by the kind windows (they outlive a kind window).
    float AdjustRatioA = 0;
    float AdjustRatioB = 0;
    std::string AdjustKind;  // "B", "SS", "C", "CC", "D"

    // The picker's records and the one chosen, with the price file and date
    // they were found for: an adjustment applies only to a record of the
    // security shown.
    AdjustDatePick Pick;
    std::string PickFile;
    std::string AdjustDate;      // "yyyymmdd" of the last date step
    std::int16_t CurRecNo = 0;   // chosen record; 0 when none
};

// The adjustment window's name file: "names.DAT" in the chart data folder.
std::string AdjustNameFilePath(const Context& ctx);

// Shows the first share or index (record type above 3) of the name file;
// false when there is none (nothing is shown then).
bool ShowFirstEligible(const Context& ctx, ManualAdjustState& st);

// The code search of the code box (Enter, or leaving it with another code):
// trimmed, upper case, padded to 6. A share or index is shown; another type
// gives " Only Record Types 4 and 5 can be adjusted" and shows the first
// eligible entry; an unknown code gives "No File For That Name", keeps the
// security shown and leaves the arrows to start from the ends of the file.
// True when an entry is shown.
bool SearchAdjustCode(Context& ctx, ManualAdjustState& st, std::string_view typed);

// The arrows: the next (+1) or previous (-1) share or index, wrapping at
// the ends; nothing when the file holds none.
void StepAdjustEntry(const Context& ctx, ManualAdjustState& st, int direction);

// The date step's search: fills the picker's records for `ymd` in the price
// file of the security shown and chooses the found record; shows "No close
// price on file for ..." when it is not of the date itself. False when no
// record was found (the picker stays empty, silently).
bool FindAdjustRecord(Context& ctx, ManualAdjustState& st, std::string_view ymd,
                      std::string_view typedDate);

// The picker's line `index` chosen: the record it shows.
void ChooseAdjustLine(ManualAdjustState& st, int index);
// The date ("d/m/yy") of the picker's line `index`.
std::string AdjustLineDate(const ManualAdjustState& st, int index);

// True when a record of the security shown was chosen for the last date.
bool HasChosenRecord(const ManualAdjustState& st);

// The close of the chosen record (read again from the file); none when the
// record is gone.
std::optional<float> ChosenClose(const Context& ctx, const ManualAdjustState& st);

// Applies `factor` and `desc` to the chosen record and every earlier one,
// rescales the chart notes (AdjustFiles.h) and reports "Adjustments made to"
// and the code; the chosen record is cleared. A failed write is reported
// naming the file and the record stays chosen: the same adjustment again
// finishes the work (prices written before are not rescaled again). False
// when the adjustment was not made or not finished.
bool ApplyManualAdjustment(Context& ctx, ManualAdjustState& st, float factor,
                           std::string_view desc);

// The removal: undoes the latest adjustment of the security shown, then
// asks "Remove next adjustment ?" while earlier ones remain.
void RemoveAdjustments(Context& ctx, const ManualAdjustState& st);

}  // namespace vorn
