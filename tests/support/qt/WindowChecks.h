#pragma once
// Checks every window passes: shown, its frame (the title bar) lies on the
// screen's free area, and Tab walks its controls in the order they stand on
// the screen, row by row from the top, left to right within a row.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace vorn::test {

// Shows the window (when it is not shown yet) and lets the window system place it.
inline void ShowAndSettle(QWidget& window) {
    if (!window.isVisible()) window.show();
    QApplication::processEvents();
    QApplication::processEvents();
}

inline ::testing::AssertionResult FrameOnScreen(QWidget& window) {
    ShowAndSettle(window);
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (frame.top() >= area.top() && frame.left() >= area.left() && frame.top() < area.bottom())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << window.objectName().toStdString() << ": frame at " << frame.left() << ","
           << frame.top() << ", screen area from " << area.left() << "," << area.top();
}

// The controls Tab reaches, in the order it reaches them.
inline std::vector<QWidget*> TabStops(QWidget& window) {
    std::vector<QWidget*> stops;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if (w->window() == &window && w->isVisibleTo(&window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            stops.push_back(w);
    }
    return stops;
}

// Each stop follows the one before it on the screen: on the same row further
// right, on a lower row, or at the top of a column right of every stop so far
// (buttons beside a grid of boxes).
inline ::testing::AssertionResult TabOrderFollowsScreen(QWidget& window) {
    ShowAndSettle(window);
    const std::vector<QWidget*> stops = TabStops(window);
    auto rect = [&](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    auto name = [](QWidget* w) { return w->objectName().toStdString(); };
    int rightmost = 0;
    for (size_t i = 1; i < stops.size(); ++i) {
        const QRect a = rect(stops[i - 1]);
        const QRect b = rect(stops[i]);
        rightmost = std::max(rightmost, a.right());
        const bool sameRow = (b.center().y() >= a.top() && b.center().y() <= a.bottom()) ||
                             (a.center().y() >= b.top() && a.center().y() <= b.bottom());
        const bool follows =
            sameRow ? b.left() > a.left() : b.center().y() > a.center().y() || b.left() > rightmost;
        if (!follows)
            return ::testing::AssertionFailure()
                   << window.objectName().toStdString() << ": Tab goes from " << name(stops[i - 1])
                   << " to " << name(stops[i]) << ", which stands before it";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vorn::test
