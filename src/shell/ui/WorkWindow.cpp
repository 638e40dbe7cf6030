/*
 * Reads and sets a Qt work window's sizes and controls in twips, converting each way with the
 * QtConvert helpers. Outer picks the QMdiSubWindow frame when the window sits in the child area,
 * so the state and the outer height and width come from that frame. The inner sizes and control
 * boxes come from the window itself. Once window_ is null (QPointer clears it when the widget is
 * destroyed), each call does nothing or returns Normal, 0 or no box.
 */
#include "shell/ui/WorkWindow.h"

#include <QAbstractButton>
#include <QMdiSubWindow>

#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

// x chooses the horizontal conversion; false converts vertically.
int Px(double twips, bool x) {
    return x ? TwipsToPixelsX(twips) : TwipsToPixelsY(twips);
}

}  // namespace

QWidget* QtWorkWindow::Outer() const {
    if (!window_) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window_->parentWidget())) return sub;
    return window_;
}

WindowState QtWorkWindow::State() const {
    QWidget* w = Outer();
    if (!w) return WindowState::Normal;
    if (w->isMinimized()) return WindowState::Minimised;
    if (w->isMaximized()) return WindowState::Maximised;
    return WindowState::Normal;
}

void QtWorkWindow::SetHeight(double twips) {
    // The height is kept to at least 1 pixel, so zero or negative twips still leave a visible
    // frame.
    if (QWidget* w = Outer()) w->resize(w->width(), std::max(1, Px(twips, false)));
}

void QtWorkWindow::SetWidth(double twips) {
    if (QWidget* w = Outer()) w->resize(std::max(1, Px(twips, true)), w->height());
}

double QtWorkWindow::InnerHeight() const {
    return window_ ? PixelsToTwipsY(window_->height()) : 0;
}

double QtWorkWindow::InnerWidth() const {
    return window_ ? PixelsToTwipsX(window_->width()) : 0;
}

std::optional<ControlBox> QtWorkWindow::Control(const std::string& name) const {
    if (!window_) return std::nullopt;
    // findChild searches all descendants by object name and takes the first match.
    auto* c = window_->findChild<QWidget*>(QString::fromStdString(name));
    if (!c) return std::nullopt;
    const QRect g = c->geometry();
    return ControlBox{PixelsToTwipsX(g.x()), PixelsToTwipsY(g.y()), PixelsToTwipsX(g.width()),
                      PixelsToTwipsY(g.height())};
}

void QtWorkWindow::SetControl(const std::string& name, const ControlBox& box) {
    if (!window_) return;
    auto* c = window_->findChild<QWidget*>(QString::fromStdString(name));
    if (!c) return;
    // Negative sizes are clamped to 0 pixels, while left and top pass through unchanged.
    c->setGeometry(Px(box.left, true), Px(box.top, false), std::max(0, Px(box.width, true)),
                   std::max(0, Px(box.height, false)));
}

void QtWorkWindow::Press(const std::string& name, int index) {
    if (!window_) return;
    // Control-array elements are found as "<name>_<index>": Press("Command3", 2) clicks
    // "Command3_2", and a missing button is ignored.
    auto* b = window_->findChild<QAbstractButton*>(QString::fromStdString(name) + QLatin1Char('_') +
                                                   QString::number(index));
    if (b) b->click();
}

}  // namespace vorn
