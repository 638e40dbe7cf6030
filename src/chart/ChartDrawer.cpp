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

const char* const kCaption = "Chart Display";

enum class Outcome { Drawn, NoData, Refused };

std::int16_t ToCoordinate(double v) {
    return CInt(v);
}

// The percentage band widths the heading shows: 1 to 100, else 5.
float BandWidth(std::int16_t pct) {
    return pct >= 1 && pct <= 100 ? static_cast<float>(pct) : 5.0f;
}

// The industry class as three digits ("7" is "007"); a class that is not a
// number stands as it is.
std::string ClassCode(const std::string& stored) {
    return IsNumeric(stored) ? FormatNumber(Val(stored), "000") : stored;
}

void ShowRefusal(Context& ctx, ScaleRefusal why) {
    if (why == ScaleRefusal::NegativeValues) {
        ctx.messages().MsgBox(
            "You cannot display a Logarithmic chart when there are NEGATIVE values. Display the "
            "chart as an Arithmetic chart.",
            mb::OKOnly, std::string("Negative Values"));
        return;
    }
    ctx.messages().Beep();
    ctx.messages().MsgBox(
        " MANUAL SCALING has been selected but there are no chart scale definitions in the Name "
        "File for " +
            PadField(ctx.data.NameRec.Code, 6) +
            "\nUse <Change Scales> in the Set Defaults window or add these scales directly to the "
            "Name File\nDo not use 0(zero) as chart base or ceiling\nOTHERWISE USE AUTOMATIC "
            "SCALING",
        mb::OKOnly);
}

// The records to load: the latest that fit the plot width, ending at the
// finish date when one is set (point and figure: the whole file).
void ChooseDataWindow(ChartDrawing& d, const RecordFile& prices, std::int32_t plotWidth) {
    Context& ctx = d.ctx;
    BarSeries& s = d.chart.Series;
    if (d.kind == ChartKind::PointFigure) {
        s.FirstRecord = 1;
        return;
    }
    const auto& cw = ctx.chartwin;
    if (cw.FinishDateSet) {
        const std::string bytes = prices.ReadAllRecords();
        const std::int32_t end = FinishRecord(bytes, cw.DateLimitYMD);
        if (end > 0) s.PriceCount = static_cast<std::int16_t>(end);
        // The search leaves the record it stopped at in the shared buffer.
        const std::int32_t last = end > 0 ? end : s.PriceCount;
        DecodePriceRecord(bytes.data() + static_cast<size_t>(last - 1) * kPriceRecordLength,
                          ctx.data.PriceRec);
    }
    const double perUnit = RecordsPerUnit(cw.PeriodCode, ctx.chartsettings.WeekFactor);
    s.FirstRecord =
        static_cast<std::int16_t>(FirstRecordToLoad(s.PriceCount, perUnit, plotWidth, d.spacing));
}

// Opens the price file, chooses and loads the records and lays out the
// volume area. The price file is closed on the way out.
Outcome LoadBars(ChartDrawing& d, IChartView& view) {
    Context& ctx = d.ctx;
    ChartState& c = d.chart;
    BarSeries& s = c.Series;
    auto& cw = ctx.chartwin;
    IPicture& pic = d.pic;
    const NameRecord& name = ctx.data.NameRec;

    // Viewing a chart creates no file: a missing price file is no data.
    const std::string fileName = PriceFileName(name.Code);
    c.DataFile = fileName.empty() ? Trim(name.Code) + ".WDT" : fileName;
    s.FirstRecord = 0;
    const std::string path = ctx.shell.ChtData + fileName;
    std::optional<RecordFile> prices;
    std::int32_t count = 0;
    if (!fileName.empty() && FileExists(ctx, path)) {
        prices.emplace(ctx.fs(), path, kPriceRecordLength, RecordFile::Mode::ReadOnly);
        count = prices->Count();
    }
    s.PriceCount = CheckRecordCount(count);
    if (count < 1) {
        // Nothing of the last chart's bars stays for the panels and tools.
        s.Bars.clear();
        s.BarCount = -1;
        ctx.messages().MsgBox("No Data for " + c.DataFile, mb::OKOnly, std::string(kCaption));
        return Outcome::NoData;
    }

    const std::int16_t spacing = d.kind == ChartKind::PointFigure ? cw.Spacing : d.spacing;
    if (cw.AnalAutoRedraw) {
        ChooseDataWindow(d, *prices, kWidePlotWidth);
        d.plotWidth = kWidePlotWidth;
        double width = static_cast<double>(s.PriceCount - s.FirstRecord) * spacing + 120;
        if (ctx.shell.ScreenXFactor != 1.0f) width *= ctx.shell.ScreenXFactor;
        ToCoordinate(width);
        view.WidenChart(width);
        pic.SetScale(0, 0, width, pic.ScaleHeight());
    }
    SetChartRight(c, pic.ScaleWidth());
    if (d.kind != ChartKind::PointFigure) view.SetScrollRange(s.PriceCount);
    if (!cw.AnalAutoRedraw) {
        const PlotArea plot = PlotAreaOf(c.ChartLeft, c.ChartRight, ctx.chartsettings.DBlank,
                                         cw.SwingOn, cw.SwingType);
        d.plotWidth = plot.width;
        d.swingStartX = plot.swingStartX;
        ChooseDataWindow(d, *prices, plot.width);
    }

    const LoadRequest request{s.FirstRecord, s.PriceCount, PeriodOf(cw.PeriodCode), name.RecType,
                              cw.VolumeWanted};
    LoadPriceData(request, *prices, s, ctx.data.PriceRec);
    cw.VolumeShown = s.VolumeShown;

    d.volumeBars =
        VolumeBarsShown(d.kind, cw.VolumeWanted, s.VolumeShown, static_cast<std::int32_t>(d.pair));
    SetVolumeArea(c, d.volumeBars);
    if (d.kind != ChartKind::PointFigure && cw.VolumeWanted)
        SetVolumeUnits(ctx, name.Code, s.VolumeShown, c);
    prices.reset();
    return Outcome::Drawn;
}

// The bars' x: the second chart of a pair ends where the first one ends.
void PlaceFirstBar(ChartDrawing& d) {
    ChartState& c = d.chart;
    const std::int16_t bars = c.Series.BarCount;
    if (d.half == ChartHalf::Lower || d.pair == PairMode::Second) {
        if (c.FirstChartBarCount > bars)
            c.AvgStartX = ToCoordinate(
                c.ChartLeft + static_cast<double>(c.FirstChartBarCount - bars) * d.spacing);
    } else if (d.half == ChartHalf::Upper || d.pair == PairMode::First) {
        c.FirstChartBarCount = bars;
    }
}

Outcome Draw(ChartDrawing& d, IChartView& view) {
    Context& ctx = d.ctx;
    ChartState& c = d.chart;
    auto& cw = ctx.chartwin;
    const auto& cs = ctx.chartsettings;
    IPicture& pic = d.pic;
    const NameRecord& name = ctx.data.NameRec;

    cw.SplitScreenOn = cw.SplitScreen;
    cw.SavedChartShown = false;
    cw.OscHost = "CHTS";
    c.AverageNo = 0;
    d.splitScreen = cw.SplitScreen;
    d.half = ChartHalfOf(cw.SplitScreen, cw.SplitHalf);
    d.pair = cw.Pair;
    d.period = cw.ChartPeriod();
    d.kind = DrawnKind(cw.Kind(), name.RecType);
    d.spacing = cw.Spacing == 0 ? std::int16_t{2} : cw.Spacing;
    d.tenBar = TenBarAverage(cs.ExponentialAverages());

    const bool append = d.half == ChartHalf::Lower || d.pair == PairMode::Second;
    d.rec = DrawingRecord::ForChart(
        ctx, append ? DrawingRecord::Mode::Append : DrawingRecord::Mode::Create);
    if (cw.Bands == 1) {
        d.bandAbove = BandWidth(name.PctAbove);
        d.bandBelow = BandWidth(name.PctBelow);
    }
    d.industryClass = IndustryClassName(ctx, ClassCode(name.IndClass));
    c.AvgCount = 0;
    cw.SuperimposeOn = cw.ChartCmdCode == 20;

    // The picture's scale is its size; the oscillator pane shares its x scale.
    pic.SetScale(0, 0, pic.PixelWidth(), pic.PixelHeight());
    IPicture* pane = view.OscPane();
    if (pane) pane->SetScale(0, 0, pic.ScaleWidth(), pane->PixelHeight());

    d.lineColour = d.ColourOf(18);
    d.downColour = d.ColourOf(28);
    d.thirdColour = d.ColourOf(11);
    SetChartGeometry(c, {pic.ScaleWidth(), pic.ScaleHeight(), pane != nullptr, d.half},
                     ctx.osc.PanelTop);

    // The lower half and a superimposed chart draw over what the picture holds.
    pic.SetForeColour(d.ColourOf(26));
    if (!append && d.pair == PairMode::Ordinary) {
        pic.SetBackColour(d.ColourOf(17));
        pic.Cls();
    }
    pic.SetCurrentX(20);
    pic.SetCurrentY(2);
    pic.SetFont(d.ChartFont(false));
    DrawChartTitle(d);

    const Outcome loaded = LoadBars(d, view);
    if (loaded != Outcome::Drawn) return loaded;
    c.AvgY.assign(static_cast<size_t>(c.Series.BarCount) + 2, 0);
    PlaceFirstBar(d);

    if (d.kind == ChartKind::PointFigure) {
        if (d.plugins.pointFigure) d.plugins.pointFigure->DrawBars(d);
        if (d.refused != ScaleRefusal::None) {
            d.rec.Close();
            ShowRefusal(ctx, d.refused);
            return Outcome::Refused;
        }
    } else {
        cw.Spacing = d.spacing;
        d.logScale = IsLogPriceScale(d.kind, cs.LogBarScale(), cs.LogLineScale());
        SetChartScale(c, ScaleSourceOf(ctx));
        const ScaleRefusal refusal = SetPriceScale(c, d.logScale, d.scaleTop);
        if (refusal != ScaleRefusal::None) {
            d.rec.Close();
            ShowRefusal(ctx, refusal);
            return Outcome::Refused;
        }
        if (d.volumeBars) SetVolumeScale(c, cs.LogVolumeScale(), cs.VolumeHeight);
        DrawChartFrame(d);
        IChartBody* body = d.kind == ChartKind::Line ? d.plugins.line : d.plugins.barCandle;
        if (body) body->DrawBars(d);
    }
    if (d.plugins.overlays) d.plugins.overlays->Draw(d);
    return Outcome::Drawn;
}

// The printed chart's size and the offsets that centre it on the page,
// worked out once (until the page set-up changes them). Any failure, such as
// having no printer, leaves them as far as they got.
void SetPrintLayout(Context& ctx, IChartView& view, const IPicture& pic) {
    const auto& cs = ctx.chartsettings;
    if (cs.Cw != 0 && cs.Ch != 0) return;
    try {
        IPrinter* printer = view.Printer();
        if (!printer) return;
        double height = pic.ScaleHeight();
        if (IPicture* pane = view.OscPane()) height += pane->ScaleHeight();
        PlacePrintedChart(ctx, *printer, pic.ScaleWidth(), height);
    } catch (const std::exception&) {
    }
}

// A split screen goes on to its lower half, or is complete.
void NextHalf(Context& ctx, IChartView& view) {
    auto& cw = ctx.chartwin;
    if (!cw.SplitScreen) return;
    if (cw.SplitHalf == 2) {
        cw.SplitScreen = false;
        cw.SplitHalf = 0;
    } else if (cw.SplitHalf == 1) {
        cw.SplitHalf = 2;
        view.AskSecondChart();
    }
}

void CloseQuietly(DrawingRecord& rec) {
    try {
        rec.Close();
    } catch (const std::exception&) {
    }
}

}  // namespace

void PlacePrintedChart(Context& ctx, IPrinter& printer, double width, double height) {
    auto& cs = ctx.chartsettings;
    try {
        const double pageWidth = printer.ScaleWidth(), pageHeight = printer.ScaleHeight();
        cs.Efact = DefaultEfact(width, height, pageWidth, pageHeight);
        // Efact times the chart's screen size (a chart unit is a screen pixel).
        cs.Cw = CLng(cs.Efact * width * kScreenTwipsPerUnit);
        cs.Ch = CLng(cs.Efact * height * kScreenTwipsPerUnit);
        cs.PrintPageHeight = CLng(-(pageHeight - cs.Ch) / 2);
        printer.SetScale(printer.ScaleLeft(), cs.PrintPageHeight, pageWidth, pageHeight);
        cs.PrintPageWidth = CLng(-(pageWidth - cs.Cw) / 2);
        printer.SetScale(cs.PrintPageWidth, cs.PrintPageHeight, pageWidth, pageHeight);
        cs.SW = cs.PrintPageWidth;
        cs.SH = cs.PrintPageHeight;
    } catch (const std::exception&) {
    }
}

std::string ChartErrorMessage(int number, const std::string& description,
                              const std::string& dataFile, std::int16_t recType,
                              std::int16_t recordNo, std::string_view date) {
    if (number == 0 || number == err::InvalidProcedureCall || number == err::Overflow) {
        std::string text = "There is a problem with the data for " + dataFile + "\n";
        if (recordNo != 0)
            text += " at Rec Number (" + std::to_string(recordNo) + ") " + std::string(date);
        else
            text += " at date (" + std::string(date) + ") ";
        text += "\n";
        text += recType == 3
                    ? "Use Check advance/decline totals procedure to adjust base to a higher "
                      "positive number."
                    : "Use View/Modify Data procedure to correct.";
        return text;
    }
    std::string text = UnexpectedErrorText(number, UnexpectedLayout::OneLine, description);
    if (recordNo != 0)
        text += " Check data at Record number " + std::to_string(recordNo) +
                " using View/Modify to check and correct.";
    return text;
}

void DrawMainChart(Context& ctx, ChartState& chart, IChartView& view) {
    DrawMainChart(ctx, chart, view, StandardChartPlugins());
}

void DrawMainChart(Context& ctx, ChartState& chart, IChartView& view, const ChartPlugins& plugins) {
    IPicture& pic = view.ChartPicture();
    ChartDrawing d(ctx, chart, pic, plugins);
    d.view = &view;
    std::optional<BusyGuard> busy(std::in_place, ctx.busy());
    int number = 0;
    std::string description;
    try {
        const Outcome outcome = Draw(d, view);
        d.rec.Close();
        ctx.chartwin.PanelRecordStart = ChartRecordLength(ctx);
        busy.reset();
        if (outcome == Outcome::Refused) return;
        SetPrintLayout(ctx, view, pic);
        NextHalf(ctx, view);
        return;
    } catch (const VbError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::bad_alloc&) {
        number = err::OutOfMemory;
        description = ErrorDescription(number);
    }
    CloseQuietly(d.rec);
    busy.reset();
    const BarSeries& s = chart.Series;
    std::string date;
    if (d.currentBar >= 0 && static_cast<size_t>(d.currentBar) < s.Bars.size())
        date = s.Bars[static_cast<size_t>(d.currentBar)].Date.str();
    else if (s.LoadRecordNo != 0)
        date = ctx.data.PriceRec.Date;
    ctx.messages().MsgBox(ChartErrorMessage(number, description, chart.DataFile,
                                            ctx.data.NameRec.RecType, s.LoadRecordNo, date),
                          mb::OKOnly, std::string(kCaption));
}

}  // namespace vorn
