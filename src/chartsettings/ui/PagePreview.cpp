/*
 * Helpers the page windows share: one adds guarded menu commands, one lays out a window with its
 * menu bar above a page picture at a fixed size, one sizes the picture to the page and fits it to
 * the screen, and one routes the picture's mouse signals. Because the window's layout has a fixed
 * size constraint, resizing the picture resizes the window.
 */
#include "chartsettings/ui/PagePreview.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"

namespace vorn {

QAction* AddPageCommand(Context& ctx, QMenuBar* menuBar, const char* caption, const char* name,
                        const char* windowCaption, std::function<void()> fn) {
    QAction* a = menuBar->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    // The menu bar is the connection's context, so the command stops running once the menu bar is
    // destroyed.
    QObject::connect(a, &QAction::triggered, menuBar, Guarded(ctx, windowCaption, std::move(fn)));
    return a;
}

PictureBox* AddPagePicture(QDialog& window, QMenuBar* menuBar) {
    auto* picture = new PictureBox;
    picture->setObjectName(QStringLiteral("Picture"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    auto* area = new QWidget(&window);
    auto* centred = new QHBoxLayout(area);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addWidget(picture);
    // The area is never narrower than the menu bar's hint, so a narrow picture does not shrink the
    // window below the menu.
    area->setMinimumWidth(menuBar->sizeHint().width());
    layout->addWidget(area);
    // With SetFixedSize the window always takes its layout's size, so the user cannot resize it
    // and it follows the picture's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return picture;
}

void SizePagePicture(QDialog& window, PictureBox* picture, QMenuBar* menuBar, double widthTwips,
                     double heightTwips) {
    // Each side is at least one pixel, even for zero or negative twips.
    QSize size(std::max(1, TwipsToPixelsX(widthTwips)), std::max(1, TwipsToPixelsY(heightTwips)));
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // The frame's edges and title bar, guessed while the window is not framed yet.
        QSize frame = window.frameGeometry().size() - window.geometry().size();
        // Before the window is framed its frame is not known (height 0 or less), so 8 by 32 pixels
        // is assumed.
        if (frame.height() <= 0) frame = QSize(8, 32);
        // The room is the screen's available area less the frame and the menu bar's height.
        const QSize room =
            screen->availableGeometry().size() - frame - QSize(0, menuBar->sizeHint().height());
        if (size.width() > room.width() || size.height() > room.height())
            size = size.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    }
    picture->setFixedSize(size.expandedTo(QSize(1, 1)));
    // Only a shown window is resized and placed again; a hidden one takes its layout's size when
    // shown.
    if (window.isVisible()) {
        window.adjustSize();
        PlaceFrame(window, window.frameGeometry().topLeft());
    }
}

void ConnectPageMouse(Context& ctx, PictureBox* picture, const char* caption, PageMouse down,
                      PageMouse move, PageMouse up) {
    // run adapts a PageMouse to the picture's four-argument signals, dropping the two ints and
    // passing the two doubles.
    auto run = [&ctx, caption](const PageMouse& fn) {
        // fn is copied into the slot, but ctx is captured by reference, so the Context must
        // outlive the picture's connections.
        return [&ctx, caption, fn](int, int, double x, double y) {
            RunGuarded(ctx, caption, [&] { fn(x, y); });
        };
    };
    QObject::connect(picture, &PictureBox::MouseDown, picture, run(down));
    QObject::connect(picture, &PictureBox::MouseMove, picture, run(move));
    QObject::connect(picture, &PictureBox::MouseUp, picture, run(up));
}

}  // namespace vorn
