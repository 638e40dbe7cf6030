#include "settings/Colours.h"

#include <exception>
#include <vector>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/ColourTable.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

const char* const kColourFile = "vornclr.dat";
const char* const kPrinterFile = "vornprn.dat";
constexpr int kPrinterRecordLength = 4;

// Reads entries from a colour file in order, one value per line. A file
// shorter than the table leaves the later entries as they were; a line that
// is not a number ends the reading there.
void ReadColourFile(Context& ctx, const std::string& path) {
    std::vector<std::string> lines = ReadTextLines(ctx.fs(), path);
    auto& table = ctx.shell.ChartColours;
    for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(kColourEntries); ++i) {
        if (!IsNumeric(lines[i])) return;
        try {
            table[i] = CLng(CDbl(lines[i]));
        } catch (const VbError&) {
            return;
        }
    }
}

}  // namespace

const std::array<Colour, 16>& BasePalette() {
    static const std::array<Colour, 16> palette = {
        RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
    return palette;
}

const std::array<int, 33>& BuiltInRoleColours() {
    // Entries 16 to 48: border, background, chart lines, averages 1-3, volume
    // bars, trend lines, adjustments, moving grid, title, scales, down
    // candles, the four reversal markers, pivot point, end of year, fixed
    // grid, MACD, volatility 1, osc up, volatility 2, osc down, bands, spare,
    // MMA short and long, oscillator lines 1-4.
    static const std::array<int, 33> roles = {3,  0,  15, 14, 10, 12, 14, 2,  6,  13, 14,
                                              7,  4,  12, 10, 11, 14, 2,  11, 8,  10, 11,
                                              10, 11, 14, 14, 6,  12, 10, 11, 12, 11, 10};
    return roles;
}

void SetColourScheme(Context& ctx, const std::string& scheme) {
    auto& table = ctx.shell.ChartColours;
    const auto& palette = BasePalette();
    for (int i = 0; i < 16; ++i) table[i] = palette[i];

    std::string name = Trim(scheme);
    std::string file;
    if (name == "Black")
        file = "vornclr.BLK";
    else if (name == "White")
        file = "vornclr.WHT";
    else if (name == "Blue")
        file = "vornclr.BLU";

    std::string path = ctx.shell.System + file;
    if (!file.empty() && ctx.fs().FileExists(path)) {
        try {
            ReadColourFile(ctx, path);
            return;
        } catch (const std::exception&) {
            // an unreadable scheme file falls back to the built-in colours
        }
    }
    const auto& roles = BuiltInRoleColours();
    const int first = ColourEntry(ColourRole::Border);
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) table[first + i] = palette[roles[i]];
}

void SaveColours(Context& ctx) {
    std::vector<std::string> lines;
    lines.reserve(kColourEntries);
    for (int i = 0; i < kColourEntries; ++i)
        lines.push_back(CStr(static_cast<std::int32_t>(ctx.shell.ChartColours[i])));
    // The file is replaced in one step: a failure leaves the old one whole.
    const std::string path = ctx.shell.System + kColourFile;
    try {
        WriteTextLines(ctx.fs(), path, lines);
    } catch (const VbError& e) {
        ctx.messages().MsgBox("The colours could not be saved: " + path + " (" +
                                  ErrorDescription(e.number()) + ")",
                              mb::OKOnly + mb::Exclamation, std::string("Colours"));
    }
}

void LoadColourTable(Context& ctx) {
    std::string path = ctx.shell.System + kColourFile;
    if (ctx.fs().FileExists(path)) {
        try {
            ReadColourFile(ctx, path);
        } catch (const std::exception&) {
            // unreadable: the table stays as it was
        }
        return;
    }
    SetColourScheme(ctx, "Black");
}

void LoadPrinterAnswers(Context& ctx) {
    auto& s = ctx.shell;
    try {
        RecordFile file(ctx.fs(), s.System + kPrinterFile, kPrinterRecordLength,
                        RecordFile::Mode::ReadWriteCreate);
        if (file.Count() >= 1) {
            char rec[kPrinterRecordLength];
            file.Read(1, rec);
            s.ColourPrinter = rec::GetI16(rec, 0);
            s.WhiteAsBlack = rec::GetI16(rec, 2);
            return;
        }
    } catch (const VbError&) {
        return;  // the file cannot be opened: the answers stay as they were
    }

    // First run: ask and keep the answers.
    std::int16_t colour = 0, whiteAsBlack = 1;
    if (ctx.messages().MsgBox(" Do you have a Colour Printer ?", mb::YesNo,
                              std::string("Printer")) == mb::Yes) {
        colour = 1;
        whiteAsBlack = ctx.messages().MsgBox("Print the colour WHITE as BLACK ?", mb::YesNo,
                                             std::string("Chart Printing")) == mb::Yes
                           ? 1
                           : 0;
    }
    try {
        SavePrinterAnswers(ctx, colour, whiteAsBlack);
    } catch (const VbError&) {
        // not stored: the answers hold for this run
    }
}

void SavePrinterAnswers(Context& ctx, std::int16_t colourPrinter, std::int16_t whiteAsBlack) {
    ctx.shell.ColourPrinter = colourPrinter;
    ctx.shell.WhiteAsBlack = whiteAsBlack;
    RecordFile file(ctx.fs(), ctx.shell.System + kPrinterFile, kPrinterRecordLength,
                    RecordFile::Mode::ReadWriteCreate);
    char rec[kPrinterRecordLength];
    rec::PutI16(rec, 0, colourPrinter);
    rec::PutI16(rec, 2, whiteAsBlack);
    file.Write(1, rec);
}

}  // namespace vorn
