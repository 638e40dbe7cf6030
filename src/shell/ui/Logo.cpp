/*
 * Shows the splash window, runs the program's initialisation behind it and then hands over to the
 * main window. Form_Load sets the busy state, centres the window, runs InitGlobals as a guarded
 * step and makes the program folder current; only then does it start Timer2. Timer2_Timer switches
 * the timer off, shows Main with its caption and closes the splash. It then opens the folder
 * settings when the paths are missing, or else offers the waiting downloads. An EndProgram that
 * escapes either guarded step ends the program through Main::End.
 */
#include "shell/ui/Logo.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/MenuLocking.h"
#include "common/Utilities.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/Timer.h"
#include "settings/InitGlobals.h"
#include "shell/StartUp.h"
#include "shell/ui/Main.h"

namespace vorn {

bool RefuseSecondCopy(IMessages& messages, SingleInstanceLock& lock, const MountTable& mounts) {
    // Returns false when this copy gets the lock, so start-up goes on.
    if (lock.TryAcquire(mounts)) return false;
    messages.MsgBox("You already have this application running.", mb::OKOnly, "VORN Charting 5T");
    return true;
}

namespace {

// The splash picture: a few price bars.
QPixmap SplashPicture(int width, int height) {
    QPixmap p(width, height);
    p.fill(QColor(0, 0, 128));
    QPainter painter(&p);
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    const int bars = 12;
    for (int i = 0; i < bars; ++i) {
        // The bars are spread with equal margins. With width 360, bar 0 sits at 360*1/13 = 27 and
        // bar 11 at 360*12/13 = 332.
        const int x = width * (i + 1) / (bars + 1);
        // Each bar's middle rises by height/40 from the one before. The term (i*37)%11 - 5 stays
        // within -5..5 fiftieths of the height and makes the rise uneven.
        const int mid = height * 62 / 100 - i * height / 40 + ((i * 37) % 11 - 5) * height / 50;
        painter.drawLine(x, mid - height / 10, x, mid + height / 10);
        painter.drawLine(x, mid, x + 4, mid);
    }
    return p;
}

}  // namespace

Logo::Logo(Context& ctx, Main& main, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), ctx_(ctx), main_(main) {
    setObjectName(QStringLiteral("Logo"));
    setWindowTitle(QString::fromLatin1(kAppTitle));

    Image1 = new QLabel(this);
    Label1 = new QLabel(QStringLiteral("VORN"), this);
    Label4 = new QLabel(QStringLiteral("VORN Charting 5T"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Image1->setPixmap(SplashPicture(TwipsToPixelsX(5400), TwipsToPixelsY(1800)));
    for (QLabel* l : {Image1, Label1, Label4}) l->setAlignment(Qt::AlignHCenter);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 2.5);
    Label1->setFont(big);
    QFont title = Label4->font();
    title.setPointSizeF(title.pointSizeF() * 1.5);
    Label4->setFont(title);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addWidget(Label1);
    layout->addWidget(Label4);
    setAutoFillBackground(true);

    Timer2 = new Timer(this);
    Timer2->SetInterval(kSplashInterval);
    Timer2->onTimer = Guarded(ctx_, kAppTitle, [this] { Timer2_Timer(); });
}

Logo::~Logo() = default;

void Logo::Form_Load() {
    ctx_.busy().SetBusy(true);
    adjustSize();
    CentreForm(ctx_, *this);
    // An initialisation that fails part way is reported; the program still
    // comes up with what it could read.
    RunStartUpStep(ctx_, [this] {
        InitGlobals(ctx_);
        ctx_.host().DoEvents();
    });
    try {
        // The program folder is read only after InitGlobals has run.
        ChDir(ctx_, WithoutFinalSlash(ctx_.shell.System));
    } catch (const VbError&) {
        // the program runs on from wherever it was started
    }
    // The timer starts last, so the three-second wait counts from the end of the load, not from
    // construction.
    Timer2->SetEnabled(true);
}

void Logo::Timer2_Timer() {
    // The timer is switched off first, so a message box that runs the event loop during the
    // hand-over cannot let it fire again.
    Timer2->SetEnabled(false);
    try {
        RunStartUpStep(ctx_, [this] {
            BeginHandOver(ctx_);
            main_.Show();
            main_.SetCaption(MainCaption(ctx_.shell.ChtData));
        });
        // The splash closes after the main window is shown, even when that step reported an error,
        // because close lies outside the guarded step.
        close();
        RunStartUpStep(ctx_, [this] {
            // Without folders the start goes on to the folder window, whose
            // first-run question sets them.
            if (ctx_.shell.PathsMissing == 1) {
                // Without folders, the waiting-downloads offer is skipped, since it depends on
                // DLPath.
                main_.RunCommand("mnuPaths");
                return;
            }
            // The update runs through Main's command path, so it happens only while "mnuModem" is
            // enabled and visible.
            if (OfferWaitingDownloads(ctx_)) main_.RunCommand("mnuModem");
        });
    } catch (const EndProgram&) {
        // Both guarded steps let EndProgram through, and it ends here through Main's end path
        // rather than reaching the timer's caller.
        main_.End();
    }
}

}  // namespace vorn
