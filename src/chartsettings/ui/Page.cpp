#include "chartsettings/ui/Page.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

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
    auto item = [&](const char* caption, const char* name, void (ChartPageSetup::*handler)()) {
        QAction* a = MenuBar->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this,
                Guarded(ctx_, "Page Setup", [this, handler] { (setup.*handler)(); }));
        return a;
    };
    cmPort = item("&Portrait", "cmPort", &ChartPageSetup::Portrait);
    cmLand = item("&Landscape", "cmLand", &ChartPageSetup::Landscape);
    cmInc = item("&Increase", "cmInc", &ChartPageSetup::Increase);
    cmDec = item("&Decrease", "cmDec", &ChartPageSetup::Decrease);
    cmDeflt = item("&RESET", "cmDeflt", &ChartPageSetup::Reset);

    Picture = new PictureBox;
    Picture->setObjectName(QStringLiteral("Picture"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MenuBar);
    // The menu bar keeps all its items in view; a page narrower than it
    // stands in the middle.
    auto* area = new QWidget(this);
    auto* centred = new QHBoxLayout(area);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addWidget(Picture);
    area->setMinimumWidth(MenuBar->sizeHint().width());
    layout->addWidget(area);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Picture, &PictureBox::MouseDown, this, [this](int, int, double x, double y) {
        RunGuarded(ctx_, "Page Setup", [&] { setup.MouseDown(x, y); });
    });
    connect(Picture, &PictureBox::MouseMove, this, [this](int, int, double x, double y) {
        RunGuarded(ctx_, "Page Setup", [&] { setup.MouseMove(x, y); });
    });
    connect(Picture, &PictureBox::MouseUp, this, [this](int, int, double, double) {
        RunGuarded(ctx_, "Page Setup", [&] { setup.MouseUp(); });
    });
    connect(Picture, &PictureBox::Resized, this, [this] { setup.Paint(Picture->Picture()); });

    setup.onChanged = [this] { Show(); };
    setup.Form_Load();
    CentreForm(ctx_, *this);
}

// The window takes the page's size and caption, then the picture is drawn
// (its scale origin follows the chart's offset).
void Page::Show() {
    setWindowTitle(ToQString(setup.caption));
    Picture->setFixedSize(TwipsToPixelsX(setup.windowWidth), TwipsToPixelsY(setup.windowHeight));
    Picture->setCursor(setup.dragging ? Qt::CrossCursor : Qt::ArrowCursor);
    setup.Paint(Picture->Picture());
}

void Page::closeEvent(QCloseEvent* e) {
    bool mayClose = true;
    RunGuarded(ctx_, "Page Setup", [&] { mayClose = setup.QueryUnload(); });
    if (!mayClose) {
        e->ignore();
        return;
    }
    setup.Form_Unload();
    e->accept();
    QDialog::reject();  // ends the modal run
}

// Escape asks to close, as the close box does.
void Page::reject() {
    close();
}

}  // namespace vorn
