/*
 * Writes the chart's drawing record and reads its lines back. The record is a text file with one
 * comma-separated line per drawn step: a kind letter, then its fields. DrawingRecord holds a
 * TextWriter only while recording is on; without one, each call still checks the kind letter but
 * writes nothing. ChartRecordLength and DropChartStepsAfter let a caller note the file's length
 * and later cut the file back to it. NextRecordLine and SplitDrawingLine split the file into lines
 * and the lines into DrawingFields.
 */
#include "chart/DrawingRecord.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

bool IsOneOf(char kind, std::string_view kinds) {
    return kinds.find(kind) != std::string_view::npos;
}

void Require(char kind, std::string_view kinds) {
    if (!IsOneOf(kind, kinds)) throw std::invalid_argument("drawing step of the wrong kind");
}

std::string ColourText(Colour c) {
    return CStr(static_cast<std::int32_t>(c));
}

}  // namespace

std::string DrawingRecordPath(const Context& ctx) {
    return ctx.shell.ChtData + "TCht.Tmp";
}

std::int64_t ChartRecordLength(const Context& ctx) {
    // -1 stands for nothing to measure, either because recording is off or because there is no
    // file. DropChartStepsAfter treats any negative length as nothing to drop.
    if (ctx.chartwin.RecordingOff) return -1;
    const std::string path = DrawingRecordPath(ctx);
    if (!ctx.fs().FileExists(path)) return -1;
    return ctx.fs().FileLength(path);
}

void DropChartStepsAfter(const Context& ctx, std::int64_t length) {
    // The file only ever shrinks. Its first length bytes are read and written back over it, and a
    // file no longer than length is left alone.
    if (length < 0 || ChartRecordLength(ctx) <= length) return;
    const std::string path = DrawingRecordPath(ctx);
    ctx.fs().WriteAllAtomic(path, ctx.fs().ReadRange(path, 0, length));
}

std::string RecordNumber(float v) {
    return CStr(v);
}

DrawingRecord::DrawingRecord() = default;

namespace {

// A new record replaces the last chart's file rather than emptying it in
// place: emptying a file that was just written waits for the disk on some
// file systems, several times as long as drawing the chart. A read-only
// record stays, and refuses the writer as any read-only file does.
TextWriter::Mode StartRecord(const FileSystem& fs, const std::string& winPath,
                             DrawingRecord::Mode mode) {
    // Append keeps the existing file. Create removes an existing file only when its owner may
    // write it.
    if (mode == DrawingRecord::Mode::Append) return TextWriter::Mode::Append;
    if (fs.FileExists(winPath)) {
        std::error_code ec;
        // When the status cannot be read, the file is left in place for the Create open to meet.
        const auto perms = std::filesystem::status(fs.Resolve(winPath), ec).permissions();
        if (!ec && (perms & std::filesystem::perms::owner_write) != std::filesystem::perms::none)
            fs.Remove(winPath);
    }
    return TextWriter::Mode::Create;
}

}  // namespace

DrawingRecord::DrawingRecord(const FileSystem& fs, const std::string& winPath, Mode mode)
    : writer_(std::make_unique<TextWriter>(fs, winPath, StartRecord(fs, winPath, mode))) {}

DrawingRecord::~DrawingRecord() = default;
DrawingRecord::DrawingRecord(DrawingRecord&&) noexcept = default;
DrawingRecord& DrawingRecord::operator=(DrawingRecord&&) noexcept = default;

DrawingRecord DrawingRecord::ForChart(const Context& ctx, Mode mode) {
    // With recording off, the default-constructed record has no writer, so every step is checked
    // and dropped.
    if (ctx.chartwin.RecordingOff) return DrawingRecord();
    return DrawingRecord(ctx.fs(), DrawingRecordPath(ctx), mode);
}

void DrawingRecord::Text(char kind, float size, float x, float y, std::string_view text,
                         Colour colour) {
    Text(kind, RecordNumber(size), x, y, text, colour);
}

void DrawingRecord::Text(char kind, std::string_view size, float x, float y, std::string_view text,
                         Colour colour) {
    if (!writer_) {
        // The kind is checked even without a writer, and the number formatting is skipped.
        Require(kind, "TSZ");
        return;
    }
    const std::string sx = RecordNumber(x), sy = RecordNumber(y), sc = ColourText(colour);
    Text(kind, size, std::string_view(sx), std::string_view(sy), text, std::string_view(sc));
}

void DrawingRecord::Text(char kind, std::string_view size, std::string_view x, std::string_view y,
                         std::string_view text, std::string_view colour) {
    // Only the kinds T, S and Z are accepted. Commas and line breaks are stripped from the text
    // because they would split a field or a line: "A,B" is written as "AB".
    Require(kind, "TSZ");
    if (!writer_) return;
    std::string clean;
    clean.reserve(text.size());
    for (char ch : text)
        if (ch != ',' && ch != '\r' && ch != '\n') clean += ch;
    Fields(kind, {size, x, y, clean, colour});
}

void DrawingRecord::Shape(char kind, float x1, float y1, float x2, float y2, Colour colour) {
    // A wrong kind throws invalid_argument whether or not a writer exists.
    Require(kind, "BCFXHLMDEV");
    if (!writer_) return;
    const std::string a = RecordNumber(x1), b = RecordNumber(y1), c = RecordNumber(x2),
                      d = RecordNumber(y2), e = ColourText(colour);
    Fields(kind, {a, b, c, d, e});
}

void DrawingRecord::Point(char kind, float x, float y, Colour colour) {
    // Points take the kinds P and K only, and the line gets three fields after the kind.
    Require(kind, "PK");
    if (!writer_) return;
    const std::string a = RecordNumber(x), b = RecordNumber(y), c = ColourText(colour);
    Fields(kind, {a, b, c});
}

void DrawingRecord::Fields(char kind, std::initializer_list<std::string_view> fields) {
    if (!writer_) return;
    // line_ is reused as the buffer for each line. For example, Point('P', 10, 20, c) writes
    // "P,10,20," followed by c's number.
    line_.assign(1, kind);
    for (std::string_view f : fields) {
        line_ += ',';
        line_ += f;
    }
    writer_->WriteLine(line_);
}

void DrawingRecord::Flush() {
    if (writer_) writer_->Flush();
}

void DrawingRecord::Close() {
    if (!writer_) return;
    // Drop the writer even when the final write fails: the file is closed either way.
    std::unique_ptr<TextWriter> w = std::move(writer_);
    w->Close();
}

char DrawingFields::Kind() const {
    // The kind is the first field only when that field is a single letter, and it is upper-cased;
    // any other first field gives '\0'.
    if (F[0].size() != 1) return '\0';
    const auto c = static_cast<unsigned char>(F[0][0]);
    if (!std::isalpha(c)) return '\0';
    return static_cast<char>(std::toupper(c));
}

double DrawingFields::Number(int n) const {
    // Fields count from 1. F.at throws for a number past the array.
    return Val(F.at(n - 1));
}

std::int32_t DrawingFields::Whole(int n) const {
    return CLng(Number(n));
}

// Lines end at LF, and a CR before the LF is removed. A last line without LF is returned as it
// stands, and a final LF yields no extra empty line because rest becomes empty.
bool NextRecordLine(std::string_view& rest, std::string_view& line) {
    if (rest.empty()) return false;
    const size_t lf = rest.find('\n');
    line = rest.substr(0, lf);
    rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

DrawingFields SplitDrawingLine(std::string_view line) {
    DrawingFields out;
    // Blanks are dropped from every field except the fifth field of a T line, which is the text. A
    // line with more commas than F has room for raises subscript-out-of-range. For example, "T,
    // 8.25,20,2,A B,0" gives size "8.25" and text "A B".
    const bool textLine = !line.empty() && line[0] == 'T';
    size_t n = 0;
    for (char ch : line) {
        if (ch == ',') {
            if (++n >= out.F.size()) throw VbError(err::SubscriptOutOfRange);
            continue;
        }
        if (ch == ' ' && !(textLine && n == 4)) continue;
        out.F[n] += ch;
    }
    return out;
}

}  // namespace vorn
