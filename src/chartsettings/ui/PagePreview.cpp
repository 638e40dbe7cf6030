#include "chartsettings/ui/PagePreview.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>
#include <string>

#include "common/Guarded.h"
#include "platform/qt/QtPicture.h"

namespace vorn {

QAction* AddPageCommand(Context& ctx, QMenuBar* menuBar, const char* caption, const char* name,
                        const char* windowCaption, std::function<void()> fn) {
    QAction* a = menuBar->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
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
    area->setMinimumWidth(menuBar->sizeHint().width());
    layout->addWidget(area);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return picture;
}

void ConnectPageMouse(Context& ctx, PictureBox* picture, const char* caption, PageMouse down,
                      PageMouse move, PageMouse up) {
    auto run = [&ctx, caption](const PageMouse& fn) {
        return [&ctx, caption, fn](int, int, double x, double y) {
            RunGuarded(ctx, caption, [&] { fn(x, y); });
        };
    };
    QObject::connect(picture, &PictureBox::MouseDown, picture, run(down));
    QObject::connect(picture, &PictureBox::MouseMove, picture, run(move));
    QObject::connect(picture, &PictureBox::MouseUp, picture, run(up));
}

}  // namespace vorn
