#pragma once
// The colour table every chart draws with, its schemes, the user's saved
// table "vornclr.dat" and the printer-colour answers "vornprn.dat", all in
// the program folder.

#include <array>
#include <cstdint>
#include <string>

#include "platform/Picture.h"

namespace vorn {

struct Context;

// Entries 0 to 48 of ChartColours are kept in the colour files.
inline constexpr int kColourEntries = 49;

// The standard 16-colour palette (entries 0 to 15).
const std::array<Colour, 16>& BasePalette();
// The palette entry each role entry 16 to 48 takes in the built-in scheme
// (index 0 is entry 16).
const std::array<int, 33>& BuiltInRoleColours();

// Sets the palette, then entries 0 to 48 from the scheme file of "Black",
// "White" or "Blue" (exact names); the built-in roles when there is none.
void SetColourScheme(Context& ctx, const std::string& scheme);

// Writes entries 0 to 48 to "vornclr.dat", one value per line. A failure
// ends the save without a message.
void SaveColours(Context& ctx);

// Start-up: entries 0 to 48 from "vornclr.dat" when it exists, else the
// scheme "Black".
void LoadColourTable(Context& ctx);

// Start-up: reads ColourPrinter and WhiteAsBlack from "vornprn.dat", asking
// the two printer questions and storing the answers while the file holds no
// record. When the file cannot be opened the answers stay as they were.
void LoadPrinterAnswers(Context& ctx);

// Stores the two answers as record 1 of "vornprn.dat" and sets them.
void SavePrinterAnswers(Context& ctx, std::int16_t colourPrinter, std::int16_t whiteAsBlack);

}  // namespace vorn
