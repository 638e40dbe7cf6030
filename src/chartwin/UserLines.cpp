/*
 * Builds the comma-separated text of a user-drawn line, appends it to two files, reads the second
 * file back into whole-number lines and draws the lines of one kind. Writing and reading share one
 * layout: the kind first, then x1, y1, x2, y2 and the colour, which ReadUserLines picks up as
 * fields 2 to 6.
 */
#include "chartwin/UserLines.h"

#include "chart/DrawingRecord.h"
#include "chartwin/ChartStepping.h"
#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

// A position as the mouse gave it (a single), or a colour value, in the
// general numeric text form: a leading blank when not negative.
std::string Field(double v) {
    return Str(static_cast<float>(v));
}

std::string Field(std::int32_t v) {
    // A negative value already starts with "-", so only other values get the blank: 255 gives "
    // 255" and -3 gives "-3".
    return v < 0 ? CStr(v) : " " + CStr(v);
}

void AppendLine(const FileSystem& fs, const std::string& path, const std::string& line) {
    // The file is opened again for each line, so no handle stays open between calls.
    TextWriter out(fs, path, TextWriter::Mode::Append);
    out.WriteLine(line);
    out.Close();
}

}  // namespace

std::string UserLineText(char kind, double x1, double y1, double x2, double y2, Colour colour) {
    return std::string(1, kind) + "," + Field(x1) + "," + Field(y1) + "," + Field(x2) + "," +
           Field(y2) + "," + Field(static_cast<std::int32_t>(colour));
}

void AppendUserLine(const Context& ctx, const std::string& line) {
    // The drawing record is written first; if that append throws, the user-lines file is not
    // written.
    AppendLine(ctx.fs(), DrawingRecordPath(ctx), line);
    AppendLine(ctx.fs(), UserLinesPath(ctx), line);
}

std::vector<UserLine> ReadUserLines(const Context& ctx) {
    std::vector<UserLine> lines;
    const std::string path = UserLinesPath(ctx);
    if (!ctx.fs().FileExists(path)) return lines;
    for (const std::string& text : ReadTextLines(ctx.fs(), path)) {
        try {
            const DrawingFields f = SplitDrawingLine(text);
            UserLine l;
            l.kind = f.Kind();
            l.x1 = f.Whole(2);
            l.y1 = f.Whole(3);
            l.x2 = f.Whole(4);
            l.y2 = f.Whole(5);
            l.colour = f.Whole(6);
            // The line is kept only once all six fields were read, so a line that fails partway
            // adds nothing.
            lines.push_back(l);
        } catch (const VbError&) {
            // not a line of this file's form
        }
    }
    return lines;
}

void DrawUserLines(const std::vector<UserLine>& lines, char kind, IPicture& pic, double yShift) {
    // Lines of any other kind are passed over, and an empty list draws nothing.
    for (const UserLine& l : lines)
        if (l.kind == kind) pic.Line(l.x1, l.y1 - yShift, l.x2, l.y2 - yShift, l.colour);
}

}  // namespace vorn
