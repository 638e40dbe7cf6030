/*
 * Draws the main price chart and handles what follows a drawing. DrawMainChart copies the
 * program's Context into a ChartDrawInput; DrawChart runs Draw, which sets the geometry and
 * heading, loads the bars through LoadBars and ChooseDataWindow, sets the scales and calls the
 * plugin bodies and overlays; StoreChartDrawResult writes the changed values back. A VbError or
 * bad_alloc raised anywhere in a drawing is caught once in DrawChart, turned into a message naming
 * the data file and record, and reported as Failed. After a drawn chart the printed placement is
 * worked out once and a split screen steps on to its next half.
 */
#include "chart/ChartDrawer.h"

#include <memory>
#include <new>
#include <optional>

#include "chart/ChartDrawing.h"
#include "chart/ChartFrame.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPlugins.h"
#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "chart/ChartTitle.h"
#include "chart/DataWindow.h"
#include "chart/PriceVolumeScales.h"
#include "chart/PrintChart.h"
#include "chart/VolumeUnits.h"
#include "common/Context.h"
#include "common/ErrorMessages.h"
#include "common/Utilities.h"
#include "datafiles/IndustryClasses.h"
#include "datafiles/PriceFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The title of the no-data and failure message boxes.
const char* const kCaption = "Chart Display";

using Outcome = ChartDrawOutcome;

// Used for AvgStartX and the wide picture's width, so a value that does not fit a coordinate
// raises the error DrawChart reports.
std::int16_t ToCoordinate(double v) {
    return CInt(v);
}

// A width the picture takes must be a 16-bit coordinate: throws VbError 6
// (Overflow) when it is not.
void Require16Bit(double width) {
    (void)ToCoordinate(width);
}

// The percentage band widths the heading shows: 1 to 100, else 5.
float BandWidth(std::int16_t pct) {
    // Example: 0 or 150 show as 5, and 12 shows as 12.
    return pct >= 1 && pct <= 100 ? static_cast<float>(pct) : 5.0f;
}

// The industry class as three digits ("7" is "007"); a class that is not a
// number stands as it is.
std::string ClassCode(const std::string& stored) {
    return IsNumeric(stored) ? FormatNumber(Val(stored), "000") : stored;
}

// Only two refusals are told apart: negative values on a logarithmic scale get their own titled
// box; any other refusal is reported, after a beep, as manual scaling without scale definitions.
void ShowRefusal(const ChartDrawInput& in, ScaleRefusal why) {
    IMessages& messages = *in.sys.messages;
    if (why == ScaleRefusal::NegativeValues) {
        messages.MsgBox(
            "You cannot display a Logarithmic chart when there are NEGATIVE values. Display the "
            "chart as an Arithmetic chart.",
            mb::OKOnly, std::string("Negative Values"));
        return;
    }
    messages.Beep();
    messages.MsgBox(
        " MANUAL SCALING has been selected but there are no chart scale definitions in the Name "
        "File for " +
            PadField(in.name.Code, 6) +
            "\nUse <Change Scales> in the Set Defaults window or add these scales directly to the "
            "Name File\nDo not use 0(zero) as chart base or ceiling\nOTHERWISE USE AUTOMATIC "
            "SCALING",
        mb::OKOnly);
}

// The records to load: the latest that fit the plot width, ending at the
// finish date when one is set (point and figure: the whole file).
void ChooseDataWindow(ChartDrawing& d, const RecordFile& prices, std::int32_t plotWidth) {
    // Writes the series' FirstRecord and, with a finish date, its PriceCount; LoadBars passes both
    // to LoadPriceData.
    BarSeries& s = d.chart.Series;
    // Point and figure loads from record 1 to the last, whatever the finish date or plot width.
    if (d.kind == ChartKind::PointFigure) {
        s.FirstRecord = 1;
        return;
    }
    if (d.in.finishDateSet) {
        // The whole file is read to find the last record dated on or before the finish date.
        const std::string bytes = prices.ReadAllRecords();
        const std::int32_t end = FinishRecord(bytes, d.in.dateLimitYMD);
        // When FinishRecord finds no record, PriceCount stays the file's record count.
        if (end > 0) s.PriceCount = static_cast<std::int16_t>(end);
        // The search leaves the record it stopped at in the price record.
        const std::int32_t last = end > 0 ? end : s.PriceCount;
        // Records count from 1, so record 3 starts two record lengths into the bytes.
        DecodePriceRecord(bytes.data() + static_cast<size_t>(last - 1) * kPriceRecordLength,
                          d.out.priceRec);
    }
    // FirstRecordToLoad works back from PriceCount by as many records as the plot width holds at
    // this spacing, using the period's records per unit.
    const double perUnit = RecordsPerUnit(d.in.periodCode, d.in.settings.weekFactor);
    s.FirstRecord =
        static_cast<std::int16_t>(FirstRecordToLoad(s.PriceCount, perUnit, plotWidth, d.spacing));
}

// Opens the price file, chooses and loads the records and lays out the
// volume area. The price file is closed on the way out.
Outcome LoadBars(ChartDrawing& d, IChartView& view) {
    const ChartDrawInput& in = d.in;
    ChartState& c = d.chart;
    BarSeries& s = c.Series;
    IPicture& pic = d.pic;
    const NameRecord& name = in.name;

    // Viewing a chart creates no file: a missing price file is no data.
    const std::string fileName = PriceFileName(name.Code);
    // DataFile is the name the messages show; with no price file name the code plus ".WDT" is
    // shown.
    c.DataFile = fileName.empty() ? Trim(name.Code) + ".WDT" : fileName;
    // Cleared before anything is read, so a no-data exit leaves no range from the last chart.
    s.FirstRecord = 0;
    const std::string path = in.chtData + fileName;
    std::optional<RecordFile> prices;
    std::int32_t count = 0;
    // With no file name or no file, count stays 0 and the no-data path is taken without opening
    // anything.
    if (!fileName.empty() && in.sys.fs->FileExists(path)) {
        prices.emplace(*in.sys.fs, path, kPriceRecordLength, RecordFile::Mode::ReadOnly);
        count = prices->Count();
    }
    s.PriceCount = CheckRecordCount(count);
    if (count < 1) {
        // Nothing of the last chart's bars stays for the panels and tools.
        s.Bars.clear();
        s.BarCount = -1;
        in.sys.messages->MsgBox("No Data for " + c.DataFile, mb::OKOnly, std::string(kCaption));
        return Outcome::NoData;
    }

    // Point and figure uses the input's spacing as it stands, not the bar pitch where 0 became 2.
    const std::int16_t spacing = d.kind == ChartKind::PointFigure ? in.spacing : d.spacing;
    // The window is chosen with the fixed wide plot width first, then the picture is widened to
    // hold it. Example: PriceCount 400, FirstRecord 1, spacing 3 give 399 × 3 + 120 = 1317 units.
    if (in.widePicture) {
        ChooseDataWindow(d, *prices, kWidePlotWidth);
        d.plotWidth = kWidePlotWidth;
        double width = static_cast<double>(s.PriceCount - s.FirstRecord) * spacing + 120;
        if (in.screenXFactor != 1.0f) width *= in.screenXFactor;
        // Checked before the view is widened, so a width that does not fit throws while the
        // picture is unchanged.
        Require16Bit(width);
        view.WidenChart(width);
        pic.SetScale(0, 0, width, pic.ScaleHeight());
    }
    // Uses the scale width the wide branch may just have set, so it must follow that branch.
    SetChartRight(c, pic.ScaleWidth());
    if (d.kind != ChartKind::PointFigure) view.SetScrollRange(s.PriceCount);
    // The plot area depends on ChartRight, so the window is chosen only after SetChartRight.
    if (!in.widePicture) {
        const PlotArea plot =
            PlotAreaOf(c.ChartLeft, c.ChartRight, in.settings.dBlank, in.swingOn, in.swingType);
        d.plotWidth = plot.width;
        d.swingStartX = plot.swingStartX;
        ChooseDataWindow(d, *prices, plot.width);
    }

    const LoadRequest request{s.FirstRecord, s.PriceCount, in.period, name.RecType,
                              in.volumeWanted};
    // A failed load throws with the series' LoadRecordNo still set, which DrawChart's message
    // reports.
    LoadPriceData(request, *prices, s, d.out.priceRec);
    d.out.volumeShown = s.VolumeShown;

    // Whether volume bars are drawn depends on the kind, the wish, the series' volumes and the
    // pair mode; the volume area is laid out from that answer.
    d.volumeBars = VolumeBarsShown(d.kind, in.volumeWanted, s.VolumeShown, d.pair);
    SetVolumeArea(c, d.volumeBars);
    // Volume units are only asked for on bar and line charts with volume wanted and lookups given.
    if (d.kind != ChartKind::PointFigure && in.volumeWanted && in.sys.lookups)
        in.sys.lookups->SetVolumeUnits(name.Code, s.VolumeShown, c);
    // Closed here on success; on a throw the optional closes it as it goes out of scope.
    prices.reset();
    return Outcome::Drawn;
}

// The bars' x: the second chart of a pair ends where the first one ends.
void PlaceFirstBar(ChartDrawing& d) {
    ChartState& c = d.chart;
    const std::int16_t bars = c.Series.BarCount;
    // A second chart with fewer bars than the first starts its bars further right so both end
    // together. Example: first 100 bars, this 80, spacing 2, ChartLeft 50 give AvgStartX 90.
    if (d.half == ChartHalf::Lower || d.pair == PairMode::Second) {
        if (c.FirstChartBarCount > bars)
            c.AvgStartX = ToCoordinate(
                c.ChartLeft + static_cast<double>(c.FirstChartBarCount - bars) * d.spacing);
    } else if (d.half == ChartHalf::Upper || d.pair == PairMode::First) {
        // The first chart keeps its bar count for the second one.
        c.FirstChartBarCount = bars;
    }
}

Outcome Draw(ChartDrawing& d, IChartView& view) {
    const ChartDrawInput& in = d.in;
    ChartState& c = d.chart;
    const ChartDrawSettings& cs = in.settings;
    IPicture& pic = d.pic;
    const NameRecord& name = in.name;

    c.AverageNo = 0;
    d.splitScreen = in.splitScreen;
    d.half = ChartHalfOf(in.splitScreen, in.splitHalf);
    d.pair = in.pair;
    d.period = in.period;
    d.kind = DrawnKind(in.kind, name.RecType);
    // A spacing of 0 is drawn as 2.
    d.spacing = in.spacing == 0 ? std::int16_t{2} : in.spacing;
    d.tenBar = TenBarAverage(cs.exponentialAverages);

    // The lower half of a split screen and the second chart of a pair add to the drawing record
    // the first chart created, and do not clear the picture.
    const bool append = d.half == ChartHalf::Lower || d.pair == PairMode::Second;
    d.rec =
        DrawingRecord::ForChart(*in.sys.fs, in.chtData, in.recordingOff,
                                append ? DrawingRecord::Mode::Append : DrawingRecord::Mode::Create);
    if (in.bands == 1) {
        d.bandAbove = BandWidth(name.PctAbove);
        d.bandBelow = BandWidth(name.PctBelow);
    }
    if (in.sys.lookups)
        d.industryClass = in.sys.lookups->IndustryClassName(ClassCode(name.IndClass));
    c.AvgCount = 0;

    // The picture's scale is its size; the oscillator pane shares its x scale.
    pic.SetScale(0, 0, pic.PixelWidth(), pic.PixelHeight());
    IPicture* pane = view.OscPane();
    if (pane) pane->SetScale(0, 0, pic.ScaleWidth(), pane->PixelHeight());

    d.lineColour = d.ColourOf(ColourRole::ChartLines);
    d.downColour = d.ColourOf(ColourRole::DownCandles);
    d.thirdColour = d.ColourOf(PaletteColour::Cyan);
    // The geometry also sets the oscillator panel's top in the result.
    SetChartGeometry(c, {pic.ScaleWidth(), pic.ScaleHeight(), pane != nullptr, d.half},
                     d.out.panelTop);

    // The lower half and a superimposed chart draw over what the picture holds.
    pic.SetForeColour(d.ColourOf(ColourRole::ChartTitle));
    if (!append && d.pair == PairMode::Ordinary) {
        pic.SetBackColour(d.ColourOf(ColourRole::Background));
        pic.Cls();
    }
    pic.SetCurrentX(20);
    pic.SetCurrentY(2);
    pic.SetFont(d.ChartFont(false));
    DrawChartTitle(d);

    // The heading is drawn before the price file is opened, so a chart with no data still shows
    // it.
    const Outcome loaded = LoadBars(d, view);
    if (loaded != Outcome::Drawn) return loaded;
    // One entry per bar from 0 to BarCount plus one: 50 bars give 52.
    c.AvgY.assign(static_cast<size_t>(c.Series.BarCount) + 2, 0);
    PlaceFirstBar(d);

    if (d.kind == ChartKind::PointFigure) {
        if (d.plugins.pointFigure) d.plugins.pointFigure->DrawBars(d);
        // The point-and-figure body reports a refusal in d.refused; it is checked only after the
        // body has run.
        if (d.refused != ScaleRefusal::None) {
            // The record is closed before the message box is shown.
            d.rec.Close();
            ShowRefusal(in, d.refused);
            return Outcome::Refused;
        }
    } else {
        d.out.spacing = d.spacing;
        d.logScale = IsLogPriceScale(d.kind, cs.logBarScale, cs.logLineScale);
        // The range comes from the data with automatic scaling, else from the name file's scales;
        // SetPriceScale may refuse it.
        const PriceRange range = SetChartScale(c, ScaleSourceOf(cs.autoScale, name));
        const ScaleRefusal refusal = SetPriceScale(c, range, d.logScale);
        if (refusal != ScaleRefusal::None) {
            d.rec.Close();
            ShowRefusal(in, refusal);
            return Outcome::Refused;
        }
        d.scaleTop = range.top;
        if (d.volumeBars)
            SetVolumeScale(c, cs.logVolumeScale, cs.volumeHeight, cs.limitVolumeHeight);
        DrawChartFrame(d);
        // Every kind but Line uses the bar and candlestick body; a missing body draws no bars,
        // while the frame and overlays are still drawn.
        IChartBody* body = d.kind == ChartKind::Line ? d.plugins.line : d.plugins.barCandle;
        if (body) body->DrawBars(d);
    }
    // Overlays are drawn on point-and-figure charts too.
    if (d.plugins.overlays) d.plugins.overlays->Draw(d);
    return Outcome::Drawn;
}

// The printed chart's size and the offsets that centre it on the page,
// worked out once (until the page set-up changes them): the chart and the
// oscillator pane under it.
PrintedPlacement SetPrintLayout(const PrintedPlacement& from, IChartView& view,
                                const IPicture& pic) {
    // With WhileEitherUnset the placement is worked out only while Cw or Ch is 0; the printed
    // height adds the oscillator pane's under the chart.
    return PrintPlacement(
        from, PlacementRule::WhileEitherUnset, [&] { return view.Printer(); },
        [&] {
            double height = pic.ScaleHeight();
            if (IPicture* pane = view.OscPane()) height += pane->ScaleHeight();
            return PrintedSize{pic.ScaleWidth(), height};
        });
}

// The chart window's lookups: the industry class table and the volume units
// of the download service's files.
class ContextLookups : public IChartLookups {
public:
    explicit ContextLookups(const Context& ctx) : ctx_(ctx) {}
    std::string IndustryClassName(const std::string& code) override {
        return vorn::IndustryClassName(ctx_, code);
    }
    void SetVolumeUnits(const std::string& code, bool volumeShown, ChartState& chart) override {
        vorn::SetVolumeUnits(ctx_, code, volumeShown, chart);
    }

private:
    const Context& ctx_;
};

void CloseQuietly(DrawingRecord& rec) {
    try {
        rec.Close();
    } catch (const std::exception&) {
        // Closed after a failed drawing: that failure is the one reported.
    }
}

}  // namespace

PrintedPlacement PrintedPlacementOf(const ChartSettingsState& cs) {
    return {cs.Efact, cs.Cw, cs.Ch, cs.PrintPageWidth, cs.PrintPageHeight, cs.SW, cs.SH};
}

void KeepPrintedPlacement(ChartSettingsState& cs, const PrintedPlacement& p) {
    cs.Efact = p.Efact;
    cs.Cw = p.Cw;
    cs.Ch = p.Ch;
    cs.PrintPageWidth = p.PrintPageWidth;
    cs.PrintPageHeight = p.PrintPageHeight;
    cs.SW = p.SW;
    cs.SH = p.SH;
}

// Works on a copy and returns it; after a failure the fields set so far are kept.
PrintedPlacement PlacePrintedChart(PrintedPlacement cs, IPrinter& printer, double width,
                                   double height) {
    try {
        const double pageWidth = printer.ScaleWidth(), pageHeight = printer.ScaleHeight();
        cs.Efact = DefaultEfact(width, height, pageWidth, pageHeight);
        // Efact times the chart's screen size (a chart unit is a screen pixel).
        cs.Cw = CLng(cs.Efact * width * kScreenTwipsPerUnit);
        cs.Ch = CLng(cs.Efact * height * kScreenTwipsPerUnit);
        // The negative offset centres the chart: half the spare page height above it. Example:
        // page height 11000 and Ch 8000 give -1500.
        cs.PrintPageHeight = CLng(-(pageHeight - cs.Ch) / 2);
        // The scale is set in two steps, the top first with the printer's present left, then the
        // left.
        printer.SetScale(printer.ScaleLeft(), cs.PrintPageHeight, pageWidth, pageHeight);
        cs.PrintPageWidth = CLng(-(pageWidth - cs.Cw) / 2);
        printer.SetScale(cs.PrintPageWidth, cs.PrintPageHeight, pageWidth, pageHeight);
        // SW and SH keep the offsets as set.
        cs.SW = cs.PrintPageWidth;
        cs.SH = cs.PrintPageHeight;
    } catch (const std::exception&) {
        // A page beyond the numbers, or a printer that stopped answering: the
        // placement stays as far as it got; printing reports the printer.
    }
    return cs;
}

PrintedPlacement PrintPlacement(PrintedPlacement from, PlacementRule rule,
                                const std::function<IPrinter*()>& printer,
                                const std::function<PrintedSize()>& size) {
    // WhileEitherUnset counts a placement as stored only when both Cw and Ch are non-zero; the
    // other rule needs just one of them.
    const bool stored = rule == PlacementRule::WhileEitherUnset ? from.Cw != 0 && from.Ch != 0
                                                                : from.Cw != 0 || from.Ch != 0;
    if (stored) return from;
    try {
        IPrinter* p = printer();
        // With no printer the placement is returned unchanged.
        if (!p) return from;
        const PrintedSize s = size();
        return PlacePrintedChart(from, *p, s.width, s.height);
    } catch (const std::exception&) {
        // No printer to ask: the chart stays unplaced; printing reports the printer.
    }
    return from;
}

// A whole screen stays as it is; after the upper half (1) comes the lower half and the second
// chart is asked for; after the lower half (2) the split ends; any other half stays as it is.
SplitScreenStep NextHalf(bool splitScreen, std::int16_t splitHalf) {
    if (!splitScreen) return {splitScreen, splitHalf, false};
    if (splitHalf == 2) return {false, 0, false};
    if (splitHalf == 1) return {true, 2, true};
    return {splitScreen, splitHalf, false};
}

std::string ChartErrorMessage(int number, const std::string& description,
                              const std::string& dataFile, std::int16_t recType,
                              std::int16_t recordNo, std::string_view date) {
    // Errors 0, invalid procedure call and overflow are reported as bad data, naming the record
    // when a load was running, else the date, with advice chosen by record type.
    if (number == 0 || number == err::InvalidProcedureCall || number == err::Overflow) {
        std::string text = "There is a problem with the data for " + dataFile + "\n";
        if (recordNo != 0)
            text += " at Rec Number (" + std::to_string(recordNo) + ") " + std::string(date);
        else
            text += " at date (" + std::string(date) + ") ";
        text += "\n";
        text += RecordTypeOf(recType) == RecordType::AdvanceDecline
                    ? "Use Check advance/decline totals procedure to adjust base to a higher "
                      "positive number."
                    : "Use View/Modify Data procedure to correct.";
        return text;
    }
    // Any other error gets the general text, plus a pointer to the record when a load was running.
    std::string text = UnexpectedErrorText(number, UnexpectedLayout::OneLine, description);
    if (recordNo != 0)
        text += " Check data at Record number " + std::to_string(recordNo) +
                " using View/Modify to check and correct.";
    return text;
}

ChartDrawResult DrawChart(const ChartDrawInput& input, ChartState& chart, IChartView& view,
                          const ChartPlugins& plugins) {
    IPicture& pic = view.ChartPicture();
    ChartDrawing d(input, chart, pic, plugins);
    d.view = &view;
    std::optional<BusyGuard> busy;
    // The busy indicator is held for the drawing and released before any message box.
    if (input.sys.busy) busy.emplace(*input.sys.busy);
    int number = 0;
    std::string description;
    try {
        d.out.outcome = Draw(d, view);
        // Closed inside the try, so a failure while closing is reported like any other.
        d.rec.Close();
        return d.out;
    } catch (const VbError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::bad_alloc&) {
        number = err::OutOfMemory;
        description = ErrorDescription(number);
    }
    // Errors from closing after a failure are swallowed, so the first failure is the one reported.
    CloseQuietly(d.rec);
    busy.reset();
    d.out.outcome = Outcome::Failed;
    const BarSeries& s = chart.Series;
    std::string date;
    // The date shown is that of the bar being drawn when currentBar names a bar, else that of the
    // price record the load stopped at.
    if (d.currentBar >= 0 && static_cast<size_t>(d.currentBar) < s.Bars.size())
        date = s.Bars[static_cast<size_t>(d.currentBar)].Date.str();
    else if (s.LoadRecordNo != 0)
        date = d.out.priceRec.Date;
    input.sys.messages->MsgBox(ChartErrorMessage(number, description, chart.DataFile,
                                                 input.name.RecType, s.LoadRecordNo, date),
                               mb::OKOnly, std::string(kCaption));
    return d.out;
}

ChartDrawInput ChartDrawInputOf(const Context& ctx) {
    const auto& cw = ctx.chartwin;
    const auto& cs = ctx.chartsettings;
    ChartDrawInput in;
    // Lookups stay null here; DrawMainChart supplies its own for the drawing.
    in.sys = {ctx.sys.fs, ctx.sys.messages, ctx.sys.busy, ctx.sys.host, nullptr};
    in.name = ctx.data.NameRec;
    in.priceRec = ctx.data.PriceRec;

    in.kind = cw.Kind();
    in.period = cw.ChartPeriod;
    in.periodCode = CodeOf(cw.ChartPeriod);
    in.spacing = cw.Spacing;
    in.bands = cw.Bands;
    in.volumeWanted = cw.VolumeWanted;
    in.volumeShown = cw.VolumeShown;
    in.reversalsOn = cw.ReversalsOn;
    in.outsideDays = cw.OutsideDays;
    in.showMMA = cw.ShowMMA;
    in.swingOn = cw.SwingOn;
    in.swingType = cw.SwingType;
    in.swingX = cw.SwingX;
    in.pfAuto = cw.PFAuto;
    in.pfBoxValue = cw.PFBoxValue;
    in.oscCode = cw.OscCode;
    in.finishDateSet = cw.FinishDateSet;
    in.dateLimitYMD = cw.DateLimitYMD;
    in.splitScreen = cw.SplitScreen;
    in.splitHalf = cw.SplitHalf;
    in.pair = cw.Pair;
    in.recordingOff = cw.RecordingOff;
    // The wide picture is drawn when AnalAutoRedraw is set.
    in.widePicture = cw.AnalAutoRedraw;

    ChartDrawSettings& set = in.settings;
    set.autoScale = cs.AutoScale();
    set.logBarScale = cs.LogBarScale();
    set.logLineScale = cs.LogLineScale();
    set.logVolumeScale = cs.LogVolumeScale();
    set.limitVolumeHeight = cs.LimitVolumeHeight();
    set.volumeHeight = cs.VolumeHeight;
    set.weekFactor = cs.WeekFactor;
    set.dBlank = cs.DBlank;
    set.gridOn = cs.GridOn();
    set.midGrid = cs.MidGrid;
    set.vgSpace = cs.VGSpace;
    set.vgSpaceZero = cs.VGSpaceZero;
    set.stopLoss = cs.StopLoss;
    set.slPercent = cs.SLPercent;
    set.averageOneOn = cs.AverageOneOn();
    set.averageTwoOn = cs.AverageTwoOn();
    set.exponentialAverages = cs.ExponentialAverages();
    set.av1D = cs.Av1D;
    set.av2D = cs.Av2D;
    set.av1W = cs.Av1W;
    set.av2W = cs.Av2W;
    set.mmaPeriods = cs.MMAPeriods;
    set.cFont = cs.CFont;
    set.cFontSize = cs.CFontSize;
    set.sFont = cs.SFont;
    set.sFontSize = cs.SFontSize;

    in.colours = ctx.shell.ChartColours;
    in.switchN = ctx.shell.SwitchN;
    in.chtData = ctx.shell.ChtData;
    in.chtMiscFolder = ctx.shell.ChtMiscFolder;
    in.screenXFactor = ctx.shell.ScreenXFactor;
    in.panelTop = ctx.osc.PanelTop;
    return in;
}

void StoreChartDrawResult(Context& ctx, const ChartDrawResult& result) {
    auto& cw = ctx.chartwin;
    cw.VolumeShown = result.volumeShown;
    cw.Spacing = result.spacing;
    cw.SwingX = result.swingX;
    cw.PFAuto = result.pfAuto;
    cw.PFBoxValue = result.pfBoxValue;
    ctx.osc.PanelTop = result.panelTop;
    ctx.data.PriceRec = result.priceRec;
}

void DrawMainChart(Context& ctx, ChartState& chart, IChartView& view) {
    DrawMainChart(ctx, chart, view, StandardChartPlugins());
}

void DrawMainChart(Context& ctx, ChartState& chart, IChartView& view, const ChartPlugins& plugins) {
    auto& cw = ctx.chartwin;
    // These window flags are set before the drawing, whatever its outcome.
    cw.SplitScreenOn = cw.SplitScreen;
    cw.SavedChartShown = false;
    cw.OscHost = OscHost::ChartWindow;
    cw.SuperimposeOn = cw.ChartCmdCode == ChartCommand::Superimpose;

    ContextLookups lookups(ctx);
    ChartDrawInput input = ChartDrawInputOf(ctx);
    input.sys.lookups = &lookups;
    const ChartDrawResult result = DrawChart(input, chart, view, plugins);
    StoreChartDrawResult(ctx, result);
    // After a failure nothing more is done; a refused chart still measures its record start but
    // gets no print placement or split-screen step.
    if (result.outcome == Outcome::Failed) return;
    // Where a panel drawn afresh starts its recorded steps.
    ctx.chartwin.PanelRecordStart =
        ChartRecordLength(ctx.fs(), ctx.shell.ChtData, ctx.chartwin.RecordingOff);
    if (result.outcome == Outcome::Refused) return;
    KeepPrintedPlacement(ctx.chartsettings, SetPrintLayout(PrintedPlacementOf(ctx.chartsettings),
                                                           view, view.ChartPicture()));
    const SplitScreenStep next = NextHalf(cw.SplitScreen, cw.SplitHalf);
    cw.SplitScreen = next.splitScreen;
    cw.SplitHalf = next.splitHalf;
    // Asked only after the split-screen flags name the lower half.
    if (next.askSecondChart) view.AskSecondChart();
}

}  // namespace vorn
