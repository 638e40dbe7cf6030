#include "common/ui/QtWindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "common/Context.h"
#include "common/MainWindow.h"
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

// The frame's top-left corner that centres a frame of `size` on `area`.
QPoint Centred(QSize size, const QRect& area) {
    return {area.left() + (area.width() - size.width()) / 2,
            area.top() + (area.height() - size.height()) / 2};
}

// The whole frame inside `area`; a frame larger than the area at least
// starts at or below and right of its top-left corner, with its top in it.
bool FrameFits(const QRect& frame, const QRect& area) {
    if (area.isEmpty() || area.contains(frame)) return true;
    const bool larger = frame.width() > area.width() || frame.height() > area.height();
    return larger && frame.top() >= area.top() && frame.left() >= area.left() &&
           frame.top() < area.bottom();
}

// The frame's top-left corner for a frame of `size` wanted at `wanted` (or
// centred on `within` when `centre`): inside `within` where it fits, then on
// the screen's free area `area`.
QPoint SpotFor(QPoint wanted, bool centre, QSize size, const QRect& within, const QRect& area) {
    const QRect target = within.isEmpty() ? area : within;
    QPoint spot = centre && !target.isEmpty() ? Centred(size, target) : wanted;
    if (!within.isEmpty()) spot = KeptOnScreen(spot, size, within);
    return KeptOnScreen(spot, size, area);
}

// Places a window again once it is exposed, framed by the window system, at
// the wanted spot or centred on the free area. Some window managers tell the
// frame's size only after the exposure, or keep the window where it was first
// mapped: for a while after it, at each move and a few times on a timer, a
// frame found off the free area is placed again. Then it removes itself.
// Another placement before that replaces the wanted spot.
class FramePlacer : public QObject {
public:
    FramePlacer(QWidget& window, QPoint wanted, bool centre, QRect within)
        : QObject(&window), window_(&window), wanted_(wanted), centre_(centre), within_(within) {
        setObjectName(QStringLiteral("FramePlacer"));
        window.installEventFilter(this);
        if (QWindow* w = window.windowHandle()) w->installEventFilter(this);
    }
    void SetWanted(QPoint wanted, bool centre, QRect within) {
        wanted_ = wanted;
        centre_ = centre;
        within_ = within;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!window_) return false;
        if (watched == window_ && e->type() == QEvent::Show) {
            // The native window exists from here on.
            if (QWindow* w = window_->windowHandle()) w->installEventFilter(this);
        } else if (watched == window_->windowHandle() && e->type() == QEvent::Expose &&
                   window_->windowHandle()->isExposed() && !settling_) {
            settling_ = true;
            const QPoint spot = Spot();
            if (window_->frameGeometry().topLeft() != spot) window_->move(spot);
            for (int ms : kChecksMs) QTimer::singleShot(ms, this, [this] { Correct(); });
            QTimer::singleShot(kChecksMs[std::size(kChecksMs) - 1], this, [this] { Finish(); });
        } else if (settling_ && watched == window_ &&
                   (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
            QTimer::singleShot(0, this, [this] { Correct(); });
        }
        return false;
    }

private:
    static constexpr int kChecksMs[] = {50, 200, 600, 1200};
    static constexpr int kCorrections = 4;

    // The frame as the window system has it now: the window's own frame
    // margins are read afresh, the widget's may lag behind.
    QRect Frame() const {
        QWindow* w = window_->windowHandle();
        return w ? w->frameGeometry() : window_->frameGeometry();
    }
    QPoint Spot() const {
        return SpotFor(wanted_, centre_, Frame().size(), within_, FreeArea(*window_));
    }
    // The whole frame on the free area, or the title bar of a larger one;
    // and inside the area it was placed within, where it fits there.
    bool WherePlaced() const {
        const QRect frame = Frame();
        const QRect area = FreeArea(*window_);
        if (!FrameFits(frame, area)) return false;
        if (within_.isEmpty() || FrameFits(frame, within_)) return true;
        // Larger than what the free area leaves of it: the free area decides.
        return !FrameFits(
            QRect(SpotFor(wanted_, centre_, frame.size(), within_, area), frame.size()), within_);
    }
    void Correct() {
        if (!window_ || !window_->isVisible() || corrections_ >= kCorrections || WherePlaced())
            return;
        ++corrections_;
        // By the inner area: the frame's place is the one the window system
        // may take wrongly.
        if (QWindow* w = window_->windowHandle()) {
            const QMargins m = w->frameMargins();
            w->setPosition(Spot() + QPoint(m.left(), m.top()));
        }
    }
    void Finish() {
        if (window_) {
            if (QWindow* w = window_->windowHandle()) w->removeEventFilter(this);
            window_->removeEventFilter(this);
        }
        deleteLater();
    }

    QPointer<QWidget> window_;
    QPoint wanted_;
    bool centre_ = false;
    QRect within_;  // the area to place it within (screen pixels), else the free area
    bool settling_ = false;
    int corrections_ = 0;
};

// Places the frame now and again once the window system has framed it.
// `within` (screen pixels) is the area to place it within, else the free area.
void Place(QWidget& window, QPoint topLeft, bool centre, QRect within = {}) {
    const QSize size = window.frameGeometry().size();
    // move() places a top-level window by its frame once the frame is known.
    window.move(SpotFor(topLeft, centre, size, within, FreeArea(window)));
    if (auto* placer = window.findChild<FramePlacer*>(QStringLiteral("FramePlacer"),
                                                      Qt::FindDirectChildrenOnly))
        placer->SetWanted(topLeft, centre, within);
    else if (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isExposed())
        new FramePlacer(window, topLeft, centre, within);
}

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
    Place(window, topLeft, false);
}

namespace {

// A Qt window's placement for CentreForm: its frame is centred on the free
// area by its size once framed, whatever size it had when centred.
class CentredPlacement : public QtWindowPlacement {
public:
    explicit CentredPlacement(QWidget& window) : QtWindowPlacement(window), window_(window) {}
    void Move(double left, double top) override {
        Place(window_, QPoint(TwipsToPixelsX(left), TwipsToPixelsY(top)), true);
    }

private:
    QWidget& window_;
};

}  // namespace

void CentreForm(Context& ctx, QWidget& window) {
    CentredPlacement placement(window);
    CentreForm(ctx, placement);
}

QRect ChildAreaOnScreen(const Context& ctx) {
    auto* main = dynamic_cast<QMainWindow*>(ctx.shell.MainWindow);
    if (!main || !main->isVisible() || main->isMinimized()) return {};
    auto* area = qobject_cast<QMdiArea*>(main->centralWidget());
    if (!area) return {};
    const QWidget* room = area->viewport();
    return {room->mapToGlobal(QPoint(0, 0)), room->size()};
}

void PlaceOverChildArea(const Context& ctx, QWidget& window, double left, double top) {
    const QRect room = ChildAreaOnScreen(ctx);
    const QPoint offset(TwipsToPixelsX(left), TwipsToPixelsY(top));
    Place(window, room.isEmpty() ? offset : room.topLeft() + offset, false, room);
}

void CentreOverChildArea(const Context& ctx, QWidget& window) {
    Place(window, QPoint(), true, ChildAreaOnScreen(ctx));
}

QWidget& OuterFrame(QWidget& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) return *sub;
    return window;
}

QSize ChildAreaRoom(const QWidget& window) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(window.parentWidget());
    if (!sub || !sub->mdiArea()) return {};
    return sub->mdiArea()->viewport()->size();
}

void PlaceInChildArea(QWidget& window, double height, double width) {
    QWidget& outer = OuterFrame(window);
    QSize size(width > 0 ? std::max(1, TwipsToPixelsX(width)) : outer.width(),
               height > 0 ? std::max(1, TwipsToPixelsY(height)) : outer.height());
    const QSize room = ChildAreaRoom(window);
    if (!room.isEmpty()) size = size.boundedTo(room);
    outer.setGeometry(QRect(QPoint(0, 0), size));
}

void CentreInChildArea(QWidget& window) {
    const QSize room = ChildAreaRoom(window);
    QWidget& outer = OuterFrame(window);
    if (room.isEmpty() || &outer == &window || outer.isMaximized() || outer.isMinimized()) return;
    const QSize size = outer.size().boundedTo(room);
    outer.setGeometry(QRect(Centred(size, QRect(QPoint(0, 0), room)), size));
}

void KeepInChildArea(QWidget& window) {
    const QSize room = ChildAreaRoom(window);
    QWidget& outer = OuterFrame(window);
    if (room.isEmpty() || &outer == &window || outer.isMaximized() || outer.isMinimized()) return;
    QRect g = outer.geometry();
    g.setSize(g.size().boundedTo(room));
    g.moveLeft(std::clamp(g.left(), 0, room.width() - g.width()));
    g.moveTop(std::clamp(g.top(), 0, room.height() - g.height()));
    if (g != outer.geometry()) outer.setGeometry(g);
}

namespace {

// A scroll area that asks for its content's whole size: the window opens
// as large as its content, where the child area has the room.
class ContentScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        return widget()->sizeHint() + QSize(f, f);
    }
};

}  // namespace

QWidget* ScrollingContent(QWidget& window) {
    auto* scroll = new ContentScroll(&window);
    scroll->setObjectName(QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes through the content (each control scrolled into view), not
    // to the scroll area itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Content"));
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return content;
}

}  // namespace vorn
