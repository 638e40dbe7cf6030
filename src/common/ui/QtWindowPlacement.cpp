#include "common/ui/QtWindowPlacement.h"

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

}  // namespace vorn
