#include "common/ui/QtWindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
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

// Places a window again once it is exposed, framed by the window system, at
// the wanted spot or centred on the free area. Some window managers tell the
// frame's size only after the exposure, or keep the window where it was first
// mapped: for a while after it, at each move and a few times on a timer, a
// frame found off the free area is placed again. Then it removes itself.
// Another placement before that replaces the wanted spot.
class FramePlacer : public QObject {
public:
    FramePlacer(QWidget& window, QPoint wanted, bool centre)
        : QObject(&window), window_(&window), wanted_(wanted), centre_(centre) {
        setObjectName(QStringLiteral("FramePlacer"));
        window.installEventFilter(this);
        if (QWindow* w = window.windowHandle()) w->installEventFilter(this);
    }
    void SetWanted(QPoint wanted, bool centre) {
        wanted_ = wanted;
        centre_ = centre;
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
        const QSize size = Frame().size();
        const QRect area = FreeArea(*window_);
        return KeptOnScreen(centre_ ? Centred(size, area) : wanted_, size, area);
    }
    // The whole frame on the free area, or the title bar of a larger one.
    bool OnFreeArea() const {
        const QRect frame = Frame();
        const QRect area = FreeArea(*window_);
        if (area.isEmpty() || area.contains(frame)) return true;
        const bool larger = frame.width() > area.width() || frame.height() > area.height();
        return larger && frame.top() >= area.top() && frame.left() >= area.left() &&
               frame.top() < area.bottom();
    }
    void Correct() {
        if (!window_ || !window_->isVisible() || corrections_ >= kCorrections || OnFreeArea())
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
    bool settling_ = false;
    int corrections_ = 0;
};

// Places the frame now and again once the window system has framed it.
void Place(QWidget& window, QPoint topLeft, bool centre) {
    const QSize size = window.frameGeometry().size();
    const QRect area = FreeArea(window);
    // move() places a top-level window by its frame once the frame is known.
    window.move(
        KeptOnScreen(centre && !area.isEmpty() ? Centred(size, area) : topLeft, size, area));
    if (auto* placer = window.findChild<FramePlacer*>(QStringLiteral("FramePlacer"),
                                                      Qt::FindDirectChildrenOnly))
        placer->SetWanted(topLeft, centre);
    else if (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isExposed())
        new FramePlacer(window, topLeft, centre);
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

QWidget& OuterFrame(QWidget& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) return *sub;
    return window;
}

namespace {

// The room of the child area that holds the window, or an empty size.
QSize ChildAreaRoom(const QWidget& window) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(window.parentWidget());
    if (!sub || !sub->mdiArea()) return {};
    return sub->mdiArea()->viewport()->size();
}

}  // namespace

void PlaceInChildArea(QWidget& window, double height, double width) {
    QWidget& outer = OuterFrame(window);
    QSize size(width > 0 ? std::max(1, TwipsToPixelsX(width)) : outer.width(),
               height > 0 ? std::max(1, TwipsToPixelsY(height)) : outer.height());
    const QSize room = ChildAreaRoom(window);
    if (!room.isEmpty()) size = size.boundedTo(room);
    outer.setGeometry(QRect(QPoint(0, 0), size));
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
