/*
 * Shows the not-yet-available notice and centres windows: CentrePosition computes the spot from
 * the screen and window sizes in twips, and CentreForm reads those sizes and moves the window
 * through IWindowPlacement.
 */
#include "common/WindowHelpers.h"

#include "common/Context.h"
#include "platform/Numbers.h"

namespace vorn {

void NotAvailableYet(Context& ctx, const std::string& caption) {
    ctx.messages().MsgBox("This window is not available yet.", mb::OKOnly + mb::Information,
                          caption);
}

WindowPosition CentrePosition(double screenWidth, double screenHeight, double width,
                              double height) {
    // For example, a 19200 x 14400 screen and a 6000 x 4000 window give left 9600 - 3000 = 6600
    // and top 0.97 x 7200 - 2000 = 4984.
    return {RoundHalfEven(screenWidth / 2 - width / 2),
            RoundHalfEven(0.97 * (screenHeight / 2) - height / 2)};
}

void CentreForm(Context& ctx, IWindowPlacement& window) {
    WindowPosition p = CentrePosition(ctx.host().ScreenWidthTwips(), ctx.host().ScreenHeightTwips(),
                                      window.Width(), window.Height());
    window.Move(p.left, p.top);
    ctx.busy().SetBusy(false);
}

}  // namespace vorn
