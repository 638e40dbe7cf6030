/*
 * Prints a chart by reading its drawing record line by line and replaying each line on a printer,
 * scaled from screen units to twips by one factor on both axes. PrintChart sets the caption,
 * orientation, busy state and page placement, then hands lines to Replay, which carries font and
 * pen state from line to line. A VbError during the replay is held until the document is finished
 * and the busy state ended, and is then reported in a message box. PrintChartCopies repeats the
 * whole print once per copy.
 */
#include "chart/PrintChart.h"

#include <optional>

#include "chart/DrawingRecord.h"
#include "common/Context.h"
#include "common/ErrorMessages.h"
#include "common/ListReport.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Gives the window its caption back however the print ends.
class CaptionGuard {
public:
    // The caption is saved before it is replaced, and the destructor puts it back even when the
    // print throws.
    CaptionGuard(IPrintingWindow& w, const std::string& caption) : w_(w), saved_(w.Caption()) {
        w_.SetCaption(caption);
    }
    ~CaptionGuard() { w_.SetCaption(saved_); }
    CaptionGuard(const CaptionGuard&) = delete;
    CaptionGuard& operator=(const CaptionGuard&) = delete;

private:
    IPrintingWindow& w_;
    std::string saved_;
};

// The printer answers: a colour printer prints the colours (white as black
// when asked to), any other prints everything in palette black.
Colour PrintedColour(const ShellState& sh, Colour c) {
    const auto& table = sh.ChartColours;
    // A ColourPrinter of 1 keeps colours, turning white and light grey to black only with
    // WhiteAsBlack 1; 0 prints all in black; any other value keeps colours as given.
    if (sh.ColourPrinter == 1) {
        if (sh.WhiteAsBlack == 1 &&
            (c == table[PaletteColour::White] || c == table[PaletteColour::LightGrey]))
            return table[PaletteColour::Black];
        return c;
    }
    if (sh.ColourPrinter == 0) return table[PaletteColour::Black];
    return c;
}

bool Blank(const std::string& text) {
    return Trim(text).empty();
}

// One replay of the record on the printer.
class Replay {
public:
    Replay(Context& ctx, IPrinter& printer, PrintFactors f)
        : sh_(ctx.shell), cs_(ctx.chartsettings), p_(printer), f_(f) {}

    // The font in hand while a font is being set: named by the message of a
    // font the printer refuses.
    std::string fontInHand;

    void Start() {
        // fontInHand names the font only while SetFont may throw; if it throws, the name is left
        // for PrintChart's printer-font message.
        fontInHand = "Font 1";
        font_ = p_.Font();
        font_.name = cs_.CFont;
        font_.bold = cs_.CFontBold;
        p_.SetFont(font_);
        fontInHand.clear();
        p_.SetDrawStyle(DrawStyle::Solid);
        p_.SetDrawWidth(kW);
    }

    // The width of "H" lines and "P" points, in device pixels.
    void UseLineWidth(int w) { lineWidth_ = w; }

    void Draw(const DrawingFields& l) {
        // Most kinds set the pen width before drawing; 'F' fills with whatever width the line
        // before left, and kinds not listed are skipped.
        const char kind = l.Kind();
        switch (kind) {
            case 'T':
                Text(l);
                return;
            case 'S':
                ScaleText(l);
                return;
            case 'Z':
                Mark(l);
                return;
            case 'B':
                p_.SetDrawWidth(kW);
                p_.Box(X(l, 2), Y(l, 3), X(l, 4), Y(l, 5), Colour6(l));
                return;
            case 'C':
                p_.FillBox(X(l, 2), Y(l, 3), X(l, 4), Y(l, 5), Colour6(l));
                p_.SetDrawWidth(1);
                return;
            case 'F':
                p_.FillBox(X(l, 2), Y(l, 3), X(l, 4), Y(l, 5), Colour6(l));
                return;
            case 'X':
                p_.SetDrawWidth(kW);
                p_.FillBox(X(l, 2), Y(l, 3), X(l, 4), Y(l, 5), Colour6(l));
                p_.SetDrawWidth(kW);
                return;
            case 'H':
                p_.SetDrawWidth(lineWidth_);
                p_.Line(X(l, 2), Y(l, 3), X(l, 4), Y(l, 5), Colour6(l));
                p_.SetDrawWidth(kW);
                return;
            case 'L':
            case 'M':
                p_.SetDrawWidth(kW);
                p_.Line(X(l, 2), Y(l, 3), X(l, 4), Y(l, 5), Colour6(l));
                return;
            case 'D':
            case 'E':
                p_.SetDrawWidth(kW);
                p_.SetDrawStyle(DrawStyle::Dash);
                p_.Line(X(l, 2), Y(l, 3), X(l, 4), Y(l, 5), Colour6(l));
                p_.SetDrawStyle(DrawStyle::Solid);
                return;
            case 'V':
                p_.SetDrawWidth(kW);
                p_.SetDrawStyle(DrawStyle::Dot);
                p_.Line(X(l, 2), Y(l, 3), X(l, 4), Y(l, 5), Colour6(l));
                p_.SetDrawWidth(kW);
                p_.SetDrawStyle(DrawStyle::Solid);
                return;
            case 'P':
            case 'K':
                // A dot: the print line width, or a heavy one of 3 device pixels.
                p_.SetDrawWidth(kind == 'P' ? lineWidth_ : 3);
                // Points take their colour from field 4, where boxes and lines use field 6.
                p_.PSet(X(l, 2), Y(l, 3), PrintedColour(sh_, l.Whole(4)));
                p_.SetDrawWidth(kW);
                return;
            default:
                return;
        }
    }

private:
    static constexpr int kW = 1;  // the standard width

    // Scaled coordinates of boxes, lines and points, in whole twips.
    double X(const DrawingFields& l, int n) const { return CLng(l.Number(n) * f_.x); }
    double Y(const DrawingFields& l, int n) const { return CLng(l.Number(n) * f_.y); }
    Colour Colour6(const DrawingFields& l) const { return PrintedColour(sh_, l.Whole(6)); }

    // Text positions are scaled but not rounded to whole twips, unlike X and Y.
    void PlaceText(const DrawingFields& l) {
        p_.SetForeColour(Colour6(l));
        p_.SetCurrentX(l.Number(3) * f_.x);
        p_.SetCurrentY(l.Number(4) * f_.y);
        p_.Print(l.F[4]);
    }

    // Texts scale with the chart: a point on the screen is f / 15 points on paper.
    void SetSize(const DrawingFields& l) { font_.size = l.Number(2) * f_.y / kScreenTwipsPerUnit; }

    void Text(const DrawingFields& l) {
        // SwitchN makes the font bold and applies it even when the text turns out blank.
        if (sh_.SwitchN) {
            font_.bold = true;
            p_.SetFont(font_);
        }
        if (Blank(l.F[4])) return;
        // Since f.y is kScreenTwipsPerUnit times Efact, the size is field 2 times Efact: 8 at
        // Efact 1.5 prints at 12 points.
        SetSize(l);
        p_.SetFont(font_);
        PlaceText(l);
    }

    void ScaleText(const DrawingFields& l) {
        if (!Blank(l.F[4])) {
            fontInHand = "Font 2";
            font_.name = cs_.SFont;
            p_.SetFont(font_);
            fontInHand.clear();
            if (!sh_.SwitchN) font_.bold = false;
            SetSize(l);
            p_.SetFont(font_);
            PlaceText(l);
        }
        // The chart font, solid style and standard width come back after every scale line, blank
        // or not.
        font_.name = cs_.CFont;
        font_.bold = cs_.CFontBold;
        p_.SetFont(font_);
        p_.SetDrawStyle(DrawStyle::Solid);
        p_.SetDrawWidth(kW);
    }

    void Mark(const DrawingFields& l) {
        SetSize(l);
        font_.bold = true;
        font_.italic = true;
        p_.SetFont(font_);
        PlaceText(l);
        // Bold stays off afterwards whatever CFontBold holds, until a scale line restores it.
        font_.italic = false;
        font_.bold = false;
        p_.SetFont(font_);
    }

    const ShellState& sh_;
    const ChartSettingsState& cs_;
    IPrinter& p_;
    PrintFactors f_;
    int lineWidth_ = 2;
    FontSpec font_;
};

}  // namespace

PrintFactors ChartPrintFactors(float efact) {
    return {kScreenTwipsPerUnit * efact, kScreenTwipsPerUnit * efact};
}

float DefaultEfact(double width, double height, double pageWidth, double pageHeight) {
    int tenths = 15;
    // Steps down from 1.5 by tenths until the scaled chart fits both ways, stopping at 0.1 even if
    // it still does not fit; a chart 12000 twips wide at scale 1 on a page 11000 wide gets 0.9.
    while (tenths > 1 && (tenths * width * kScreenTwipsPerUnit > 10 * pageWidth ||
                          tenths * height * kScreenTwipsPerUnit > 10 * pageHeight))
        --tenths;
    return static_cast<float>(tenths) / 10;
}

void PrintChart(Context& ctx, IPrintingWindow& frm, IPrinter& printer, ChartPictureSize chart) {
    auto& cs = ctx.chartsettings;
    const auto& cw = ctx.chartwin;
    CaptionGuard caption(frm, "PRINTING - WAIT");
    // A failure before the replay passes to the caller with the document
    // ended, and the pages printed so far going out.
    PrintDocument document(printer, FailedDocument::KeptAsPrinted);
    if (cs.Orient == 1 || cs.Orient == 2)
        printer.SetOrientation(cs.Orient == 2 ? IPrinter::Orientation::Landscape
                                              : IPrinter::Orientation::Portrait);
    // Held in an optional so the busy state can end before any message box is shown.
    std::optional<BusyGuard> busy(std::in_place, ctx.busy());

    const PrintFactors f = ChartPrintFactors(cs.Efact);
    const double pageWidth = printer.PageWidthTwips(), pageHeight = printer.PageHeightTwips();
    // Without a placement of both edges the chart is centred on the page.
    if (cs.SW == 0 || cs.SH == 0) {
        const std::int32_t printedWidth = CLng(chart.width * f.x);
        const std::int32_t printedHeight = CLng(chart.height * f.y);
        // The origin moves by half the spare page, negated: a page 12000 twips wide and a printed
        // width of 8000 give SW = -2000. The placement is kept in the settings, so later prints
        // and copies reuse it.
        cs.SH = CLng(-(pageHeight - printedHeight) / 2);
        cs.SW = CLng(-(pageWidth - printedWidth) / 2);
    }
    printer.SetScale(cs.SW, cs.SH, pageWidth, pageHeight);

    std::optional<VbError> failure;
    Replay replay(ctx, printer, f);
    try {
        replay.Start();
        // An out-of-range width is replaced by 2 in the settings themselves.
        if (cs.LineWidth < 1 || cs.LineWidth > 10) cs.LineWidth = 2;
        replay.UseLineWidth(CInt(cs.LineWidth));
        const std::string path = cw.SavedChartShown ? cw.SavedChartFile : DrawingRecordPath(ctx);
        const std::string contents = ctx.fs().ReadAll(path);
        std::string_view rest = contents, line;
        while (NextRecordLine(rest, line)) replay.Draw(SplitDrawingLine(line));
    } catch (const VbError& e) {
        failure = e;
    }
    // The document is finished before any message is shown, on success and failure alike.
    document.Finish();
    busy.reset();
    if (!failure) return;
    // This error is taken as a refused font; fontInHand is empty when it came from outside a font
    // change.
    if (failure->number() == err::InvalidPropertyValue) {
        ctx.messages().MsgBox("Your printer will not accept font selected for " + replay.fontInHand,
                              mb::OKOnly, std::string("Printer Font"));
    } else {
        ctx.messages().MsgBox(
            UnexpectedErrorText(failure->number(), UnexpectedLayout::Lines, failure->description()),
            mb::OKOnly, std::string("Chart Printing"));
    }
}

void PrintChartCopies(Context& ctx, IPrintingWindow& frm, const ChartPrinterFor& printerFor,
                      ChartPictureSize chart) {
    const std::int32_t copies = CLng(ctx.shell.PrintCopies);
    // Zero or fewer copies print nothing; a null printer stops the remaining copies, and each copy
    // is a full print with its own caption, document and error message.
    for (std::int32_t copy = 1; copy <= copies; ++copy) {
        const std::unique_ptr<IPrinter> printer = printerFor(copy);
        if (!printer) return;
        PrintChart(ctx, frm, *printer, chart);
    }
}

}  // namespace vorn
