#include "adjust/ChartNotes.h"

#include <string>
#include <vector>

#include "chart/AnnotationFiles.h"
#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

double RoundTo4(double v) {
    return RoundHalfEven(v * 10000) / 10000;
}

// The note's price rescaled when it is dated on or before the event; none
// when it is later, or its date or price lies beyond every number (the price
// then stays as it is).
std::optional<std::string> RescaledPrice(const TextNoteRecord& note, double event,
                                         double factor) {
    try {
        if (event < Val(note.Date)) return std::nullopt;
        return FormatNumber(RoundTo4(Val(note.Price) * factor), "#.00");
    } catch (const VbError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<RescaledNotes> RescaledNoteLines(const ChartNotesPlace& place, std::string_view code,
                                               std::string_view eventDate, double factor) {
    const std::string path = AnnotationPath(place.folder, code, ".txt");
    if (path.empty() || !place.fs.FileExists(path)) return std::nullopt;
    double event = 0;
    try {
        event = Val(eventDate);
    } catch (const VbError&) {
        return std::nullopt;
    }
    const std::string colour = CStr(place.colour);

    RescaledNotes out{path, {}};
    for (const std::string& line : ReadTextLines(place.fs, path)) {
        if (Trim(line).empty()) continue;
        TextNoteRecord note;
        if (!ParseTextNote(line, note)) {
            out.lines.push_back(Trim(line));
            continue;
        }
        const std::string price = RescaledPrice(note, event, factor).value_or(Trim(note.Price));
        out.lines.push_back(Trim(note.Kind) + "," + Trim(note.Size) + "," + Trim(note.Date) + "," +
                            price + "," + Trim(note.Text) + "," + colour);
    }
    if (out.lines.empty()) return std::nullopt;
    return out;
}

bool RescaleChartNotes(const Context& ctx, std::string_view code, std::string_view eventDate,
                       double factor) {
    const auto notes = RescaledNoteLines(
        {ctx.fs(), ctx.shell.ChtMiscFolder,
         static_cast<std::int32_t>(ctx.shell.ChartColours[ColourRole::ChartTitle])},
        code, eventDate, factor);
    if (!notes) return true;
    try {
        WriteTextLines(ctx.fs(), notes->path, notes->lines);
    } catch (const VbError&) {
        return false;  // the notes keep their old prices; the adjustment itself stands
    }
    return true;
}

}  // namespace vorn
