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
        std::string price = Trim(note.Price);
        try {
            if (event >= Val(note.Date))
                price = FormatNumber(RoundTo4(Val(note.Price) * factor), "#.00");
        } catch (const VbError&) {
            // a date or price beyond every number: the price stays as it is
        }
        out.lines.push_back(Trim(note.Kind) + "," + Trim(note.Size) + "," + Trim(note.Date) + "," +
                            price + "," + Trim(note.Text) + "," + colour);
    }
    if (out.lines.empty()) return std::nullopt;
    return out;
}

bool RescaleChartNotes(const Context& ctx, std::string_view code, std::string_view eventDate,
                       double factor) {
    const auto notes = RescaledNoteLines(
        {ctx.fs(), ctx.shell.ChtMiscFolder, static_cast<std::int32_t>(ctx.shell.ChartColours[26])},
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
