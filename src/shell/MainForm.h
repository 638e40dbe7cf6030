#pragma once
// The main window's own steps that need no toolkit: its load (caption, size
// and place, the menu states by data service), its activation, and the
// fitting of the open work window when it is resized.

#include <string>

namespace vorn {

struct Context;
class IMainWindow;

// The main window's help topic.
inline constexpr int kMainHelpTopic = 99;
// The remembered size's defaults (twips).
inline constexpr float kDefaultMainHeight = 6645;
inline constexpr float kDefaultMainWidth = 9045;

struct MainSize {
    float height = kDefaultMainHeight;
    float width = kDefaultMainWidth;
};

// The size the main window opens at when none is remembered: the defaults
// above, or 85 % of the screen's free area (twips) where that is larger.
MainSize DefaultMainSize(double freeHeight, double freeWidth);

// The stored "Height" and "Width" as the load takes them: a value that is no
// number or below 3000 gives that side of `fallback`.
MainSize StoredMainSize(const std::string& height, const std::string& width,
                        MainSize fallback = {});

// The size SizeForm remembers and the load restores: a value below 3000
// gives the default; one larger than the screen (twips) the screen's. (The
// old caps of 7100 x 9045 on larger screens are gone: a size is kept while
// it fits the screen.)
MainSize RememberedMainSize(float height, float width, double screenHeight, double screenWidth);

// The load: help file, menus, caption, help topic, remembered size, centring,
// child area, the Download and Tools items by data service and the security
// details item.
void MainFormLoad(Context& ctx, IMainWindow& main);

// The first activation ends the start-up.
void MainFormActivate(Context& ctx);

// Runs on every resize of the main window: SizeForm unless starting up.
void MainFormResize(Context& ctx);

// The child area (ChildAreaHeight, ChildAreaWidth) becomes the main
// window's inner area, unless the main window is minimised. Runs whenever
// the inner area changes, start-up included, so that a work window opened
// later takes the room there is.
void TakeChildArea(Context& ctx);

// Records the child area, fits the open work window (the one ActiveFormName
// names, by its own rule) and remembers the main window's size in the
// registry and the settings file. Acts on ctx.shell.MainWindow; nothing
// without one.
void SizeForm(Context& ctx);

}  // namespace vorn
