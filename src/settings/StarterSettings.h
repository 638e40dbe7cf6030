#pragma once
// What a fresh installation carries: the chart settings a set-up user has
// (indicator periods, averages, the multiple averages, scale flags, fonts)
// and the colour scheme files "vornclr.BLK", "vornclr.WHT" and "vornclr.BLU"
// in the program folder. The demo folder and a first start on one's own
// folders both write them, so the first chart draws its averages and every
// oscillator.

namespace vorn {

struct Context;

// Writes the starter chart settings to the settings file. Keys written
// earlier are overwritten; keys it does not name are left alone.
void WriteStarterSettings(Context& ctx);

// Writes the three colour scheme files into the program folder (System),
// each only when it is not there yet. Throws VbError on a file error.
void InstallColourSchemes(Context& ctx);

// All a fresh installation carries: the starter settings, the colour
// schemes, and the printer answers a colour printer gives (colour, white
// printed as black), so the first start asks no printer questions. A scheme
// file that cannot be written is left out.
void InstallFreshSettings(Context& ctx);

}  // namespace vorn
