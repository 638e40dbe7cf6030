#pragma once
// The drawing record "TCht.Tmp": every drawing step of a chart as one text
// line (a kind letter and up to five comma-separated fields), so that the
// chart can be printed, saved and shown again. Saved charts (".cht") and the
// user-lines file "ChtLns.Tmp" use the same line format.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace vorn {

struct Context;
class FileSystem;
class TextWriter;

// "TCht.Tmp" of the chart data folder.
std::string DrawingRecordPath(const std::string& dataFolder);
std::string DrawingRecordPath(const Context& ctx);

// The length of the record "TCht.Tmp" of a data folder (-1 when there is
// none or the recording is off).
std::int64_t ChartRecordLength(const FileSystem& fs, const std::string& dataFolder,
                               bool recordingOff);
// Drops the record's steps after its first `length` bytes (nothing when the
// recording is off, `length` is negative or the record is not longer): an
// oscillator panel cleared on screen is cleared in the record as well, so a
// printout shows only the panel on screen.
void DropChartStepsAfter(const FileSystem& fs, const std::string& dataFolder, bool recordingOff,
                         std::int64_t length);

// A number as most drawing steps write it: the general numeric text form
// without its leading blank ("42", "43.5", "-3", ".5").
[[nodiscard]] std::string RecordNumber(float v);

// Writer of drawing-record lines, buffered, each line ended by CR LF. The
// file is closed by Close() or, on any other way out (an error included), by
// the destructor. A writer made without a file (the default, or while the
// recording is off) takes every step and writes nothing.
class DrawingRecord {
public:
    enum class Mode { Create, Append };

    DrawingRecord();  // records nothing
    DrawingRecord(const FileSystem& fs, const std::string& winPath, Mode mode);
    ~DrawingRecord();
    DrawingRecord(DrawingRecord&&) noexcept;
    DrawingRecord& operator=(DrawingRecord&&) noexcept;

    // The chart's own record: "TCht.Tmp" of the data folder started anew or
    // continued, or a writer that records nothing while the recording is off
    // (the context's form reads both from ctx.shell and ctx.chartwin).
    static DrawingRecord ForChart(const FileSystem& fs, const std::string& dataFolder,
                                  bool recordingOff, Mode mode);
    static DrawingRecord ForChart(const Context& ctx, Mode mode);

    bool IsOpen() const { return writer_ != nullptr; }

    // Texts: kinds "T", "S" and "Z" with the font size, the top-left corner,
    // the text and the colour. Commas are taken out of the text, since a
    // comma would start another field, and so are CR and LF, which would
    // start another line.
    void Text(char kind, float size, float x, float y, std::string_view text, Colour colour);
    // The same with the font size as the setting holds it ("8.25").
    void Text(char kind, std::string_view size, float x, float y, std::string_view text,
              Colour colour);
    // The same with every number as its text (for steps that keep the
    // leading blank of a number).
    void Text(char kind, std::string_view size, std::string_view x, std::string_view y,
              std::string_view text, std::string_view colour);
    // Boxes and lines: kinds "B", "C", "F", "X", "H", "L", "M", "D", "E", "V"
    // between (x1, y1) and (x2, y2).
    void Shape(char kind, float x1, float y1, float x2, float y2, Colour colour);
    // Points: kinds "P" and "K", the colour in the fourth field.
    void Point(char kind, float x, float y, Colour colour);
    // A line of the kind and the fields as given (for steps that keep the
    // leading blank of a number). Fields must hold no comma.
    void Fields(char kind, std::initializer_list<std::string_view> fields);

    void Flush();
    void Close();

private:
    std::unique_ptr<TextWriter> writer_;
    std::string line_;
};

// One drawing-record line split into its six fields F1 to F6 (F1 the kind).
struct DrawingFields {
    std::array<std::string, 6> F;

    // The kind: F1 upper-cased when it is exactly one letter, else '\0'.
    char Kind() const;
    // Field n (1 to 6) as its leading number; empty or not a number reads 0.
    double Number(int n) const;
    // The same rounded to a whole number (halves to even); throws VbError 6
    // beyond 32 bits.
    std::int32_t Whole(int n) const;
};

// Takes the next line off the front of a record's contents (CR LF, LF or
// the end of the text ends it); false when none is left.
bool NextRecordLine(std::string_view& rest, std::string_view& line);

// Splits a line at its commas into six fields. Blanks are dropped from every
// field except field 5 of a line whose first character is an upper-case "T"
// (a text keeps its blanks). A line of more than six fields throws VbError 9.
[[nodiscard]] DrawingFields SplitDrawingLine(std::string_view line);

}  // namespace vorn
