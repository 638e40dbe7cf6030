/*
 * Reads and writes the two annotation formats kept per security: fixed 27-byte trend-line records
 * and comma-separated text-note lines. The trend-line codec puts little-endian numbers and
 * blank-filled texts at the offsets in trendfield, using the rec helpers. ReadTrendLines reads the
 * whole file at once and decodes each whole record. AnnotationPath returns "" for a code that
 * cannot be a file name, and ReadTrendLines treats "" as a missing file, so an unusable code
 * yields no lines.
 */
#include "chart/AnnotationFiles.h"

#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Where the trend-line record's fields lie in its 27 bytes.
namespace trendfield {
// The layout is Mark at bytes 0-1, Period at 2, StartDate at 3-10, StartPrice at 11-14, EndDate at
// 15-22 and EndPrice at 23-26. Together they fill the 27 bytes exactly, so moving one offset means
// shifting those after it.
constexpr int Mark = 0;
constexpr int Period = 2;     // 1 character
constexpr int StartDate = 3;  // 8 characters
constexpr int StartPrice = 11;
constexpr int EndDate = 15;  // 8 characters
constexpr int EndPrice = 23;
}  // namespace trendfield

}  // namespace

std::string AnnotationPath(const std::string& folder, std::string_view code,
                           std::string_view extension) {
    const std::string c = Trim(code);
    // The code is trimmed before the check, so " ABC " and "ABC" name the same file.
    if (!IsSafeCode(c)) return {};
    return folder + c + std::string(extension);
}

TrendLineRecord DecodeTrendLine(const char* p) {
    namespace f = trendfield;
    TrendLineRecord r;
    r.Mark = rec::GetI16(p, f::Mark);
    r.Period = rec::GetText(p, f::Period, 1);
    r.StartDate = rec::GetText(p, f::StartDate, 8);
    r.StartPrice = rec::GetF32(p, f::StartPrice);
    r.EndDate = rec::GetText(p, f::EndDate, 8);
    r.EndPrice = rec::GetF32(p, f::EndPrice);
    return r;
}

std::string EncodeTrendLine(const TrendLineRecord& r) {
    namespace f = trendfield;
    // Starting from blanks means a text shorter than its width comes out blank-filled.
    std::string bytes(kTrendLineRecordLength, ' ');
    char* p = bytes.data();
    rec::PutI16(p, f::Mark, r.Mark);
    rec::PutText(p, f::Period, 1, r.Period);
    rec::PutText(p, f::StartDate, 8, r.StartDate);
    rec::PutF32(p, f::StartPrice, r.StartPrice);
    rec::PutText(p, f::EndDate, 8, r.EndDate);
    rec::PutF32(p, f::EndPrice, r.EndPrice);
    return bytes;
}

std::vector<TrendLineRecord> ReadTrendLines(const FileSystem& fs, const std::string& path) {
    std::vector<TrendLineRecord> lines;
    if (path.empty() || !fs.FileExists(path)) return lines;
    const std::string bytes = fs.ReadAll(path);
    // The integer division drops a part record: a 60-byte file gives 2 records (54 bytes), and its
    // last 6 bytes are ignored.
    const size_t count = bytes.size() / kTrendLineRecordLength;
    lines.reserve(count);
    for (size_t k = 0; k < count; ++k)
        lines.push_back(DecodeTrendLine(bytes.data() + k * kTrendLineRecordLength));
    return lines;
}

bool ParseTextNote(std::string_view line, TextNoteRecord& out) {
    // Each of the five fields ends at a comma, and the colour takes the rest of the line. For
    // "T,8.25,d,1.00,Hi,255" this gives Text "Hi" and Colour "255". On a false return, the fields
    // read so far stay changed in out.
    std::string* fields[] = {&out.Kind, &out.Size, &out.Date, &out.Price, &out.Text};
    size_t start = 0;
    for (std::string* field : fields) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return false;
        *field = std::string(line.substr(start, comma - start));
        start = comma + 1;
    }
    out.Colour = std::string(line.substr(start));
    return true;
}

std::string FormatTextNote(const TextNoteRecord& n) {
    // Nothing is escaped, so a comma inside Text would shift the later fields when the line is
    // parsed again.
    return n.Kind + "," + n.Size + "," + n.Date + "," + n.Price + "," + n.Text + "," + n.Colour;
}

}  // namespace vorn
