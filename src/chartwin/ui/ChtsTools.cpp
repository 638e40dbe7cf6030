/*
 * Implements the chart window's side of the mouse tools. The tools call ShowTrendPopup, SetPointer
 * and ShowZoomWindow through IChartToolWindow, and each call acts on the Chts window's widgets or
 * on its optional hooks. WireChartTools works in the other direction: it binds the window's
 * buttons and menu items to the tools. Its handlers capture the tools, the window and the context
 * by reference, so all three must outlive the window's handlers.
 */
#include "chartwin/ui/ChtsTools.h"

#include <QAction>
#include <QMenu>

#include "chartwin/ChartMouseTools.h"
#include "chartwin/ui/Chts.h"
#include "chartwin/ui/TxtData.h"
#include "common/Context.h"
#include "common/WindowHelpers.h"
#include "platform/qt/QtPicture.h"

namespace vorn {

void ChtsToolWindow::ShowTrendPopup(double x, double y) {
    QAction* trend = w_.Item("smTrend");
    if (!trend || !trend->menu()) return;
    QMenu& menu = *trend->menu();
    menu.setEnabled(true);
    // When runPopup is set, it receives the menu in place of the blocking exec, and the pixel
    // placement below is skipped.
    if (w_.runPopup) {
        w_.runPopup(menu);
        return;
    }
    const QtPicture& pic = w_.Picture1->Picture();
    // The point arrives in chart units. The picture converts it to its own pixels, which are
    // truncated to int, and mapToGlobal turns those widget pixels into the screen position that
    // exec needs.
    const QPoint at(static_cast<int>(pic.ToPixelX(x)), static_cast<int>(pic.ToPixelY(y)));
    menu.exec(w_.Picture1->mapToGlobal(at));
}

void ChtsToolWindow::SetPointer(ToolPointer pointer) {
    switch (pointer) {
        case ToolPointer::Cross:
            w_.Picture1->setCursor(Qt::CrossCursor);
            break;
        case ToolPointer::Text:
            // Text sets the I-beam on both the window and the picture, and Default clears both, so
            // neither keeps a stale pointer.
            w_.setCursor(Qt::IBeamCursor);
            w_.Picture1->setCursor(Qt::IBeamCursor);
            break;
        case ToolPointer::Default:
            w_.Picture1->unsetCursor();
            w_.unsetCursor();
            break;
    }
}

void ChtsToolWindow::ShowZoomWindow() {
    if (w_.showZoomWindow)
        w_.showZoomWindow();
    else
        NotAvailableYet(ctx_, "Zoom");
}

void WireChartTools(Context& ctx, Chts& w, ChartMouseTools& tools) {
    w.SetButtonHandler("grid", [&tools] { tools.Grid.Button(); });
    w.SetButtonHandler("tline", [&tools] { tools.Trend.Button(); });
    w.SetButtonHandler("terase", [&tools] { tools.Trend.EraseButton(); });
    w.SetButtonHandler("fib", [&tools] { tools.Fib.Button(); });
    w.SetButtonHandler("sZoom", [&tools] { tools.Zoom.Button(); });
    w.SetHandler("cmText", [&tools] { tools.Text.Arm(); });
    w.SetHandler("cmRText", [&ctx, &w] { ShowNotesList(ctx, &w, w.runModal); });
    w.SetHandler("smMove", [&tools] { tools.Trend.ChooseMove(); });
    w.SetHandler("smDelete", [&tools] { tools.Trend.ChooseDelete(); });
}

}  // namespace vorn
