#pragma once
// Checks every window passes: shown, its frame (the title bar) lies on the
// screen's free area, and Tab walks its controls in the order they stand on
// the screen, row by row from the top, left to right within a row. The
// windows' tests watch every program window shown (WatchWindowFrames).

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace vorn::test {

// Lets events run until `done` holds, for at most `limitMs` (a limit far
// beyond what the wait needs, so that a busy machine only slows the test);
// whether `done` came to hold.
template <class Done>
bool RunEventsUntil(Done done, int limitMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) return done();
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Shows the window (when it is not shown yet) and lets the window system place it.
inline void ShowAndSettle(QWidget& window) {
    if (!window.isVisible()) window.show();
    QApplication::processEvents();
    QApplication::processEvents();
}

// The whole frame lies on the screen's free area; a frame larger than the
// area at least keeps its title bar on it, at the area's top-left corner.
inline ::testing::AssertionResult FrameWithin(const QWidget& window, const QRect& area) {
    const QRect frame = window.frameGeometry();
    const bool larger = frame.width() > area.width() || frame.height() > area.height();
    if (area.contains(frame) || (larger && frame.top() >= area.top() &&
                                 frame.left() >= area.left() && frame.top() < area.bottom()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << window.objectName().toStdString() << ": frame " << frame.width() << "x"
           << frame.height() << " at " << frame.left() << "," << frame.top() << ", screen area "
           << area.width() << "x" << area.height() << " at " << area.left() << "," << area.top();
}

inline ::testing::AssertionResult FrameOnScreen(QWidget& window) {
    ShowAndSettle(window);
    return FrameWithin(window, window.screen()->availableGeometry());
}

// Centred on the screen's free area by its frame, to a pixel or two.
inline ::testing::AssertionResult FrameCentred(QWidget& window) {
    ShowAndSettle(window);
    const QRect area = window.screen()->availableGeometry();
    const QPoint off = window.frameGeometry().center() - area.center();
    if (std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window.objectName().toStdString() << ": frame centre "
                                         << off.x() << "," << off.y() << " from the area's";
}

// Watches every program window (one with an object name) the tests show:
// once it is shown and the window system has placed it, its whole frame must
// lie on the screen's free area (a window larger than the area may only
// keep its title bar on it), else the running test fails.
class FrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && !w->objectName().isEmpty() &&
                !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) {
                // Checked once placing is done: after the events now queued
                // (the window system's expose among them) and those they queue.
                QPointer<QWidget> window(w);
                QTimer::singleShot(0, this, [this, window] {
                    QTimer::singleShot(0, this, [window] {
                        if (window && window->isVisible() && window->screen()) {
                            EXPECT_TRUE(
                                FrameWithin(*window, window->screen()->availableGeometry()));
                        }
                    });
                });
            }
        }
        return false;
    }
};

inline void WatchWindowFrames(QApplication& app) {
    app.installEventFilter(new FrameWatch(&app));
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
