/*
 * Hosts PrintMarginsSetup in a modal Qt dialog. Menu commands and mouse events on the picture go
 * to the setup. The setup calls back through onChanged to resize and repaint, and through close to
 * shut the window. OnActivated runs once, after the first show. Every way of closing passes
 * through closeEvent, which runs BeforeClose and then OnClosed before ending the modal run.
 */
#include "chartsettings/ui/CHTPage.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

#include "chartsettings/ui/PagePreview.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"

namespace vorn {

CHTPage::CHTPage(Context& ctx, IPrinter* printer, QWidget* parent)
    : QDialog(parent), setup(ctx, printer), ctx_(ctx) {
    setObjectName(QStringLiteral("CHTPage"));
    setWindowTitle(QStringLiteral("Printer Page"));
    setModal(true);

    MenuBar = new QMenuBar(this);
    auto item = [this](const char* caption, const char* name,
                       void (PrintMarginsSetup::*handler)()) {
        // Each command runs its PrintMarginsSetup member through a pointer-to-member, with errors
        // handled under the "Printer Page" title.
        return AddPageCommand(ctx_, MenuBar, caption, name, "Printer Page",
                              [this, handler] { (setup.*handler)(); });
    };
    pmClose = item("&Close", "pmClose", &PrintMarginsSetup::Close);
    pmPort = item("&Portrait", "pmPort", &PrintMarginsSetup::Portrait);
    pmLand = item("&Landscape", "pmLand", &PrintMarginsSetup::Landscape);
    pmDMarg = item("&Default Margins", "pmDMarg", &PrintMarginsSetup::DefaultMargins);

    Picture = AddPagePicture(*this, MenuBar);
    ConnectPageMouse(
        ctx_, Picture, "Printer Page", [this](double x, double y) { setup.MouseDown(x, y); },
        [this](double x, double y) { setup.MouseMove(x, y); },
        [this](double x, double y) { setup.MouseUp(x, y); });
    connect(Picture, &PictureBox::Resized, this, [this] { setup.Paint(Picture->Picture()); });

    // The callbacks are set before setup.Open(), so they are already in place for anything Open
    // triggers.
    setup.onChanged = [this] { Show(); };
    setup.close = [this] { close(); };
    setup.Open();
    CentreForm(ctx_, *this);
}

// The window takes the paper's size and caption, then the lines are drawn.
void CHTPage::Show() {
    if (!setup.caption.empty()) setWindowTitle(ToQString(setup.caption));
    if (setup.windowWidth > 0 && setup.windowHeight > 0)
        SizePagePicture(*this, Picture, MenuBar, setup.windowWidth, setup.windowHeight);
    setup.Paint(Picture->Picture());
}

void CHTPage::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (activated_) return;
    activated_ = true;
    // A zero-delay timer runs OnActivated once the window is on screen; activated_ stops later
    // shows from running it again.
    QTimer::singleShot(0, this, Guarded(ctx_, "Printer Page", [this] { setup.OnActivated(); }));
}

void CHTPage::closeEvent(QCloseEvent* e) {
    RunGuarded(ctx_, "Printer Page", [&] { setup.BeforeClose(); });
    // OnClosed runs outside the guard, so it still runs when BeforeClose reports an error.
    setup.OnClosed();
    e->accept();
    // The base QDialog::reject is called by name, because this class's reject calls close() and
    // would re-enter closeEvent.
    QDialog::reject();  // ends the modal run
}

// Escape closes, as the close box does.
void CHTPage::reject() {
    close();
}

}  // namespace vorn
