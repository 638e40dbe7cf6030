#include "common/ui/QtWindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

// The frame's top-left corner for a frame of `size` wanted at `wanted`,
// inside `area` where it fits, else at the area's top-left edge.
QPoint KeptOnScreen(QPoint wanted, QSize size, const QRect& area) {
    if (area.isEmpty()) return wanted;
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

QRect FreeArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Places a window again once it is exposed, framed by the window system;
// then removes itself. Another placement before that replaces the wanted spot.
class FramePlacer : public QObject {
public:
    FramePlacer(QWidget& window, QPoint wanted)
        : QObject(&window), window_(&window), wanted_(wanted) {
        setObjectName(QStringLiteral("FramePlacer"));
        window.installEventFilter(this);
        if (QWindow* w = window.windowHandle()) w->installEventFilter(this);
    }
    void SetWanted(QPoint wanted) { wanted_ = wanted; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!window_) return false;
        if (watched == window_ && e->type() == QEvent::Show) {
            // The native window exists from here on.
            if (QWindow* w = window_->windowHandle()) w->installEventFilter(this);
        } else if (watched == window_->windowHandle() && e->type() == QEvent::Expose &&
                   window_->windowHandle()->isExposed()) {
            const QPoint spot =
                KeptOnScreen(wanted_, window_->frameGeometry().size(), FreeArea(*window_));
            if (window_->frameGeometry().topLeft() != spot) window_->move(spot);
            window_->windowHandle()->removeEventFilter(this);
            window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QPoint wanted_;
};

}  // namespace

double QtWindowPlacement::Width() const {
    return PixelsToTwipsX(window_.frameGeometry().width());
}

double QtWindowPlacement::Height() const {
    return PixelsToTwipsY(window_.frameGeometry().height());
}

void QtWindowPlacement::Move(double left, double top) {
    PlaceFrame(window_, QPoint(TwipsToPixelsX(left), TwipsToPixelsY(top)));
}

void PlaceFrame(QWidget& window, QPoint topLeft) {
    // move() places a top-level window by its frame once the frame is known.
    window.move(KeptOnScreen(topLeft, window.frameGeometry().size(), FreeArea(window)));
    if (window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed()) return;
    if (auto* placer = window.findChild<FramePlacer*>(QStringLiteral("FramePlacer"),
                                                      Qt::FindDirectChildrenOnly))
        placer->SetWanted(topLeft);
    else
        new FramePlacer(window, topLeft);
}

void CentreForm(Context& ctx, QWidget& window) {
    QtWindowPlacement placement(window);
    CentreForm(ctx, placement);
}

QWidget& OuterFrame(QWidget& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) return *sub;
    return window;
}

void PlaceInChildArea(QWidget& window, double height, double width) {
    QWidget& outer = OuterFrame(window);
    const int h = height > 0 ? std::max(1, TwipsToPixelsY(height)) : outer.height();
    const int w = width > 0 ? std::max(1, TwipsToPixelsX(width)) : outer.width();
    outer.setGeometry(0, 0, w, h);
}

}  // namespace vorn
