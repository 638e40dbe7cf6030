#pragma once
// IWindowFrame over a Qt work window, for its Fit(): its outer size (the
// sub-window frame when it is shown in the main window's child area) and its
// inner area, in twips; and a control's place as a ControlBox.

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "common/WorkWindow.h"

namespace vorn {

class QtWindowFrame : public IWindowFrame {
public:
    explicit QtWindowFrame(QWidget& window) : window_(&window) {}

    WindowState State() const override;
    void SetHeight(double twips) override;
    void SetWidth(double twips) override;
    double InnerHeight() const override;
    double InnerWidth() const override;

private:
    // The widget that carries the outer frame: the sub-window in the child area.
    QWidget* Outer() const;
    QPointer<QWidget> window_;
};

// A control's place in its window (twips), and placing it there.
ControlBox BoxOf(const QWidget& control);
void PlaceControl(QWidget& control, const ControlBox& box);

// A result or status line that keeps its place in its window's layout:
// one line high and at least `minWidth` pixels wide whether it is shown,
// hidden, empty or holding a long text, so that the controls around it
// stay where they are while it changes.
void KeepLinePlace(QLabel& line, int minWidth);

}  // namespace vorn
