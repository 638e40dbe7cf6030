#pragma once
// The chart selection ("Chart Selection Menu") apart from its controls: the
// chosen list and its entry (code, nearest code, name search, scroll bar,
// industry-class filter), the option boxes (type, period, spacing, bands,
// oscillator, averages, volumes, finish date), the loading and activation,
// SHOW CHART and Close with the "Charts" keys they write.
//
// The dialog (ChtSel) shows the box values below and hands every change,
// click and key to the handlers; a box the program sets runs the same
// handler as the user's change, whether or not its value changes. Tests
// drive the handlers headless with a fake of the windows around it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Records.h"
#include "platform/Picture.h"

namespace vorn {

struct Context;
class NameSearch;

inline constexpr int kChartSelectionHelpTopic = 411;

// Items of the boxes, in order.
inline constexpr std::array<const char*, 4> kTypeItems = {"Bar", "Candlestick", "Line",
                                                          "Point & Figure"};
inline constexpr std::array<const char*, 3> kPeriodItems = {"Daily", "Weekly", "Monthly"};
inline constexpr std::array<const char*, 3> kBandItems = {"(None)", "Percentage Bands",
                                                          "Bollinger Bands"};
enum TypeItem { kBarItem = 0, kCandleItem = 1, kLineItem = 2, kPointFigureItem = 3 };

struct OscillatorItem {
    const char* item;
    const char* code;  // "" for "(None)"
};
// "(None)" first, then the eighteen oscillators.
std::span<const OscillatorItem> OscillatorItems();

// The control that takes the focus after a handler.
enum class SelectionFocus { None, Code, ShowChart, ClassBox };

struct AverageBox {
    std::string Caption;  // the average's period
    bool Ticked = false;
    Colour CaptionColour = 0;
    bool Enabled = true;
};

// What the selection needs of the windows around it. Each Show... runs its
// dialog modally and returns once it has closed.
class IChartSelectionWindows {
public:
    virtual ~IChartSelectionWindows() = default;
    // The selection's own window goes (SHOW CHART, Close).
    virtual void CloseSelection() = 0;
    virtual void BringMainWindowToTop() = 0;
    // Close: the chart window goes too (by command, not as the user's close).
    virtual void CloseChartWindow() = 0;
    virtual void ShowListChooser() = 0;
    virtual void CloseListChooser() = 0;
    // The chart defaults dialog for the selection (777).
    virtual void ShowChartDefaults() = 0;
    // The band values of the current security; false when there is no such
    // dialog to show.
    virtual bool ShowBands() = 0;
    // The finish date dialog; returns what the finish date box then shows.
    virtual std::string ShowFinishDate() = 0;
    // The name search over `search`; true when it ended by OK.
    virtual bool ShowNameSearch(NameSearch& search) = 0;
    // The industry class picker; the class picked, nothing when none was.
    virtual std::optional<std::string> PickIndustryClass() = 0;
    // The data-path dialog choosing the chart data folder; true when the
    // folder changed.
    virtual bool ChangeFolder() = 0;
};

class ChartSelection {
public:
    ChartSelection(Context& ctx, IChartSelectionWindows& windows);

    // ---- the boxes ---------------------------------------------------------
    std::string ListTitleText;            // title of the chosen list
    std::string CodeText, NameText;       // code and name of the entry
    std::string CountText, PositionText;  // count of the list, position of the entry
    int ScrollMax = 1;                    // the scroll bar runs from 1 to it
    int ScrollValue = 1;
    bool ClassFilterTicked = false;  // "Industry Class"
    std::string ClassText;           // the class of the filter
    bool ClassShown = true;          // the class tick and box (the full list only)
    int TypeItem = kBarItem;         // type
    int PeriodItem = 0;              // period
    std::string SpacingText = "2";   // spacing
    std::string SpacingCaption = "Chart Spacing";
    int BandsItem = 0;  // bands
    int OscItem = 0;    // oscillator; -1 none selected
    bool OscEnabled = true, BandsEnabled = true;
    std::array<AverageBox, 2> Averages;  // OAve1, OAve2
    std::string VolumesText = "ON";      // volumes
    std::string FinishDateBox = "LATEST";  // finish date
    bool ChangeFolderShown = false;        // "Change Folder"
    SelectionFocus Focus = SelectionFocus::None;

    // ---- life cycle and buttons ------------------------------------------
    void Open();
    // Every activation, also after each dialog it opened has closed.
    void OnActivated();
    void ShowChart();     // "SHOW CHART"
    void Close();         // "Close" (also the title bar's close box)
    void ChangeList();    // "Change List"
    void ChangeFolder();  // "Change Folder"
    void SetDefaults();   // "Set Defaults"

    // ---- option boxes ------------------------------------------------------
    void SetType(int item);
    void SetPeriod(int item);
    void SetBands(int item);
    void SetOscillator(int item);
    // A click on OAve1 (0) or OAve2 (1) that leaves it `ticked`.
    void SetAverage(int index, bool ticked);
    void FlipAverage(int index);
    // The chart defaults dialog's SAVE: the average box's caption and tick.
    void SetAverageBox(int index, const std::string& caption, bool ticked);
    void CheckSpacing();
    void SpacingUp();
    void SpacingDown();
    void FlipVolumes();  // also Enter
    void ChooseFinishDate();
    void ResetFinishDate();

    // ---- choosing the entry -------------------------------------------------
    // The scroll bar set by the program: its handler runs when the value changes.
    void SetScroll(int value);
    // The scroll bar moved (by the user, or a changed value).
    void OnScrolled();
    void LookUpCode();                 // code lookup
    void SearchName();                 // name search
    void SetClassTicked(bool ticked);  // the class tick, by a click or the program
    void FilterByClass();
    void PickClass();
    void checkNameFileOpen();
    void FindNextICRec();

    // The name file as read at the last load or activation.
    std::string_view NameBytes() const { return nameBytes_; }

private:
    void ReadStoredState();
    void LoadEntry();
    void LoadFailed(int number, const std::string& description);
    void ReloadList();
    void ReadNames();
    bool ReadList();
    void SetCountBoxes();
    // The name record number of entry `pos` of the chosen list (0 none).
    std::int32_t RecordOf(std::int32_t pos) const;
    // ListPos := pos; ChartListRec and NameRec from it.
    void ReadEntry(std::int32_t pos);
    // The entry read last in the boxes; it is the one SHOW CHART charts.
    void ShowEntry();
    // Back to the entry the boxes show, after a lookup or search that
    // ended elsewhere.
    void RestoreShownEntry();
    void TypeBoxByRecord();
    void TypeBoxByChartType();
    void SpacingInRange();
    void FoundEntryBoxes();
    void CandlestickSpacing();
    double SpacingValue() const;
    // The averages' periods, daily or weekly and monthly.
    void ShowAverageCaptions(bool daily);
    void LatestFinishDate();
    void WriteOnOk();
    void WriteOnClose();

    Context& ctx_;
    IChartSelectionWindows& windows_;
    std::string nameBytes_;
    std::vector<ChartListRecord> listItems_;
    bool filesRead_ = false;
    // The entry the boxes show.
    struct Shown {
        std::int16_t ListPos = 0;
        NameRecord Rec;
        ChartListRecord ListRec;
        std::string DataFile;
    } shown_;
};

// The "Spacing" key as the selection's first load takes it: a value from 0
// to 10 as its nearest whole number (halves to even), anything else 2.
std::int16_t StoredSpacing(const std::string& stored);

}  // namespace vorn
