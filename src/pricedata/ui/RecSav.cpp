/*
 * Shows a frameless, always-on-top notice that closes itself when its 500 ms timer fires, unless
 * it is held. Show loads the notice only while it is hidden, so showing it again while visible
 * leaves the running timer alone. Held mode stops the timer until a caller calls Close. Modal mode
 * makes the notice application-modal and waits in a local event loop until the closed signal.
 * Close resets the held state and modality and then emits closed.
 */
#include "pricedata/ui/RecSav.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>

#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Timer.h"

namespace vorn {

namespace {
constexpr int kCloseAfterMs = 500;
}

RecSav::RecSav(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ctx_(ctx) {
    setObjectName(QStringLiteral("RecSav"));
    // The notice does not take the focus from the window that shows it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(TwipsToPixelsX(2595), TwipsToPixelsY(1020));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(TwipsToPixelsX(270), TwipsToPixelsY(315), TwipsToPixelsX(1995),
                        TwipsToPixelsY(330));
    QFont font = QApplication::font();
    font.setPointSize(12);
    font.setBold(true);
    Label1->setFont(font);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(pal);

    Timer1 = new Timer(
        kCloseAfterMs, [this] { Timer1_Timer(); }, this);
}

void RecSav::Form_Load() {
    Label1->setText(QStringLiteral("Saved"));
    held_ = false;
    CentreForm(ctx_, *this);
    Timer1->SetEnabled(true);
}

void RecSav::Show(const std::string& text, Mode mode) {
    if (!isVisible()) {
        if (mode == Mode::Modal) setWindowModality(Qt::ApplicationModal);
        Form_Load();
    }
    if (mode == Mode::Held) {
        held_ = true;
        Timer1->SetEnabled(false);
    }
    Label1->setText(ToQString(text));
    show();
    raise();
    Label1->repaint();
    // A window just shown is drawn once the window system has mapped it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // A modal self-closing notice blocks here until Close emits closed, from the timer or from a
    // caller; a held one returns at once so that its caller can close it later.
    if (mode == Mode::Modal && !held_ && isVisible()) {
        QEventLoop wait;
        connect(this, &RecSav::closed, &wait, &QEventLoop::quit);
        wait.exec();
    }
}

void RecSav::Close() {
    Timer1->SetEnabled(false);
    held_ = false;
    hide();
    // Modality is cleared so that the next Show starts non-modal unless Modal is asked for again.
    setWindowModality(Qt::NonModal);
    emit closed();
}

void RecSav::Timer1_Timer() {
    if (!held_) Close();
}

}  // namespace vorn
