#pragma once
// IWindowPlacement over a Qt window: its outer size (frame included when the
// window system gives one) in twips, and moving it by its outer corner.

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "common/WindowHelpers.h"

namespace vorn {

struct Context;

class QtWindowPlacement : public IWindowPlacement {
public:
    explicit QtWindowPlacement(QWidget& window) : window_(window) {}
    double Width() const override;
    double Height() const override;
    // Places the window's frame (PlaceFrame).
    void Move(double left, double top) override;

private:
    QWidget& window_;
};

// Places a top-level window with the top-left corner of its frame at
// `topLeft` (pixels), moved as little as needed to keep the window on its
// screen's free area, and never with its title bar above or left of it.
// A window not yet shown is placed again once the window system has framed
// it: before that Qt knows no frame and would put the inner area there.
void PlaceFrame(QWidget& window, QPoint topLeft);

// Centres a Qt window on the screen (CentreForm), ending any busy pointer.
void CentreForm(Context& ctx, QWidget& window);

// The main window's child area on the screen (pixels), or an empty rectangle
// while the main window is not shown.
QRect ChildAreaOnScreen(const Context& ctx);

// Places a window of its own over the main window's child area, so that it
// covers neither the main window's title nor its menu bar: the top-left
// corner of its frame `left` and `top` twips from the area's top-left corner,
// or centred on the area. It is kept inside the area where it fits there,
// and on the screen's free area. Without a child area on the screen the
// place counts from the screen's corner, and the centre is the free area's.
void PlaceOverChildArea(const Context& ctx, QWidget& window, double left, double top);
void CentreOverChildArea(const Context& ctx, QWidget& window);

// The widget that carries a window's outer frame: its sub-window when it is
// shown in the main window's child area, else the window itself.
QWidget& OuterFrame(QWidget& window);

// The room of the child area that holds a window, or an empty size for a
// window outside the child area.
QSize ChildAreaRoom(const QWidget& window);

// Puts a window of the main window's child area at the area's top left
// corner with this outer height and width (twips), never larger than the
// area; its sub-window frame counts as its outer edge. A size of 0 or less
// keeps that side as it is.
void PlaceInChildArea(QWidget& window, double height, double width);

// Centres a window of the child area on the area, no larger than it. A
// maximised or minimised window, or one outside the child area, stays as it is.
void CentreInChildArea(QWidget& window);

// Brings a window of the child area within it: no larger than the area and
// wholly inside it. A maximised or minimised window, or one outside the
// child area, stays as it is.
void KeepInChildArea(QWidget& window);

// A content widget inside a scroll area that fills the window: the window
// can be brought within a smaller child area while its content, laid out on
// this widget by the caller, scrolls and its buttons stay in reach.
QWidget* ScrollingContent(QWidget& window);

}  // namespace vorn
