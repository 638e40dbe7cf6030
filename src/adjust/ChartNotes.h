#pragma once
// What a capital-change adjustment does to the security's chart notes: the
// prices of notes dated on or before the event are rescaled by the
// adjustment factor, so that each note stays at its bar on the adjusted chart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class FileSystem;
struct Context;

// Rewrites the notes file of `code` (the annotations folder, the trimmed
// code, ".txt"): blank lines go; every note whose date (as a number) is not
// above the event date's gets its price times `factor`, rounded to 4
// decimals (halves to even) and written "#.00"; every note is written back
// as its five trimmed fields and the value of the chart title's colour.
// A line without five commas is kept as it stands, trimmed. A missing file,
// one of blank lines only, or a code that cannot be a file name is left
// alone. The rewrite goes through a temporary file: when it fails the old
// notes stay whole and the result is false (true otherwise).
bool RescaleChartNotes(const Context& ctx, std::string_view code, std::string_view eventDate,
                       double factor);

// Where the chart notes live and the colour a rewrite gives every note.
struct ChartNotesPlace {
    const FileSystem& fs;
    std::string folder;   // the annotations folder
    std::int32_t colour;  // colour-table entry 26
};

// The lines the notes file of `code` holds after that rescale, and its path;
// none when the rewrite would leave the file alone (no file, blank lines
// only, a code that cannot be a file name).
struct RescaledNotes {
    std::string path;
    std::vector<std::string> lines;
};
std::optional<RescaledNotes> RescaledNoteLines(const ChartNotesPlace& place, std::string_view code,
                                               std::string_view eventDate, double factor);

}  // namespace vorn
