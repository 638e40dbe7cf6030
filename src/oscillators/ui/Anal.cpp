/*
 * Provides the Qt window of the multi-oscillator view: a menu bar of four commands, a client area
 * holding kAnalPanels picture boxes, and a Controls adapter through which the core drives them.
 * Every command and mouse event reaches core_ through Run, under the "Chart Display" caption.
 * While core_.Running(), a close is not carried out: closeEvent records it in closePending_, and
 * CloseWindow hides the window and sets unloadPending_. ClosePending, called after the switch and
 * draw commands, performs the deferred close. unloaded_ is set once the core has run BeforeClose
 * and OnClosed, and later close events are then simply accepted.
 */
#include "oscillators/ui/Anal.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>
#include <cmath>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/MenuHost.h"
#include "common/ui/PrintVorn.h"
#include "common/ui/QtWindowFrame.h"
#include "common/ui/QtWindowPlacement.h"
#include "oscillators/ui/MultiOscMenu.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPrinter.h"

namespace vorn {

namespace {

const char* const kCaption = "Chart Display";

}  // namespace

// ---- the controls as the core sees them -------------------------------------

class Anal::Controls : public IAnalControls {
public:
    // Holds a reference only; the window owns this adapter through controls_ and outlives it.
    explicit Controls(Anal& w) : w_(w) {}

    IPicture& Panel(int index) override { return Box(index)->Picture(); }
    double ScaleWidth() override { return w_.client_->width(); }
    double ScaleHeight() override { return w_.client_->height(); }

    // For example, top 10.4 and height 20.3 round to y0 10 and y1 31, giving a box 21 pixels high;
    // the height never falls below 1.
    void PlacePanel(int index, double top, double height) override {
        PictureBox* box = Box(index);
        const int y0 = static_cast<int>(std::lround(top));
        const int y1 = static_cast<int>(std::lround(top + height));
        box->setGeometry(0, y0, w_.client_->width(), std::max(1, y1 - y0));
        // The picture takes its size now, also before the box is shown.
        if (box->Picture().PixelWidth() != box->width() ||
            box->Picture().PixelHeight() != box->height())
            box->Picture().Resize(box->width(), box->height());
        box->show();
    }

    void HidePanel(int index) override { Box(index)->hide(); }

    // The colour shows because the client area has autoFillBackground set in the constructor.
    void SetBackColour(Colour c) override {
        QPalette p = w_.client_->palette();
        p.setColor(QPalette::Window, ToQColor(c));
        w_.client_->setPalette(p);
    }

    std::string Caption() override { return FromQString(w_.windowTitle()); }
    void SetCaption(const std::string& caption) override { w_.setWindowTitle(ToQString(caption)); }
    void SetSwitchCaption(const std::string& caption) override {
        w_.amSAn2->setText(ToQString(caption));
    }

    // Covers all four menu actions together.
    void EnableCommands(bool enabled) override {
        for (QAction* a : {w_.amRet, w_.ampnt, w_.amSAn2, w_.amGrid}) a->setEnabled(enabled);
    }

    // Inside an MDI area the sub-window is hidden, so its frame goes too; otherwise the window
    // itself is hidden.
    void Hide() override {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w_.parentWidget()))
            sub->hide();
        else
            w_.hide();
    }

    // While a run is on the stack the window only hides; it unloads when
    // the run has ended.
    void CloseWindow() override {
        if (w_.core_.Running()) {
            Hide();
            w_.unloadPending_ = true;
            return;
        }
        // Marks the close as the program's own, so closeEvent computes byUser as false.
        w_.closingByCommand_ = true;
        w_.close();
    }

    void ShowSetup() override { ShowMultiOscSetup(w_.ctx_, w_.host_); }

    void ShowPrintDialog() override {
        PrintVorn dialog(w_.ctx_, &w_);
        w_.runModal(dialog);
    }

    // A printer factory set in makePrinters takes precedence; otherwise printing offers printers
    // or a PDF file named "Multi-Oscillator.pdf".
    ChartPrinterFor Printers() override {
        if (w_.makePrinters) return w_.makePrinters;
        return PrintersOrPdf(&w_, QStringLiteral("Multi-Oscillator.pdf"));
    }

private:
    // at() throws std::out_of_range for an index outside the panel array.
    PictureBox* Box(int index) const { return w_.Picture2.at(static_cast<std::size_t>(index)); }
    Anal& w_;
};

// ---- the window ---------------------------------------------------------------

Anal::Anal(Context& ctx, IMenuHost& host, IMultiOscChart& chart, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      host_(host),
      controls_(std::make_unique<Controls>(*this)),
      core_(ctx, *controls_, chart) {
    setObjectName(QStringLiteral("Anal"));
    setWindowTitle(QStringLiteral("Multi-Oscillator"));

    MenuBar = new QMenuBar(this);
    amRet = MenuBar->addAction(QStringLiteral("&Close"));
    ampnt = MenuBar->addAction(QStringLiteral("&Print"));
    amSAn2 = MenuBar->addAction(QStringLiteral("Show &Multi-Oscillator 2"));
    amGrid = MenuBar->addAction(QStringLiteral("Show &Grid"));
    amRet->setObjectName(QStringLiteral("amRet"));
    ampnt->setObjectName(QStringLiteral("ampnt"));
    amSAn2->setObjectName(QStringLiteral("amSAn2"));
    amGrid->setObjectName(QStringLiteral("amGrid"));
    connect(amRet, &QAction::triggered, this, [this] { Run([this] { core_.BackToChart(); }); });
    connect(ampnt, &QAction::triggered, this, [this] { Run([this] { core_.PrintPanels(); }); });
    // After switching sets, ClosePending carries out any close that was requested while the switch
    // was running.
    connect(amSAn2, &QAction::triggered, this, [this] {
        Run([this] { core_.SwitchSet(); });
        ClosePending();
    });
    connect(amGrid, &QAction::triggered, this, [this] { Run([this] { core_.StartMovingLine(); }); });

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    client_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(client_, 1);

    Label1 = new QLabel(QStringLiteral("Loading - wait"), client_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(20, 20);
    // Each box stays hidden until PlacePanel gives it a place. Mouse tracking makes MouseMove
    // arrive without a button pressed, which the moving line needs.
    for (int i = 0; i < kAnalPanels; ++i) {
        auto* box = new PictureBox(client_);
        box->setObjectName(QStringLiteral("Picture2_%1").arg(i));
        box->hide();
        connect(box, &PictureBox::MouseMove, this,
                [this](int, int, double x, double) { Run([&] { core_.TrackMovingLine(x); }); });
        connect(box, &PictureBox::MouseUp, this,
                [this](int, int, double, double) { Run([this] { core_.DropMovingLine(); }); });
        box->setMouseTracking(true);
        Picture2[static_cast<std::size_t>(i)] = box;
    }
    // The default runs dialogs with exec(); the member can be replaced.
    runModal = [](QDialog& dialog) { dialog.exec(); };
}

Anal::~Anal() = default;

void Anal::Run(const std::function<void()>& fn) {
    RunGuarded(ctx_, kCaption, fn);
}

// The window is shown and its layout activated before core_.Open, so the panels are sized from the
// real client area.
void Anal::Form_Load() {
    const auto& s = ctx_.shell;
    if (s.ChildAreaWidth > 0 && s.ChildAreaHeight > 0)
        PlaceInChildArea(*this, s.ChildAreaHeight, s.ChildAreaWidth);
    show();
    // The panels are placed in the client area's size from the first run on.
    layout()->activate();
    Run([this] { core_.Open(); });
    // The filter lets eventFilter see the sub-window's own Close. OnActivated runs only when this
    // sub-window is activated and only while the window has not been unloaded.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->installEventFilter(this);
        if (QMdiArea* area = sub->mdiArea()) {
            connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* w) {
                if (w == sub && !unloaded_) Run([this] { core_.OnActivated(); });
            });
        }
    }
}

void Anal::Command2_Click() {
    Run([this] { core_.DrawPanels(); });
    ClosePending();
}

// Nothing happens while a run is on the stack or after unloading. A pending unload takes
// precedence over a pending close and clears both flags.
void Anal::ClosePending() {
    if (core_.Running() || unloaded_) return;
    if (unloadPending_) {
        unloadPending_ = false;
        closePending_ = false;
        closingByCommand_ = true;
        close();
        return;
    }
    if (!closePending_) return;
    closePending_ = false;
    // Restores whether the deferred close came from the user, so closeEvent derives the same
    // byUser.
    closeBox_ = pendingByUser_;
    close();
}

void Anal::Fit() {
    QtWindowFrame frame(*this);
    FitAnal(ctx_, frame);
}

bool Anal::eventFilter(QObject* watched, QEvent* e) {
    // The sub-window's close box (or its system menu's Close) closes it
    // before it closes this window.
    if (watched == parentWidget() && e->type() == QEvent::Close) closeBox_ = true;
    return QWidget::eventFilter(watched, e);
}

void Anal::closeEvent(QCloseEvent* e) {
    // A close counts as the user's only if it came from the close box or the system, was not
    // requested by a command, and the shell is not closing.
    const bool byUser =
        (closeBox_ || e->spontaneous()) && !closingByCommand_ && !ctx_.shell.Closing;
    // Reset at once, so the next close event is judged afresh.
    closeBox_ = false;
    if (unloaded_) {
        e->accept();
        return;
    }
    // The event is ignored and the window stays open; ClosePending repeats the close later with
    // pendingByUser_.
    if (core_.Running()) {
        closePending_ = true;
        pendingByUser_ = byUser;
        e->ignore();
        return;
    }
    // BeforeClose runs before OnClosed, and unloaded_ is set only after both.
    Run([&] { core_.BeforeClose(byUser); });
    Run([this] { core_.OnClosed(); });
    unloaded_ = true;
    e->accept();
}

}  // namespace vorn
