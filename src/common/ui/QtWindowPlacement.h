#pragma once
// IWindowPlacement over a Qt window: its outer size (frame included when the
// window system gives one) in twips, and moving it by its outer corner.

#include <QWidget>

#include "common/WindowHelpers.h"

namespace vorn {

class QtWindowPlacement : public IWindowPlacement {
public:
    explicit QtWindowPlacement(QWidget& window) : window_(window) {}
    double Width() const override;
    double Height() const override;
    void Move(double left, double top) override;

private:
    QWidget& window_;
};

// Centres a Qt window on the screen (CentreForm), ending any busy pointer.
void CentreForm(Context& ctx, QWidget& window);

// Puts a window of the main window's child area at the area's top left
// corner with this outer height and width (twips); its sub-window frame
// counts as its outer edge. A size of 0 or less keeps that side as it is.
void PlaceInChildArea(QWidget& window, double height, double width);

}  // namespace vorn
