/*
 * An application-wide event filter, installed at construction, records the frame of each program
 * window hidden while watching. Uncover then stops recording and collects the visible, unminimized
 * program windows whose frames meet any recorded frame. It lets non-user events through until one
 * of those windows is exposed or waitMs passes, then repaints the ones still visible. The filter
 * only observes: it returns false, so each event still reaches its target.
 */
#include "platform/qt/Uncover.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QWindow>

namespace vorn {

namespace {

// A window of the program that may cover others or be covered: not a menu
// or a tip.
bool IsProgramWindow(const QWidget& w) {
    const Qt::WindowType type = w.windowType();
    return w.isWindow() && type != Qt::Popup && type != Qt::ToolTip;
}

}  // namespace

ClosedWindowWatch::ClosedWindowWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

ClosedWindowWatch::~ClosedWindowWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool ClosedWindowWatch::eventFilter(QObject* watched, QEvent* e) {
    if (watching_ && e->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto* w = static_cast<const QWidget*>(watched);
        // frameGeometry includes the window manager's frame, which is the area the closed window
        // leaves on screen.
        if (IsProgramWindow(*w)) closed_.push_back(w->frameGeometry());
    } else if (e->type() == QEvent::Expose && !covered_.empty()) {
        if (const auto* window = qobject_cast<const QWindow*>(watched);
            window && window->isExposed()) {
            for (const QPointer<QWidget>& w : covered_)
                if (w && w->windowHandle() == window) exposed_ = true;
        }
    }
    return false;
}

std::vector<QWidget*> ClosedWindowWatch::Uncover(int waitMs) {
    // Windows hidden from here on, including during the wait, are no longer recorded.
    watching_ = false;
    std::vector<QWidget*> repainted;
    if (closed_.empty()) return repainted;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized() || !IsProgramWindow(*w)) continue;
        const QRect frame = w->frameGeometry();
        for (const QRect& r : closed_) {
            if (frame.intersects(r)) {
                // Held as QPointer, so a window destroyed during the wait reads as null and is
                // skipped before repainting.
                covered_.emplace_back(w);
                break;
            }
        }
    }
    if (covered_.empty()) return repainted;

    // The window system's own events only: what the user does meanwhile
    // waits for the run, as it does while the run works.
    QElapsedTimer waited;
    waited.start();
    while (!exposed_ && waited.elapsed() < waitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The short sleep keeps the loop from spinning between batches of window system events.
        if (!exposed_) QThread::msleep(5);
    }
    // One more pass handles the events that came with or after the expose before painting.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (const QPointer<QWidget>& w : covered_) {
        if (!w || !w->isVisible()) continue;
        // repaint paints at once; update would wait for the event loop that the run is blocking.
        w->repaint();
        repainted.push_back(w);
    }
    covered_.clear();
    return repainted;
}

}  // namespace vorn
