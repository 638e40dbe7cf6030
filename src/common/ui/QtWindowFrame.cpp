/*
 * Adapts a Qt work window to IWindowFrame and converts control geometry between pixels and twips.
 * Sizes are set on the outer frame (the sub-window when there is one), while the inner size is
 * read from the window widget itself, so a Fit rule reads the inner area after setting the outer
 * size. Once the window is gone, the QPointer makes each method do nothing or return 0 or Normal.
 */
#include "common/ui/QtWindowFrame.h"

#include <algorithm>

#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

QWidget* QtWindowFrame::Outer() const {
    return window_ ? &OuterFrame(*window_) : nullptr;
}

WindowState QtWindowFrame::State() const {
    QWidget* w = Outer();
    if (!w) return WindowState::Normal;
    if (w->isMinimized()) return WindowState::Minimised;
    if (w->isMaximized()) return WindowState::Maximised;
    return WindowState::Normal;
}

void QtWindowFrame::SetHeight(double twips) {
    // Keeps the current width and never goes below 1 pixel, so a zero or negative height cannot
    // produce an empty frame.
    if (QWidget* w = Outer()) w->resize(w->width(), std::max(1, TwipsToPixelsY(twips)));
}

void QtWindowFrame::SetWidth(double twips) {
    if (QWidget* w = Outer()) w->resize(std::max(1, TwipsToPixelsX(twips)), w->height());
}

double QtWindowFrame::InnerHeight() const {
    return window_ ? PixelsToTwipsY(window_->height()) : 0;
}

double QtWindowFrame::InnerWidth() const {
    return window_ ? PixelsToTwipsX(window_->width()) : 0;
}

ControlBox BoxOf(const QWidget& control) {
    const QRect g = control.geometry();
    return {PixelsToTwipsX(g.x()), PixelsToTwipsY(g.y()), PixelsToTwipsX(g.width()),
            PixelsToTwipsY(g.height())};
}

void PlaceControl(QWidget& control, const ControlBox& box) {
    // A negative width or height, such as a grid top below the inner bottom, is placed as 0.
    control.setGeometry(TwipsToPixelsX(box.left), TwipsToPixelsY(box.top),
                        std::max(0, TwipsToPixelsX(box.width)),
                        std::max(0, TwipsToPixelsY(box.height)));
}

void KeepLinePlace(QLabel& line, int minWidth) {
    line.setWordWrap(false);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    line.setSizePolicy(policy);
    line.setMinimumWidth(minWidth);
    // The height is one line of the font plus the margin on each side plus 2 pixels. The Ignored
    // horizontal policy keeps long text from widening the layout, and keeping the size when hidden
    // keeps its space.
    line.setFixedHeight(line.fontMetrics().height() + 2 * line.margin() + 2);
}

}  // namespace vorn
