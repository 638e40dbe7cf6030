/*
 * Shows the drawing of the ZoomChart core in a picture that always fills the dialog. Form_Load
 * takes the main window's geometry, the first show draws through Form_Activate, and each return to
 * the window after it was left draws again.
 */
#include "chartwin/ui/ZoomVorn.h"

#include <QEvent>
#include <QResizeEvent>

#include "common/Context.h"
#include "common/Guarded.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"

namespace vorn {

ZoomVorn::ZoomVorn(Context& ctx, QWidget* parent)
    : QDialog(parent), Picture1(new PictureBox(this)), ctx_(ctx), core_(ctx, Picture1->Picture()) {
    setObjectName(QStringLiteral("ZoomVorn"));
    setWindowTitle(QStringLiteral("Zoom"));
    setModal(true);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(0, 0);
}

void ZoomVorn::Form_Load() {
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        setGeometry(main->geometry());
    } else {
        resize(800, 600);
    }
    Picture1->setGeometry(0, 0, width(), height());
}

void ZoomVorn::Form_Activate() {
    // A failure in OnActivated becomes a message titled "Zoom", and the caption and the repaint
    // still follow.
    RunGuarded(ctx_, "Zoom", [this] { core_.OnActivated(); });
    setWindowTitle(ToQString(core_.Caption));
    Picture1->update();
    drawn_ = true;
}

void ZoomVorn::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!drawn_) Form_Activate();
}

// Coming back to the window draws the same section again.
bool ZoomVorn::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate) deactivated_ = true;
    // Both flags are needed: the activation that comes with the first show has no deactivation
    // before it, so the drawing showEvent made is not repeated.
    if (e->type() == QEvent::WindowActivate && drawn_ && deactivated_) {
        deactivated_ = false;
        Form_Activate();
    }
    return QDialog::event(e);
}

void ZoomVorn::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Picture1->setGeometry(0, 0, width(), height());
}

}  // namespace vorn
