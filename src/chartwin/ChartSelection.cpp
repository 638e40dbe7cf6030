/*
 * Runs the chart selection dialog: it picks an entry of the full name file or of a chart list, and
 * the chart's type, period, spacing, bands, oscillator and averages, and hands them to the chart
 * window through the shared chart-window state. Open fills the boxes, from the "Charts" settings
 * on the first load of a run and from the standing state after that; LoadEntry then reads the name
 * file, and the list, and shows the entry at the kept position. The buttons and boxes change that
 * state; SHOW CHART writes the settings and passes control to the chart window, and Close writes
 * them once more. shown_ keeps the last entry shown, so a failed lookup, search or filter can put
 * it back.
 */
#include "chartwin/ChartSelection.h"

#include "chartwin/ChartStepping.h"
#include "chartwin/ChartWindowCore.h"
#include "chartwin/SelectionDialogs.h"
#include "common/ChartWindow.h"
#include "common/Context.h"
#include "common/MenuLocking.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// The settings section every key here is read from and written to.
constexpr const char* kCharts = "Charts";
// What the finish-date box holds when no finish date is set; ChooseFinishDate compares the
// upper-cased box with it.
constexpr const char* kLatest = "LATEST";

// The oscillator box in its order: item 0 turns the automatic oscillator off, any other item sets
// OscCode to its code.
constexpr OscillatorItem kOscillators[] = {
    {"(None)", ""},
    {"Directional Movement", "DM"},
    {"Coppock", "COP"},
    {"ElderRay", "ERY"},
    {"FX", "FX"},
    {"Jones Holy Grail", "JHG"},
    {"MACD", "MACD"},
    {"Momentum", "MOM"},
    {"On-Balance Volume", "OBV"},
    {"Parabolic", "PARA"},
    {"ROC", "ROC"},
    {"ROC & FX", "R/F"},
    {"RMO", "RMO"},
    {"RMX", "RMX"},
    {"RSI", "RSI"},
    {"Stochastic", "STO"},
    {"Volatility", "VTY"},
    {"Williams %R", "WMS"},
};

// Any item other than bar, candle or point and figure means a line chart.
ChartKind TypeOfItem(int item) {
    switch (item) {
        case kBarItem:
            return ChartKind::Bar;
        case kCandleItem:
            return ChartKind::Candlestick;
        case kPointFigureItem:
            return ChartKind::PointFigure;
        default:
            return ChartKind::Line;
    }
}

// The reverse of TypeOfItem: any kind not named, bar included, goes to the bar item.
int TypeItemOf(ChartKind kind) {
    if (kind == ChartKind::Candlestick) return kCandleItem;
    if (kind == ChartKind::Line) return kLineItem;
    if (kind == ChartKind::PointFigure) return kPointFigureItem;
    return kBarItem;
}

// Period box items: 0 daily, 1 weekly, 2 monthly.
int PeriodItemOf(Period period) {
    return period == Period::Weekly ? 1 : period == Period::Monthly ? 2 : 0;
}

// The number a box starts with (0 when none); text beyond every number
// counts as none.
double BoxValue(std::string_view text) {
    // A VbError from Val reads as 0, so an unreadable box counts like an empty one.
    try {
        return Val(text);
    } catch (const VbError&) {
        return 0;
    }
}

// The text the settings keys and AvOne/AvTwo hold for a flag.
std::string Flag(bool on) {
    return on ? "True" : "False";
}

// recNo is 1-based; the result is the record's code field with its padding kept.
std::string CodeAt(std::string_view nameBytes, std::int32_t recNo) {
    return std::string(nameBytes.substr(
        static_cast<size_t>(recNo - 1) * kNameRecordLength + kNameCodeOffset, kNameCodeWidth));
}

// The selection's industry-class test: a class never matches when it is
// blank; a group (ending in "0") takes the three-character classes that
// begin with its first two characters.
bool ClassMatches(const std::string& filter, std::string_view stored) {
    // Example: the group filter "120" takes "121" and "125" but neither "12" nor "1205"; the
    // filter "121" takes only "121".
    const std::string cls = Trim(stored);
    if (cls.empty()) return false;
    if (!filter.empty() && filter.back() == '0')
        return cls.size() == 3 && Left(cls, 2) == Left(filter, 2);
    return cls == filter;
}

}  // namespace

std::span<const OscillatorItem> OscillatorItems() {
    return kOscillators;
}

// A stored "unknown" and any value outside 0 to 10 give the spacing 2; others round half to even,
// so "2.5" gives 2 and "3.5" gives 4.
std::int16_t StoredSpacing(const std::string& stored) {
    if (stored == "unknown") return 2;
    const double v = BoxValue(stored);
    return v >= 0 && v <= 10 ? static_cast<std::int16_t>(RoundHalfEven(v)) : std::int16_t{2};
}

// The average boxes start with these captions; Open replaces them from the settings through
// ShowAverageCaptions.
ChartSelection::ChartSelection(Context& ctx, IChartSelectionWindows& windows)
    : ctx_(ctx), windows_(windows) {
    Averages[0].Caption = "14";
    Averages[1].Caption = "21";
}

// ---- loading and activation ---------------------------------------------

void ChartSelection::Open() {
    auto& cw = ctx_.chartwin;
    auto& s = ctx_.shell;
    // FillingBoxes is set for the whole load so that SetBands opens no bands dialog; OnActivated
    // clears it.
    cw.FillingBoxes = true;
    s.HelpContext = std::to_string(kChartSelectionHelpTopic);
    // The folder change is offered only for the WholeMarket service.
    ChangeFolderShown = s.Service() == DataService::WholeMarket;
    cw.AnalAutoRedraw = false;
    // The main menus stay locked while the selection is up; Close restores them.
    LockMainMenus(ctx_);

    // LoadEntry sets ChtSelLoaded, so only the first load of the run reads the stored state.
    if (cw.ChtSelLoaded != 0) {
        // A later load of the run keeps the chart state; only the
        // oscillator box shows the standing oscillator again.
        if (!cw.AutoOsc) {
            SetOscillator(0);
        } else {
            // OscItem starts at -1; with AutoOsc the box moves to the item whose code matches
            // PrevOscCode, and SetOscillator also sets OscCode from it. With no match the box
            // keeps -1 and the codes are left as they were.
            OscItem = -1;
            const auto items = OscillatorItems();
            for (size_t i = 1; i < items.size(); ++i)
                if (cw.PrevOscCode == items[i].code) SetOscillator(static_cast<int>(i));
        }
    } else {
        ReadStoredState();
    }

    // Any bands value other than 1 or 2 becomes 0.
    if (cw.Bands != 1 && cw.Bands != 2) cw.Bands = 0;
    SetBands(cw.Bands);

    // The captions come from the daily settings unless the period is weekly or monthly.
    ShowAverageCaptions(cw.ChartPeriod != Period::Weekly && cw.ChartPeriod != Period::Monthly);
    const auto& colours = s.ChartColours;
    SetAverage(0, ctx_.chartsettings.AverageOneOn());
    SetAverage(1, ctx_.chartsettings.AverageTwoOn());
    // An unticked average's caption is drawn in the background colour, overriding the black
    // SetAverage just gave it.
    for (int i = 0; i < 2; ++i)
        if (!Averages[static_cast<size_t>(i)].Ticked)
            Averages[static_cast<size_t>(i)].CaptionColour = colours[ColourRole::Background];

    // Only a VbError is caught, a missing data folder among them, and it ends in LoadFailed's
    // message; after it, as after a load that succeeds, the busy state is cleared.
    try {
        LoadEntry();
    } catch (const VbError& e) {
        LoadFailed(e.number(), e.description());
    }
    ctx_.busy().SetBusy(false);
}

// The first load of a charting run: the boxes from the "Charts" keys.
void ChartSelection::ReadStoredState() {
    auto& cw = ctx_.chartwin;
    // Each key read as "unknown" falls back: a bar chart, daily, no bands.
    const std::string type = ReadIni(ctx_, kCharts, "Type");
    cw.ChartType = type == "unknown" ? ChartKind::Bar : ChartKindOf(type);
    const std::string period = ReadIni(ctx_, kCharts, "Period");
    cw.ChartPeriod = period == "unknown" ? Period::Daily : PeriodOf(period);
    const std::string bands = ReadIni(ctx_, kCharts, "Bands");
    const double b = bands == "unknown" ? 0 : RoundHalfEven(BoxValue(bands));
    cw.Bands = b == 1 || b == 2 ? static_cast<std::int16_t>(b) : std::int16_t{0};
    cw.ListNo = kFullList;
    // PickedType is what TypeBoxByRecord shows for shares and indexes; any kind but candlestick,
    // line or point and figure becomes bar.
    cw.PickedType = cw.ChartType == ChartKind::Candlestick || cw.ChartType == ChartKind::Line ||
                            cw.ChartType == ChartKind::PointFigure
                        ? cw.ChartType
                        : ChartKind::Bar;
    ListTitleText = kFullListTitle;
    cw.Spacing = StoredSpacing(ReadIni(ctx_, kCharts, "Spacing"));

    // Any other kind is shown as, and stored as, a line chart.
    if (cw.ChartType == ChartKind::Bar || cw.ChartType == ChartKind::Candlestick ||
        cw.ChartType == ChartKind::PointFigure) {
        SetType(TypeItemOf(cw.ChartType));
    } else {
        SetType(kLineItem);
        cw.ChartType = ChartKind::Line;
    }
    SetPeriod(PeriodItemOf(cw.ChartPeriod));
    // The period box is set before this; PeriodItemOf already gives item 0 for any period but
    // weekly or monthly.
    if (cw.ChartPeriod != Period::Weekly && cw.ChartPeriod != Period::Monthly)
        cw.ChartPeriod = Period::Daily;
    SetOscillator(0);
    SetBands(0);
}

void ChartSelection::LoadEntry() {
    auto& cw = ctx_.chartwin;
    if (cw.ListNo == kScanList) cw.ListNo = kFullList;  // list Z is not reopened on a load
    bool fellBack = false;
    // A chart list with no entry for this folder falls back to the full list after a message;
    // fellBack then keeps the class filter below from being shown again on this load.
    if (cw.ListNo != kFullList) {
        ListTitleText = DefaultChartListTitle(cw.ListNo - 2);
        if (!ReadList()) {
            ctx_.messages().Beep();
            ctx_.messages().MsgBox(
                " There are no records in " + ListTitleText + " for this folder.", mb::OKOnly,
                std::string("Chart Lists"));
            cw.ListNo = kFullList;
            ListTitleText = kFullListTitle;
            cw.ListTitle = ListTitleText;
            fellBack = true;
        }
    }
    // The class filter walks the name file, so its box shows only with the full list.
    ClassShown = cw.ListNo == kFullList;
    if (cw.ListNo == kFullList && !fellBack) {
        ListTitleText = kFullListTitle;
        cw.ListTitle = ListTitleText;
        // A filter that is on but blank is switched off; one that is set goes back into its box.
        if (cw.ICFilterOn) {
            if (Trim(cw.ICFilter).empty()) {
                SetClassTicked(false);
            } else {
                SetClassTicked(true);
                ClassText = cw.ICFilter;
            }
        }
    }
    // Set before the name file is read, so a later Open takes the state as standing even when the
    // read below throws.
    cw.ChtSelLoaded = 1;
    ReadNames();
    SetCountBoxes();

    const std::int32_t count = ListEntryCount(ctx_);
    // A kept position outside the list's count starts again at entry 1.
    ReadEntry(cw.ListPos >= 1 && cw.ListPos <= count ? cw.ListPos : 1);
    ShowEntry();
    TypeBoxByRecord();

    SetPeriod(PeriodItemOf(cw.ChartPeriod));
    SpacingText = std::to_string(cw.Spacing);
    VolumesText = cw.VolumeWanted ? "ON" : "OFF";
    // Without a finish date the box shows "LATEST" and the scroll limit is switched off.
    if (cw.FinishDateSet) {
        FinishDateBox = FinishDateText(cw.FinishDate);
    } else {
        FinishDateBox = kLatest;
        cw.ScrollLimitOn = false;
    }
}

void ChartSelection::LoadFailed(int number, const std::string& description) {
    // The files are dropped so that checkNameFileOpen reads them again before the next lookup.
    nameBytes_.clear();
    listItems_.clear();
    filesRead_ = false;
    // A missing data folder gets its own message naming the path; any other error shows its number
    // with the description it carried, or ErrorDescription's text when that is empty.
    if (number == err::PathNotFound) {
        ctx_.messages().Beep();
        ctx_.messages().MsgBox("The directory path " + ctx_.shell.ChtData +
                                   " is invalid. Change to the correct path and try again.",
                               mb::OKOnly, std::string("Charting Data Path "));
    } else {
        const std::string text = description.empty() ? ErrorDescription(number) : description;
        ctx_.messages().MsgBox(
            "There is an unexpected error number " + std::to_string(number) + " " + text,
            mb::OKOnly, std::string("Chart Select"));
    }
}

void ChartSelection::OnActivated() {
    auto& cw = ctx_.chartwin;
    cw.FillingBoxes = true;
    ctx_.shell.HelpContext = std::to_string(kChartSelectionHelpTopic);
    // With ListChosen set, the picked list is loaded from its first entry; ListChosen is cleared
    // afterwards either way.
    if (cw.ListChosen) {
        try {
            ReloadList();
        } catch (const VbError& e) {
            LoadFailed(e.number(), e.description());
        }
    }
    // A blank title in the state leaves the box's own title.
    if (!Trim(cw.ListTitle).empty()) ListTitleText = cw.ListTitle;
    cw.ListChosen = false;
    cw.ChtSelShowing = true;
    cw.FillingBoxes = false;
    // Each activation puts the focus back on the code box.
    Focus = SelectionFocus::Code;
}

// The list the chooser picked, from its first entry.
void ChartSelection::ReloadList() {
    auto& cw = ctx_.chartwin;
    // The full list closes the chooser and shows the class box again.
    if (cw.ListNo == kFullList) {
        ListTitleText = kFullListTitle;
        cw.ListTitle = ListTitleText;
        ClassShown = true;
        windows_.CloseListChooser();
    } else {
        // The filter walks the name file: it goes with the full list.
        SetClassTicked(false);
        ClassShown = false;
        ListTitleText = cw.ListTitle;
        // An empty chart list falls back to the full list after a message that points to the list
        // editor.
        if (!ReadList()) {
            ctx_.messages().Beep();
            ctx_.messages().MsgBox(" There are no records in " + ListTitleText +
                                       " for this folder." + "\r\n" +
                                       " At Main Menu click EDIT / Edit Chart Lists to create "
                                       "your special interest list",
                                   mb::OKOnly, "Chart Lists  " + ctx_.shell.ChtData);
            cw.ListNo = kFullList;
            ListTitleText = kFullListTitle;
            cw.ListTitle = ListTitleText;
            ClassShown = true;
        }
    }
    // ReadNames throws for a missing data folder; OnActivated catches it and LoadFailed shows the
    // message.
    ReadNames();
    SetCountBoxes();
    ReadEntry(1);
    ShowEntry();
    TypeBoxByRecord();
    SetPeriod(PeriodItemOf(cw.ChartPeriod));
    // A spacing of 0 is shown and kept as 2.
    if (cw.Spacing == 0) cw.Spacing = 2;
    SpacingText = std::to_string(cw.Spacing);
}

void ChartSelection::ReadNames() {
    // A missing folder raises err::PathNotFound as a VbError, which Open and OnActivated turn into
    // LoadFailed's message.
    if (!ctx_.fs().FolderExists(ctx_.shell.ChtData)) throw VbError(err::PathNotFound);
    ReadChartNames(ctx_, nameBytes_);
    // filesRead_ tells checkNameFileOpen that the name bytes are loaded.
    filesRead_ = true;
}

// Reads the chosen chart list; false when it holds no entry.
bool ChartSelection::ReadList() {
    if (!ctx_.fs().FolderExists(ctx_.shell.ChtData)) throw VbError(err::PathNotFound);
    ReadChartList(ctx_.fs(), ListFilePath(ctx_, ctx_.chartwin.ListNo), listItems_);
    // The entry count also goes into the shared data, as a 16-bit number.
    ctx_.data.ListCount = static_cast<std::int16_t>(listItems_.size());
    return !listItems_.empty();
}

void ChartSelection::SetCountBoxes() {
    const std::int32_t count = ListEntryCount(ctx_);
    CountText = std::to_string(count);
    // The bar's maximum never falls below 1, so an empty list still gives the bar a range.
    ScrollMax = std::max<std::int32_t>(1, count);
}

// Maps a 1-based list position to a 1-based name record number, 0 when there is none; in the full
// list the position is the record number itself.
std::int32_t ChartSelection::RecordOf(std::int32_t pos) const {
    const std::int32_t names = static_cast<std::int32_t>(nameBytes_.size() / kNameRecordLength);
    if (ctx_.chartwin.ListNo == kFullList) return pos >= 1 && pos <= names ? pos : 0;
    if (pos < 1 || pos > static_cast<std::int32_t>(listItems_.size())) return 0;
    // An entry is charted by its code (the chart window finds it the same
    // way); an entry whose code has gone keeps its stored record number.
    const ChartListRecord& entry = listItems_[static_cast<size_t>(pos - 1)];
    const std::int32_t n = ResolveListEntry(nameBytes_, entry);
    if (n != 0) return n;
    // A stored record number outside the name file gives 0.
    return entry.NameRecNo >= 1 && entry.NameRecNo <= names ? entry.NameRecNo : 0;
}

void ChartSelection::ReadEntry(std::int32_t pos) {
    auto& cw = ctx_.chartwin;
    // ListPos is stored first, so it holds even when the entry has no record.
    cw.ListPos = static_cast<std::int16_t>(pos);
    if (cw.ListNo != kFullList && pos >= 1 && pos <= static_cast<std::int32_t>(listItems_.size()))
        cw.ChartListRec = listItems_[static_cast<size_t>(pos - 1)];
    const std::int32_t recNo = RecordOf(pos);
    NameRecord& rec = ctx_.data.NameRec;
    if (recNo != 0) {
        DecodeChartName(nameBytes_, recNo, rec);
        return;
    }
    // No record: the name record is emptied and keeps only the chart list entry's code, or an
    // empty code for the full list, padded to the code width, so the code box still shows what was
    // asked for.
    rec = NameRecord{};
    if (cw.ListNo != kFullList) rec.Code = cw.ChartListRec.Code;
    rec.Code = PadField(Trim(rec.Code), kNameCodeWidth);
}

void ChartSelection::ShowEntry() {
    auto& cw = ctx_.chartwin;
    const NameRecord& rec = ctx_.data.NameRec;
    // DataFile follows the code; shown_ keeps position, record, list entry and data file for
    // RestoreShownEntry.
    ctx_.chart.DataFile = ChartDataFile(rec.Code);
    CodeText = rec.Code;
    NameText = rec.Name;
    PositionText = std::to_string(cw.ListPos);
    ScrollValue = cw.ListPos;
    shown_ = {cw.ListPos, rec, cw.ChartListRec, ctx_.chart.DataFile};
}

// Puts back what ShowEntry or SearchName kept, undoing a failed lookup, search or class filter.
void ChartSelection::RestoreShownEntry() {
    ctx_.chartwin.ListPos = shown_.ListPos;
    ScrollValue = shown_.ListPos;
    ctx_.data.NameRec = shown_.Rec;
    ctx_.chartwin.ChartListRec = shown_.ListRec;
    ctx_.chart.DataFile = shown_.DataFile;
}

// The type box as the record type of the entry allows: close-only data as a
// line (or point and figure) chart, shares and indexes as last picked.
void ChartSelection::TypeBoxByRecord() {
    const RecordType t = ctx_.data.NameRec.Type();
    // A record that is neither close-only nor a share or index leaves the type box as it is.
    if (HasClosesOnly(t)) {
        SetType(ctx_.chartwin.ChartType == ChartKind::PointFigure ? kPointFigureItem : kLineItem);
    } else if (IsShareOrIndex(t)) {
        SetType(TypeItemOf(ctx_.chartwin.PickedType));
    }
}

// The type box after a code lookup: close-only data as a line chart, the
// others by the chart type.
void ChartSelection::TypeBoxByChartType() {
    const RecordType t = ctx_.data.NameRec.Type();
    if (HasClosesOnly(t))
        SetType(kLineItem);
    else if (IsShareOrIndex(t))
        SetType(TypeItemOf(ctx_.chartwin.ChartType));
}

// ---- buttons ----------------------------------------------------------------

void ChartSelection::ShowChart() {
    auto& cw = ctx_.chartwin;
    cw.AnalAutoRedraw = false;
    // The period box: item 1 is weekly, 2 monthly, any other daily.
    cw.ChartType = TypeOfItem(TypeItem);
    cw.ChartPeriod = PeriodItem == 1   ? Period::Weekly
                     : PeriodItem == 2 ? Period::Monthly
                                       : Period::Daily;
    const double spacing = SpacingValue();
    // A point-and-figure reversal below 2 becomes 2; any other spacing is the box's value through
    // CInt.
    cw.Spacing =
        cw.ChartType == ChartKind::PointFigure && spacing < 2 ? std::int16_t{2} : CInt(spacing);
    // Point and figure takes neither bands nor an automatic oscillator; otherwise the chart's
    // oscillator is kept in PrevOscCode, which Open shows again on a later load.
    if (cw.ChartType != ChartKind::PointFigure) {
        cw.Bands = static_cast<std::int16_t>(BandsItem);
        if (cw.AutoOsc) cw.PrevOscCode = cw.OscCode;
    } else {
        cw.AutoOsc = false;
        cw.Bands = 0;
    }
    WriteOnOk();

    windows_.CloseSelection();
    // DoEvents lets the closed dialog go before the main window is brought to the top.
    ctx_.host().DoEvents();
    cw.ChtSelShowing = false;
    ctx_.shell.HelpContext = std::to_string(kChartWindowHelpTopic);
    // ShowNext is called with ListPos one below the chosen entry.
    --cw.ListPos;
    windows_.BringMainWindowToTop();
    if (cw.Window) cw.Window->ShowNext();
}

void ChartSelection::WriteOnOk() {
    const auto& cw = ctx_.chartwin;
    const auto& cs = ctx_.chartsettings;
    WriteIni(ctx_, kCharts, "Type", std::string(CodeOf(cw.ChartType)));
    WriteIni(ctx_, kCharts, "Period", std::string(CodeOf(cw.ChartPeriod)));
    WriteIni(ctx_, kCharts, "Spacing", std::to_string(cw.Spacing));
    WriteIni(ctx_, kCharts, "Bands", std::to_string(cw.Bands));
    WriteIni(ctx_, kCharts, "AutoOsc", Flag(cw.AutoOsc));
    // Only lists 1 to 3 are stored; any other list is stored as 1.
    WriteIni(ctx_, kCharts, "List",
             cw.ListNo >= 1 && cw.ListNo <= 3 ? std::to_string(cw.ListNo) : std::string("1"));
    WriteIni(ctx_, kCharts, "AvOne", Flag(cs.AverageOneOn()));
    WriteIni(ctx_, kCharts, "AvTwo", Flag(cs.AverageTwoOn()));
}

void ChartSelection::Close() {
    // The chart window and the list chooser close with the selection, before the state is written.
    windows_.CloseSelection();
    windows_.CloseChartWindow();
    windows_.CloseListChooser();
    WriteOnClose();
    ctx_.chartwin.ChtSelShowing = false;
    ctx_.shell.HelpContext = "99";
    RestoreMainMenus(ctx_);
}

// Close stores the chart state as it stands: what the boxes hold since the
// last SHOW CHART is not stored, save the oscillator and the averages.
void ChartSelection::WriteOnClose() {
    const auto& cw = ctx_.chartwin;
    const auto& cs = ctx_.chartsettings;
    // A type or period without a code is not stored.
    if (const auto type = CodeOf(cw.ChartType); !type.empty())
        WriteIni(ctx_, kCharts, "Type", std::string(type));
    // Only values in range are written: a spacing outside 1 to 10, or bands of 0, leave their
    // stored keys as they were.
    if (const auto period = CodeOf(cw.ChartPeriod); !period.empty())
        WriteIni(ctx_, kCharts, "Period", std::string(period));
    if (cw.Spacing >= 1 && cw.Spacing <= 10)
        WriteIni(ctx_, kCharts, "Spacing", std::to_string(cw.Spacing));
    if (cw.Bands == 1 || cw.Bands == 2) WriteIni(ctx_, kCharts, "Bands", std::to_string(cw.Bands));
    WriteIni(ctx_, kCharts, "AutoOsc", Flag(cw.AutoOsc));
    if (cw.ListNo >= 1 && cw.ListNo <= 3)
        WriteIni(ctx_, kCharts, "List", std::to_string(cw.ListNo));
    WriteIni(ctx_, kCharts, "AvOne", Flag(cs.AverageOneOn()));
    WriteIni(ctx_, kCharts, "AvTwo", Flag(cs.AverageTwoOn()));
}

// OnActivated follows each child dialog, so the boxes are refreshed as when the dialog comes back.
void ChartSelection::ChangeList() {
    windows_.ShowListChooser();
    OnActivated();
}

void ChartSelection::ChangeFolder() {
    // When the folder dialog returns false, the selection is left as it is.
    if (!windows_.ChangeFolder()) return;
    auto& cw = ctx_.chartwin;
    // A new folder starts on the full list with no title.
    cw.ListNo = kFullList;
    cw.ListTitle.clear();
    // The selection loads again from the new folder's name file (a load
    // that fails says so; anything else reaches the window's guarded entry).
    Open();
    OnActivated();
}

void ChartSelection::SetDefaults() {
    // The command code tells the defaults dialog it was opened from the selection.
    ctx_.chartwin.ChartCmdCode = ChartCommand::DefaultsFromSelection;
    windows_.ShowChartDefaults();
    OnActivated();
}

// ---- option boxes -------------------------------------------------------------

void ChartSelection::SetType(int item) {
    auto& cw = ctx_.chartwin;
    TypeItem = item;
    // Point and figure: the spacing box becomes the reversal, the period daily, the oscillator,
    // bands and averages disabled, the automatic oscillator off and the finish date back to
    // latest.
    const bool pointFigure = item == kPointFigureItem;
    cw.PickedType = TypeOfItem(item);
    SpacingCaption = pointFigure ? "Point Reversal" : "Chart Spacing";
    // A candlestick chart needs a spacing of at least 3.
    if (item == kCandleItem && SpacingValue() < 3) SpacingText = "3";
    if (pointFigure) SetPeriod(0);
    OscEnabled = BandsEnabled = !pointFigure;
    for (AverageBox& a : Averages) a.Enabled = !pointFigure;
    if (pointFigure) {
        cw.AutoOsc = false;
        LatestFinishDate();
    }
}

void ChartSelection::SetPeriod(int item) {
    PeriodItem = item;
    // With point and figure picked the period item is stored, but the averages stay disabled and
    // their captions unchanged.
    if (TypeItem == kPointFigureItem) return;
    for (AverageBox& a : Averages) a.Enabled = true;
    ShowAverageCaptions(item == 0);
}

void ChartSelection::ShowAverageCaptions(bool daily) {
    const auto& cs = ctx_.chartsettings;
    Averages[0].Caption = std::to_string(daily ? cs.Av1D : cs.Av1W);
    Averages[1].Caption = std::to_string(daily ? cs.Av2D : cs.Av2W);
}

void ChartSelection::SetBands(int item) {
    BandsItem = item;
    // Only item 1 opens the bands dialog, and not while the boxes are being filled; OnActivated
    // follows only when the dialog returns true.
    if (item == 1 && !ctx_.chartwin.FillingBoxes && windows_.ShowBands()) OnActivated();
}

void ChartSelection::SetOscillator(int item) {
    auto& cw = ctx_.chartwin;
    const auto items = OscillatorItems();
    // An item outside the box's list is ignored.
    if (item < 0 || item >= static_cast<int>(items.size())) return;
    OscItem = item;
    // Item 0 only turns AutoOsc off; OscCode keeps its last code.
    if (item == 0) {
        cw.AutoOsc = false;
    } else {
        cw.AutoOsc = true;
        cw.OscCode = items[static_cast<size_t>(item)].code;
    }
}

void ChartSelection::SetAverage(int index, bool ticked) {
    auto& cs = ctx_.chartsettings;
    AverageBox& box = Averages[static_cast<size_t>(index)];
    box.Ticked = ticked;
    (index == 0 ? cs.AvOne : cs.AvTwo) = Flag(ticked);
    // A ticked first average takes the Average2 colour and the second Average3; an unticked one is
    // black.
    box.CaptionColour =
        ticked ? ctx_.shell.ChartColours[index == 0 ? ColourRole::Average2 : ColourRole::Average3]
               : RGB(0, 0, 0);
}

void ChartSelection::FlipAverage(int index) {
    SetAverage(index, !Averages[static_cast<size_t>(index)].Ticked);
}

void ChartSelection::SetAverageBox(int index, const std::string& caption, bool ticked) {
    // Indexes other than 0 and 1 are ignored here; SetAverage and FlipAverage take the index
    // unchecked.
    if (index < 0 || index > 1) return;
    Averages[static_cast<size_t>(index)].Caption = caption;
    SetAverage(index, ticked);
}

double ChartSelection::SpacingValue() const {
    return BoxValue(SpacingText);
}

void ChartSelection::CandlestickSpacing() {
    // The beep marks the correction to the candlestick minimum.
    if (TypeItem == kCandleItem && SpacingValue() < 3) {
        ctx_.messages().Beep();
        SpacingText = "3";
    }
}

void ChartSelection::CheckSpacing() {
    const double v = SpacingValue();
    // Below 1 gives 2, an empty or unreadable box included since it reads 0; above 20 gives 20;
    // the candlestick minimum of 3 is applied after.
    if (v < 1)
        SpacingText = "2";
    else if (v > 20)
        SpacingText = "20";
    CandlestickSpacing();
}

void ChartSelection::SpacingUp() {
    if (Trim(SpacingText).empty()) SpacingText = "1";
    double v = SpacingValue() + 1;
    // Up wraps from 10 to 1: 10 gives 11 and so 1, and a box holding 15 also goes to 1. A blank
    // box counts as 1 first, so up gives 2.
    if (v > 10) v = 1;
    SpacingText = CStrDouble(v);
    CandlestickSpacing();
}

void ChartSelection::SpacingDown() {
    if (Trim(SpacingText).empty()) SpacingText = "1";
    double v = SpacingValue() - 1;
    // Down wraps from 1 to 10: 1 gives 0 and so 10; a blank box, counted as 1, also gives 10.
    if (v <= 0) v = 10;
    SpacingText = CStrDouble(v);
    CandlestickSpacing();
}

// The boxes for an entry a name search or the class filter found:
// close-only data as a line chart, shares and indexes as bars, daily, the
// spacing in range.
void ChartSelection::FoundEntryBoxes() {
    // Unlike TypeBoxByRecord, shares and indexes go to bars whatever type was picked last.
    const RecordType t = ctx_.data.NameRec.Type();
    if (HasClosesOnly(t))
        SetType(kLineItem);
    else if (IsShareOrIndex(t))
        SetType(kBarItem);
    SetPeriod(0);
    SpacingInRange();
}

// A spacing the lookups leave: one outside 1 to 20 becomes 2.
void ChartSelection::SpacingInRange() {
    const double v = SpacingValue();
    if (v < 1 || v > 20) SpacingText = "2";
}

void ChartSelection::FlipVolumes() {
    // Any text other than "ON" counts as off, so a flip turns volumes on.
    const bool on = Trim(VolumesText) != "ON";
    VolumesText = on ? "ON" : "OFF";
    ctx_.chartwin.VolumeWanted = on;
}

void ChartSelection::LatestFinishDate() {
    auto& cw = ctx_.chartwin;
    cw.FinishDateSet = false;
    FinishDateBox = kLatest;
    cw.ScrollLimitOn = false;
}

void ChartSelection::ChooseFinishDate() {
    // The button toggles: from "LATEST" it opens the finish-date dialog, from any date it goes
    // back to latest; point and figure always goes back to latest.
    if (TypeItem == kPointFigureItem || UCase(Trim(FinishDateBox)) != kLatest) {
        LatestFinishDate();
        return;
    }
    // FinishDateSet is set before the dialog, and the box takes whatever text the dialog returns.
    ctx_.chartwin.FinishDateSet = true;
    FinishDateBox = windows_.ShowFinishDate();
    OnActivated();
}

void ChartSelection::ResetFinishDate() {
    LatestFinishDate();
}

// ---- choosing the entry -----------------------------------------------------

void ChartSelection::SetScroll(int value) {
    // An unchanged value does nothing; when ShowEntry has already set ScrollValue to ListPos, as
    // in LookUpCode, the call returns here at once.
    if (value == ScrollValue) return;
    ScrollValue = value;
    OnScrolled();
}

void ChartSelection::OnScrolled() {
    auto& cw = ctx_.chartwin;
    cw.ListPos = static_cast<std::int16_t>(ScrollValue);
    // A position past the list's last entry wraps to 1 with a beep.
    if (cw.ListPos > ListEntryCount(ctx_)) {
        cw.ListPos = 1;
        ctx_.messages().Beep();
    }
    // With the class filter on in the full list, a scroll looks for the next matching record from
    // this position instead of showing the one scrolled to.
    if (cw.ListNo == kFullList && cw.ICFilterOn) {
        FindNextICRec();
        return;
    }
    ReadEntry(cw.ListPos);
    ShowEntry();
    const RecordType t = ctx_.data.NameRec.Type();
    // Close-only data goes to a line chart; any other record leaves the type box.
    if (HasClosesOnly(t)) SetType(kLineItem);
}

// Codes match regardless of case, as their price files do: a code the day
// file gave in lower case is found by typing it in upper case.
void ChartSelection::LookUpCode() {
    std::string key = UCase(Trim(CodeText));
    // The key is upper-cased and padded to the code width to compare with the stored padded code;
    // a key longer than the width matches no code, and an empty key matches none.
    if (!key.empty() && key.size() < kNameCodeWidth) key.resize(kNameCodeWidth, ' ');
    checkNameFileOpen();
    const std::int32_t count = ListEntryCount(ctx_);
    for (std::int32_t pos = 1; pos <= count; ++pos) {
        const std::int32_t recNo = RecordOf(pos);
        if (recNo == 0 || UCase(CodeAt(nameBytes_, recNo)) != key) continue;
        ReadEntry(pos);
        ShowEntry();
        TypeBoxByChartType();
        SetPeriod(0);
        SpacingInRange();
        SetScroll(ctx_.chartwin.ListPos);
        Focus = SelectionFocus::ShowChart;
        return;
    }
    const int answer =
        ctx_.messages().MsgBox("No record on file for that code - Find nearest code ?", mb::YesNo,
                               std::string("Chart Selection"));
    // Any answer but Yes puts back the entry shown before the lookup.
    if (answer != mb::Yes) {
        RestoreShownEntry();
        return;
    }
    // Nearest code: the first entry, in list order, whose upper-cased code's first three
    // characters sort at or after the key's first three. Example: the key "BHX" takes the first
    // code starting "BHX", "BHZ" or "CAT", whichever comes first in the list.
    const std::string prefix = Left(Trim(key), 3);
    for (std::int32_t pos = 1; pos <= count; ++pos) {
        const std::int32_t recNo = RecordOf(pos);
        if (recNo == 0 || Left(UCase(Trim(CodeAt(nameBytes_, recNo))), 3) < prefix) continue;
        ReadEntry(pos);
        ShowEntry();
        TypeBoxByChartType();
        // Unlike an exact match, the nearest one turns the automatic oscillator off and leaves the
        // period box as it is.
        SetOscillator(0);
        SpacingInRange();
        SetScroll(ctx_.chartwin.ListPos);
        return;
    }
    // Every code sorts before it: the first entry.
    ScrollValue = 1;
    // OnScrolled is called directly, since SetScroll would skip a value that is already 1.
    OnScrolled();
}

void ChartSelection::SearchName() {
    // The name search walks the name file, so it runs only with the full list.
    if (ctx_.chartwin.ListNo != kFullList) {
        ctx_.messages().MsgBox("You have " + UCase(Trim(ListTitleText)) + " selected." + "\r\n" +
                                   "Search by NAME only available when using FULL LIST",
                               mb::OKOnly, std::string("Search by Name"));
        return;
    }
    if (Trim(NameText).empty()) return;
    checkNameFileOpen();
    NameSearch search(ctx_, nameBytes_, NameText);
    const bool ok = windows_.ShowNameSearch(search);
    // A cancelled search or no match puts back the shown entry; a match is kept by hand as
    // ShowEntry would keep it, with the search's last match as the position.
    if (ok && search.Found()) {
        CodeText = search.CodeBox;
        NameText = search.NameBox;
        FoundEntryBoxes();
        auto& cw = ctx_.chartwin;
        cw.ListPos = search.LastMatch;
        PositionText = std::to_string(cw.ListPos);
        ScrollValue = cw.ListPos;
        shown_ = {cw.ListPos, ctx_.data.NameRec, cw.ChartListRec, ctx_.chart.DataFile};
    } else {
        RestoreShownEntry();
    }
    OnActivated();
}

void ChartSelection::SetClassTicked(bool ticked) {
    auto& cw = ctx_.chartwin;
    ClassFilterTicked = ticked;
    // Ticking only marks the box; unticking also empties the class text and the filter and turns
    // the filter off.
    if (ticked) return;
    ClassText.clear();
    cw.ICFilter.clear();
    cw.ICFilterOn = false;
}

void ChartSelection::FilterByClass() {
    if (Trim(ClassText).empty()) {
        SetClassTicked(false);
        return;
    }
    // BusyGuard holds the busy state until the search below has ended.
    BusyGuard busy(ctx_.busy());
    auto& cw = ctx_.chartwin;
    SetClassTicked(true);
    cw.ICFilterOn = true;
    cw.ICFilter = Trim(ClassText);
    // The filter's search starts from record 1.
    cw.ListPos = 1;
    FindNextICRec();
}

void ChartSelection::PickClass() {
    auto& cw = ctx_.chartwin;
    auto& s = ctx_.shell;
    {
        BusyGuard busy(ctx_.busy());
        SetClassTicked(true);
        cw.ICFilterOn = true;
        // CallerCode is set to the selection's code for the picker's call and restored afterwards.
        const Caller caller = s.CallerCode;
        s.CallerCode = Caller::ClassPickerChartSelection;
        const std::optional<std::string> picked = windows_.PickIndustryClass();
        s.CallerCode = caller;
        // No pick leaves the class box as it was.
        if (picked) ClassText = *picked;
    }
    // The busy guard's scope has ended before OnActivated runs.
    OnActivated();
    // A blank class: a message, the filter off and the focus on the class box.
    if (Trim(ClassText).empty()) {
        ctx_.messages().MsgBox("Industry Classification invalid", mb::OKOnly,
                               std::string("Analysis"));
        SetClassTicked(false);
        Focus = SelectionFocus::ClassBox;
        return;
    }
    BusyGuard busy(ctx_.busy());
    cw.ICFilter = Trim(ClassText);
    cw.ListPos = 1;
    FindNextICRec();
}

void ChartSelection::FindNextICRec() {
    auto& cw = ctx_.chartwin;
    const std::string filter = Trim(cw.ICFilter);
    const std::int32_t count = static_cast<std::int32_t>(nameBytes_.size() / kNameRecordLength);
    std::int32_t found = 0;
    if (!filter.empty()) {
        NameRecord rec;
        // The search walks the name file itself, not the list, from ListPos (at least 1) to its
        // last record, and takes the first matching class. Example: ListPos 40 with the filter
        // "120" finds no class that matches only at record 12.
        for (std::int32_t r = std::max<std::int32_t>(cw.ListPos, 1); r <= count && !found; ++r) {
            DecodeNameRecord(nameBytes_.data() + static_cast<size_t>(r - 1) * kNameRecordLength,
                             rec);
            if (ClassMatches(filter, rec.IndClass)) found = r;
        }
    }
    // No match, or a blank filter, turns the filter off and puts back the shown entry.
    if (!found) {
        ctx_.messages().MsgBox("No records on file for that Industry classification or group",
                               mb::OKOnly, std::string("Industry Classification"));
        SetClassTicked(false);
        RestoreShownEntry();
        return;
    }
    // The record number is used as the full-list position.
    ReadEntry(found);
    ShowEntry();
    FoundEntryBoxes();
    SetScroll(cw.ListPos);
}

// The files read again when they are not (the list chooser and a folder
// change let go of them), as the load reads them.
void ChartSelection::checkNameFileOpen() {
    // Nothing is read while the files of the last load still stand.
    if (filesRead_) return;
    auto& cw = ctx_.chartwin;
    // Lists 2 to 11 are chart lists; one with no entry falls back to the full list with no
    // message, unlike LoadEntry, and any other list number becomes the full list.
    if (cw.ListNo >= 2 && cw.ListNo <= 11) {
        ListTitleText = DefaultChartListTitle(cw.ListNo - 2);
        if (!ReadList()) {
            cw.ListNo = kFullList;
            ListTitleText = kFullListTitle;
        }
    } else {
        cw.ListNo = kFullList;
    }
    ReadNames();
}

}  // namespace vorn
