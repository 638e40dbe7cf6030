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

}  // namespace vorn
