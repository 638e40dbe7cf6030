#pragma once
// What the two page windows share: a menu bar over a picture of the page,
// the window fitted to them, and the picture's mouse sent to the page's
// procedure.

#include <functional>

class QAction;
class QDialog;
class QMenuBar;

namespace vorn {

struct Context;
class PictureBox;

// Adds the command `caption` (object name `name`) to the menu bar, running
// `fn` guarded under `windowCaption`.
QAction* AddPageCommand(Context& ctx, QMenuBar* menuBar, const char* caption, const char* name,
                        const char* windowCaption, std::function<void()> fn);

// Lays out `window` with `menuBar` on top and a new page picture under it,
// which stands in the middle while the page is narrower than the menu bar
// (every item stays in view). The window takes their size.
PictureBox* AddPagePicture(QDialog& window, QMenuBar* menuBar);

// Gives the page picture the page's size (twips), made smaller in the same
// proportions where the window would not fit the screen's free area, and
// keeps a shown window on the screen. The picture's own scale stays the
// page's, so what it shows and the mouse positions it reports do not change.
void SizePagePicture(QDialog& window, PictureBox* picture, QMenuBar* menuBar, double widthTwips,
                     double heightTwips);

// Runs the picture's mouse presses, moves and releases (at picture units),
// each guarded under `caption`.
using PageMouse = std::function<void(double x, double y)>;
void ConnectPageMouse(Context& ctx, PictureBox* picture, const char* caption, PageMouse down,
                      PageMouse move, PageMouse up);

}  // namespace vorn
