/*
 * Page is a modal window around a ChartPageSetup: its menu commands and the mouse on its picture
 * call the setup's methods, and setup.onChanged makes Show resize the window, set its caption and
 * cursor and repaint the picture. Closing always goes through closeEvent, where the setup's
 * BeforeClose can keep the window open; Escape's reject is routed into close so it takes the same
 * path.
 */
#include "chartsettings/ui/Page.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>

#include "chartsettings/ui/PagePreview.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"

namespace vorn {

Page::Page(Context& ctx, IPrinter& printer, ChartPictures pictures, QWidget* parent)
    : QDialog(parent), setup(ctx, printer, pictures), ctx_(ctx) {
    setObjectName(QStringLiteral("Page"));
    setModal(true);

    MenuBar = new QMenuBar(this);
    // item makes a menu action that calls the given ChartPageSetup member on setup, guarded under
    // "Page Setup".
    auto item = [this](const char* caption, const char* name, void (ChartPageSetup::*handler)()) {
        return AddPageCommand(ctx_, MenuBar, caption, name, "Page Setup",
                              [this, handler] { (setup.*handler)(); });
    };
    cmPort = item("&Portrait", "cmPort", &ChartPageSetup::Portrait);
    cmLand = item("&Landscape", "cmLand", &ChartPageSetup::Landscape);
    cmInc = item("&Increase", "cmInc", &ChartPageSetup::Increase);
    cmDec = item("&Decrease", "cmDec", &ChartPageSetup::Decrease);
    cmDeflt = item("&RESET", "cmDeflt", &ChartPageSetup::Reset);

    Picture = AddPagePicture(*this, MenuBar);
    ConnectPageMouse(
        ctx_, Picture, "Page Setup", [this](double x, double y) { setup.MouseDown(x, y); },
        [this](double x, double y) { setup.MouseMove(x, y); },
        [this](double, double) { setup.MouseUp(); });
    // The picture is repainted whenever it is resized, for example after SizePagePicture gives it
    // a new size.
    connect(Picture, &PictureBox::Resized, this, [this] { setup.Paint(Picture->Picture()); });

    // onChanged is set before Open, so any change Open reports already reaches Show.
    setup.onChanged = [this] { Show(); };
    setup.Open();
    CentreForm(ctx_, *this);
}

// The window takes the page's size and caption, then the picture is drawn
// (its scale origin follows the chart's offset).
void Page::Show() {
    setWindowTitle(ToQString(setup.caption));
    SizePagePicture(*this, Picture, MenuBar, setup.windowWidth, setup.windowHeight);
    // The cross cursor is shown only while setup.dragging is true.
    Picture->setCursor(setup.dragging ? Qt::CrossCursor : Qt::ArrowCursor);
    setup.Paint(Picture->Picture());
}

void Page::closeEvent(QCloseEvent* e) {
    bool mayClose = true;
    // mayClose starts true; only BeforeClose returning false keeps the window open.
    RunGuarded(ctx_, "Page Setup", [&] { mayClose = setup.BeforeClose(); });
    if (!mayClose) {
        e->ignore();
        return;
    }
    setup.OnClosed();
    e->accept();
    // The base reject is called directly; this class's reject calls close, which would enter
    // closeEvent again.
    QDialog::reject();  // ends the modal run
}

// Escape asks to close, as the close box does.
void Page::reject() {
    close();
}

}  // namespace vorn
