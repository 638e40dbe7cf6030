#include "chartsettings/ChartColours.h"

#include <algorithm>

#include "chartsettings/SettingsEntry.h"
#include "common/ChartWindow.h"
#include "common/Context.h"
#include "settings/Colours.h"

namespace vorn {

namespace {
constexpr int kScalesItem = 2;
}  // namespace

const std::array<ColourItem, kColourItems>& ColourItems() {
    static const std::array<ColourItem, kColourItems> items = {{
        {"Background", ColourRole::ScalesText, ColourRole::Background},
        {"Chart title", ColourRole::ChartTitle, ColourRole::ChartTitle},
        {"Scales / text", ColourRole::ScalesText, ColourRole::ScalesText},
        {"Border", ColourRole::Border, ColourRole::Border},
        {"Chart lines", ColourRole::ChartLines, ColourRole::ChartLines},
        {"C'stick / P+F Dn", ColourRole::DownCandles, ColourRole::DownCandles},
        {"Average 1", ColourRole::Average1, ColourRole::Average1},
        {"Average 2", ColourRole::Average2, ColourRole::Average2},
        {"Average 3", ColourRole::Average3, ColourRole::Average3},
        {"Volume bars", ColourRole::VolumeBars, ColourRole::VolumeBars},
        {"Trendlines", ColourRole::TrendLines, ColourRole::TrendLines},
        {"Adjustments", ColourRole::Adjustments, ColourRole::Adjustments},
        {"Moving grid", ColourRole::MovingGrid, ColourRole::MovingGrid},
        {"Fixed grid lines", ColourRole::FixedGrid, ColourRole::FixedGrid},
        {"Reversal", ColourRole::Reversal, ColourRole::Reversal},
        {"Key reversal", ColourRole::KeyReversal, ColourRole::KeyReversal},
        {"Hook reversal", ColourRole::HookReversal, ColourRole::HookReversal},
        {"Open-close rev", ColourRole::OpenCloseReversal, ColourRole::OpenCloseReversal},
        {"Pivot point", ColourRole::PivotPoint, ColourRole::PivotPoint},
        {"Oscillator Line 1", ColourRole::OscLine1, ColourRole::OscLine1},
        {"Oscillator Line 2", ColourRole::OscLine2, ColourRole::OscLine2},
        {"Oscillator Line 3", ColourRole::OscLine3, ColourRole::OscLine3},
        {"Oscillator Line 4", ColourRole::OscLine4, ColourRole::OscLine4},
        {"Osc/Indicator UP", ColourRole::OscUp, ColourRole::OscUp},
        {"Osc/Indicator DOWN", ColourRole::OscDown, ColourRole::OscDown},
        {"Bands", ColourRole::Bands, ColourRole::Bands},
        {"MACD", ColourRole::Macd, ColourRole::Macd},
        {"Volatility 1", ColourRole::Volatility1, ColourRole::Volatility1},
        {"Volatility 2", ColourRole::Volatility2, ColourRole::Volatility2},
        {"MMA (Short)", ColourRole::MmaShort, ColourRole::MmaShort},
        {"MMA (Long)", ColourRole::MmaLong, ColourRole::MmaLong},
        {"unused", ColourRole::Spare, ColourRole::Spare},
        {"unused", ColourRole::Spare, std::nullopt},
        {"unused", ColourRole::Spare, std::nullopt},
        {"End of year marker", ColourRole::EndOfYear, ColourRole::EndOfYear},
    }};
    return items;
}

ChartColoursDialog::ChartColoursDialog(Context& ctx) : ctx_(ctx) {}

void ChartColoursDialog::Changed() const {
    if (onChanged) onChanged();
}

void ChartColoursDialog::Open() {
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    ColourPicked = false;
    const auto& table = ctx_.shell.ChartColours;
    for (int i = 0; i < kColourItems; ++i)
        items[i] = {table[ColourRole::Background], table[ColourItems()[i].shows]};
    Changed();
}

void ChartColoursDialog::PickColour(int swatch) {
    PickedColour = BasePalette()[swatch];
    ColourPicked = true;
}

void ChartColoursDialog::ApplyPickedColour(int item) {
    if (!ColourPicked) return;
    auto& table = ctx_.shell.ChartColours;
    if (item == 0) {
        for (auto& look : items) look.back = PickedColour;
        items[0].fore = items[kScalesItem].fore;
        table[ColourRole::Background] = PickedColour;
        Changed();
        return;
    }
    items[item].fore = PickedColour;
    if (const auto role = ColourItems()[item].sets) table[*role] = PickedColour;
    Changed();
    if (PickedColour == table[ColourRole::Background]) CheckBackColour();
}

void ChartColoursDialog::CheckBackColour() {
    ctx_.messages().MsgBox("Colour selected is same as Background colour\n- it will not be seen.",
                           mb::OKOnly, std::string("Colour"));
}

void ChartColoursDialog::Save() {
    SaveColours(ctx_);
    if (close) close();
    ShowChartAgain();
}

void ChartColoursDialog::UseScheme(int scheme) {
    static const char* const kSchemes[] = {"Black", "White", "Blue"};
    if (close) close();
    SetColourScheme(ctx_, kSchemes[scheme]);
    if (ctx_.messages().MsgBox("SAVE DEFAULT COLOURS", mb::YesNo, std::string("Colours")) ==
        mb::Yes)
        SaveColours(ctx_);
    ShowChartAgain();
}

void ChartColoursDialog::Cancel() {
    if (close) close();
    ShowChartAgain();
}

// The chart window steps back one place and on to the next: the same chart,
// drawn in the new colours.
void ChartColoursDialog::ShowChartAgain() {
    if (letEventsRun) letEventsRun();
    auto& cw = ctx_.chartwin;
    cw.ListPos = static_cast<std::int16_t>(std::max(0, cw.ListPos - 1));
    if (cw.Window) cw.Window->ShowNext();
}

void ChartColoursDialog::OnClosed() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

}  // namespace vorn
