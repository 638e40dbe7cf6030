/*
 * Lets the user type a note onto the price chart and appends it as one line to the security's .Txt
 * annotation file. Arm sets TextArmed and clears NoteText in the shared chart-window modes; Press
 * records the note's position and sets placed_. Key echoes each printable character at that
 * position and handles backspace and Enter, and Store builds the line with NoteLineFor, appends it
 * and disarms. Keys arriving before Press are swallowed, and End drops only the placed position,
 * leaving TextArmed as it is.
 */
#include "chartwin/TextNoteTool.h"

#include "chart/AnnotationFiles.h"
#include "chart/ChartScale.h"
#include "chart/ChartState.h"
#include "chartwin/ChartWindowCore.h"
#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

// A note is typed in the chart title's colour and stored with the scales'.
constexpr ColourRole kNoteColour = ColourRole::ChartTitle;
// The stored colour role differs from the one used on screen while typing.
constexpr ColourRole kStoredColour = ColourRole::ScalesText;

}  // namespace

std::optional<std::string> NoteLineFor(const ChartState& c, std::int16_t spacing, double x,
                                       double y, const std::string& text, Colour colour) {
    // BarCount serves as the highest index read from Bars; a negative count means no bars.
    const std::int32_t last = c.Series.BarCount;
    if (last < 0) return std::nullopt;
    // The bar index is the offset from ChartLeft over spacing, clamped to 0..last. With ChartLeft
    // 40 and spacing 6, x 100 gives 60/6 = bar 10, and x 10 gives -5, so bar 0.
    std::int32_t i = CLng((x - c.ChartLeft) / spacing);
    if (i > last) i = last;
    if (i < 0) i = 0;
    const std::string date = Trim(c.Series.Bars[static_cast<size_t>(i)].Date.view());
    // The price at the click's height comes from the chart's price mapping and is written with two
    // decimals.
    const double price = c.Price.FromY(y);
    return "T,8.25," + date + "," + FormatNumber(price, "#.00") + "," + Trim(text) + "," +
           CStr(static_cast<std::int32_t>(colour));
}

void TextNoteTool::Arm() {
    // On point-and-figure charts the tool stays unarmed and the pointer unchanged.
    if (env_.ctx.chartwin.ChartType == ChartKind::PointFigure) return;
    env_.window.SetPointer(ToolPointer::Text);
    env_.core.Modes.TextArmed = true;
    env_.core.Modes.NoteText.clear();
}

void TextNoteTool::Press(double x, double y) {
    noteX_ = x;
    noteY_ = y;
    placed_ = true;
    // A second Press before Enter moves the place; text already printed at the old place stays
    // there.
    env_.core.Controls().SetCaption("Text - Enter text required - Press ENTER to Save");
}

void TextNoteTool::PrintNote(ColourRole colour) {
    // Each call prints the whole NoteText from the note's place, so a call in the background
    // colour rubs out what the previous call drew.
    IPicture& pic = env_.Price();
    pic.SetForeColour(env_.ColourOf(colour));
    pic.SetCurrentX(noteX_);
    pic.SetCurrentY(noteY_);
    pic.Print(env_.core.Modes.NoteText);
}

bool TextNoteTool::Key(int key) {
    auto& m = env_.core.Modes;
    // Returns false only when the tool is not armed; once armed, every key is consumed.
    if (!m.TextArmed) return false;
    // Keys before the note has a place have nowhere to go.
    if (!placed_) return true;
    // The stored line is comma-separated, so a typed comma only beeps and can never add a field.
    if (key == ',') {
        env_.ctx.messages().Beep();
    } else if (key >= 32 && key <= 126) {
        m.NoteText += static_cast<char>(key);
        PrintNote(kNoteColour);
    } else if (key == 8) {
        if (!m.NoteText.empty()) {
            PrintNote(ColourRole::Background);
            m.NoteText.pop_back();
            PrintNote(kNoteColour);
        }
    } else if (key == 13) {
        Store();
    }
    return true;
}

void TextNoteTool::Store() {
    Context& ctx = env_.ctx;
    auto& m = env_.core.Modes;
    // With no bars NoteLineFor yields nothing, and no line is written.
    const std::optional<std::string> line = NoteLineFor(ctx.chart, env_.Spacing(), noteX_, noteY_,
                                                        m.NoteText, env_.ColourOf(kStoredColour));
    const std::string path = AnnotationPath(ctx.shell.ChtMiscFolder, ctx.data.NameRec.Code, ".Txt");
    // Nothing is written without a line or without a path for the current security's code, but the
    // tool is still disarmed below.
    if (line && !path.empty()) {
        TextWriter out(ctx.fs(), path, TextWriter::Mode::Append);
        out.WriteLine(*line);
        out.Close();
    }
    // The tool disarms after every Enter, stored or not; another note needs Arm again.
    m.TextArmed = false;
    m.NoteText.clear();
    placed_ = false;
    env_.core.Controls().SetCaption(ChartWindowCaption(ctx.shell.ChtData));
    env_.window.SetPointer(ToolPointer::Default);
}

}  // namespace vorn
