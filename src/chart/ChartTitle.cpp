/*
 * Draws the security's title at the top of the chart picture and writes each text it prints to the
 * drawing record. There are three layouts: a half of a split screen, a chart of a superimposed
 * pair, and an ordinary chart. Each branch prints on the picture, then records the same text in
 * the title colour. The split-screen and ordinary branches end by setting the fore colour to the
 * scales text colour, while the pair branch keeps its pair colour.
 */
#include "chart/ChartTitle.h"

#include <string>

#include "chart/ChartDrawing.h"
#include "chart/ChartState.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

void DrawChartTitle(ChartDrawing& d) {
    IPicture& pic = d.pic;
    const NameRecord& name = d.in.name;
    const std::string code = PadField(name.Code, 6);
    const Colour title = d.ColourOf(ColourRole::ChartTitle);
    const std::string titleColour = CStr(static_cast<std::int32_t>(title));
    const std::string fontSize = Str(static_cast<float>(d.ChartFontSize()));

    // On a split screen the code stands inside the price area, at four times ChartLeft and two
    // units under PriceTop (ChartLeft 42 gives x 168). It is recorded at size 9.75 rather than at
    // the chart font size.
    if (d.splitScreen) {
        FontSpec f = pic.Font();
        f.size = d.ChartFontSize();
        pic.SetFont(f);
        pic.SetForeColour(title);
        const std::int16_t x = d.chart.ChartLeft * 4;
        const std::int32_t y = d.chart.PriceTop + 2;
        pic.SetCurrentX(x);
        pic.SetCurrentY(y);
        pic.Print(code);
        d.rec.Text('T', "9.75", Str(static_cast<float>(x)), Str(static_cast<float>(y)), code,
                   titleColour);
        pic.SetForeColour(d.ColourOf(ColourRole::ScalesText));
        return;
    }

    // n is 1 or 2 here, so x = (n - 1) * 60 puts the first chart's code at x 0 and the second's at
    // x 60, both at y 2. The pair colour is also stored as the drawing's line colour.
    if (d.pair != PairMode::Ordinary) {
        // The first chart of a pair in the third average's colour, the
        // second in the volume bars'.
        const int n = static_cast<int>(d.pair);
        const Colour pairColour =
            d.ColourOf(d.pair == PairMode::First ? ColourRole::Average3 : ColourRole::VolumeBars);
        pic.SetForeColour(pairColour);
        d.lineColour = pairColour;
        const int x = (n - 1) * 60;
        pic.SetCurrentX(x);
        pic.SetCurrentY(2);
        pic.Print(code);
        d.rec.Text('T', "9.75", Str(static_cast<float>(x)), "2", code, titleColour);
        FontSpec f = pic.Font();
        f.size = d.ChartFontSize();
        pic.SetFont(f);
        return;
    }

    const std::string nameText = PadField(name.Name, 35);
    pic.Print(code + "    " + nameText);
    // The recorded line uses a two-blank gap when switchN is set and four otherwise, while the
    // picture always gets four.
    const std::string gap = d.in.switchN ? "  " : "    ";
    d.rec.Text('T', fontSize, "20", "2", code + gap + nameText, titleColour);
    // The details are printed next without moving the current position, so CurrentY after the
    // first Print is where they land; the record uses that same y.
    const std::int32_t y = CLng(pic.CurrentY());
    FontSpec f = pic.Font();
    f.size = d.ChartFontSize();
    pic.SetFont(f);
    // The details are indented by fifteen blanks and padded to fifteen characters; RecordUnlessN
    // decides whether they reach the record.
    const std::string details = std::string(15, ' ') + PadField(name.Details, 15);
    pic.Print(details);
    d.RecordUnlessN().Text('T', "8.25", "20", CStr(y), details, titleColour);
    pic.SetForeColour(d.ColourOf(ColourRole::ScalesText));
}

}  // namespace vorn
