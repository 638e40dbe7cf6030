#include "common/ui/QtWindowPlacement.h"

#include <QMdiSubWindow>
#include <algorithm>

#include "platform/qt/QtConvert.h"

namespace vorn {

double QtWindowPlacement::Width() const {
    return PixelsToTwipsX(window_.frameGeometry().width());
}

double QtWindowPlacement::Height() const {
    return PixelsToTwipsY(window_.frameGeometry().height());
}

void QtWindowPlacement::Move(double left, double top) {
    // move() places a top-level window by its frame.
    window_.move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

void CentreForm(Context& ctx, QWidget& window) {
    QtWindowPlacement placement(window);
    CentreForm(ctx, placement);
}

void PlaceInChildArea(QWidget& window, double height, double width) {
    QWidget* outer = &window;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) outer = sub;
    const int h = height > 0 ? std::max(1, TwipsToPixelsY(height)) : outer->height();
    const int w = width > 0 ? std::max(1, TwipsToPixelsX(width)) : outer->width();
    outer->setGeometry(0, 0, w, h);
}

}  // namespace vorn
