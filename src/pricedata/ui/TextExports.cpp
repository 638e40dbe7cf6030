/*
 * Builds the two closing-price export windows on a shared base and wires the data tools menu.
 * TextExportWindow makes the common controls and the view methods that MakeDateTextFile and
 * MakeCodeTextFile report through. Each subclass creates its own controls, then calls Finish to
 * lay them out above the shared ones and to set the tab order. TextData takes the latest date or a
 * typed one and shows Cancel during a run, which only raises the shell's CancelRequested flag.
 * TextFull reads the name file once and steps through its records with a scroll bar.
 * WireDataToolsMenu also installs the RemDate window.
 */
#include "pricedata/ui/TextExports.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/MainWindow.h"
#include "common/Utilities.h"
#include "common/ui/MenuHost.h"
#include "datafiles/NameFile.h"
#include "platform/Dates.h"
#include "platform/Text.h"
#include "platform/TypedDate.h"
#include "platform/qt/QtConvert.h"
#include "pricedata/ui/RemDate.h"

namespace vorn {

namespace {

// Caption passed to Guarded for both windows' handlers; it matches the title that the base
// constructor sets.
const char* const kCaption = "Create Text File of Closing Prices";

// Framed, centred, word-wrapped label used for the description at the top of each window.
QLabel* Boxed(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

}  // namespace

TextExportWindow::TextExportWindow(Context& ctx, const char* name, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Create Text File of Closing Prices"));
    Label1 = Boxed(QString(), this);
    Check1 = new QCheckBox(this);
    Check2 = new QCheckBox(this);
    Label3 = new QLabel(this);
    Label3->setFrameShape(QFrame::Box);
    Label3->setMinimumWidth(TwipsToPixelsX(4800));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    Command1 = new QPushButton(QStringLiteral("Create Text File"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2->setObjectName(QStringLiteral("Check2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // The comma format is ticked by default; the handlers below keep at most one format ticked.
    Check1->setChecked(true);
    // Ticking one format unticks the other; both may be clear (columns).
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
        if (on) Check2->setChecked(false);
    });
    connect(Check2, &QCheckBox::clicked, this, [this](bool on) {
        if (on) Check1->setChecked(false);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

// Each subclass calls this from its constructor once its own controls exist; buttons_ stays null
// until this runs, so anything added to the button row must come after it.
void TextExportWindow::Finish(QLayout* own, const QString& formats1, const QString& formats2) {
    Check1->setText(formats1);
    Check2->setText(formats2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(own);
    layout->addWidget(new QLabel(QStringLiteral("Formats Available"), this));
    layout->addWidget(Check1);
    layout->addWidget(Check2);
    layout->addWidget(new QLabel(QStringLiteral("Text File"), this));
    layout->addWidget(Label3);
    layout->addWidget(ProgressBar1);
    buttons_ = new QHBoxLayout;
    buttons_->addWidget(Command1);
    buttons_->addWidget(Command2);
    layout->addLayout(buttons_);

    // Tab goes through the window's own controls, then down the shared ones.
    // Qt keeps the order as a ring and leaves an order that is already right
    // around the ring alone, so the shared controls go in behind the first of
    // the window's own, and the rest of its own then in front of them.
    std::vector<QWidget*> ownStops;
    // Only widgets placed directly in the window's own layout that can take focus count; nested
    // layouts give no widget and labels have no focus, so both are skipped.
    for (int i = 0; i < own->count(); ++i)
        if (QWidget* w = own->itemAt(i)->widget(); w && w->focusPolicy() != Qt::NoFocus)
            ownStops.push_back(w);
    // Example with own stops A and B: the first loop chains A, Check1, Check2, Command1, Command2,
    // and then A to B puts B right after A, giving A, B, Check1, Check2, Command1, Command2.
    QWidget* previous = ownStops.empty() ? nullptr : ownStops.front();
    for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2),
                       static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)}) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
    // With one own stop or none, this loop does nothing and the shared chain alone stands.
    for (size_t i = 1; i < ownStops.size(); ++i) setTabOrder(ownStops[i - 1], ownStops[i]);
}

void TextExportWindow::SetFileLabel(const std::string& text) {
    Label3->setText(ToQString(text));
    // Repainted at once so the file name is drawn without waiting for the event loop.
    Label3->repaint();
}
void TextExportWindow::ShowProgress(bool shown) {
    ProgressBar1->setVisible(shown);
}
void TextExportWindow::SetProgressRange(int min, int max) {
    ProgressBar1->setRange(min, max);
}
void TextExportWindow::SetProgress(int value) {
    ProgressBar1->setValue(value);
}

// ---- TextData -------------------------------------------------------------

TextData::TextData(Context& ctx, QWidget* parent) : TextExportWindow(ctx, "TextData", parent) {
    Label1->setText(QStringLiteral(
        "This procedure creates a Text file of closing prices for each stock.\n\nThe text file "
        "created will be DATE.TXT eg 20NOV96.TXT and will be located in \\VORNWIN\\CHTMISC "
        "directory."));
    Option1 = new QRadioButton(QStringLiteral("Latest Date"), this);
    Option2 = new QRadioButton(QStringLiteral("Particular date"), this);
    Text1 = new QLineEdit(this);
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Option1->setChecked(true);
    Cancel->hide();
    auto* own = new QGridLayout;
    own->addWidget(Option1, 0, 0);
    own->addWidget(Option2, 1, 0);
    own->addWidget(Text1, 1, 1);
    // The two labels name the formats that Check1 and Check2 stand for in this window.
    Finish(own, QStringLiteral("Code,Date,Close"), QStringLiteral("Code        Date        Close"));
    // Cancel goes between Create Text File and Close; this needs buttons_ from Finish, and the two
    // setTabOrder calls put it at the same place in the tab ring.
    buttons_->insertWidget(1, Cancel);
    setTabOrder(Command1, Cancel);
    setTabOrder(Cancel, Command2);

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
    // Sets the shared cancel flag only; the window itself stops nothing.
    connect(Cancel, &QPushButton::clicked, this, [this] { ctx_.shell.CancelRequested = true; });
    // The help topic stays set while the window is open; closeEvent sets the help context back to
    // "99".
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
}

void TextData::Option1_Click() {
    Text1->clear();
}

void TextData::Option2_Click() {
    // Prefills today's date in the short day-month form, selected so that typing replaces it.
    Text1->setText(ToQString(ShortDmy(TodayYmd())));
    Text1->selectAll();
    Text1->setFocus();
}

void TextData::Command1_Click() {
    const bool latest = Option1->isChecked();
    std::string target;
    // With Latest Date chosen, target stays empty and no date is checked.
    if (!latest) {
        const std::string typed = Trim(FromQString(Text1->text()));
        if (typed.empty()) {
            ctx_.messages().MsgBox("A particular date has not been entered", mb::OKOnly,
                                   std::string("Text Data"));
            return;
        }
        // An empty result means the text did not parse as a date, e.g. "31/13/95"; the user is
        // told the expected form and the focus goes back to the field.
        target = TypedDateYmd(typed);
        if (target.empty()) {
            ctx_.messages().MsgBox("Date must be entered as d/m/yy eg. 9/4/95 or 29/9/95",
                                   mb::OKOnly, std::string("Text Data"));
            Text1->setFocus();
            return;
        }
    }
    running_ = true;
    Command1->setEnabled(false);
    Cancel->show();
    // Done's destructor clears running_, re-enables the button and hides Cancel on every way out
    // of this method, including an exception from MakeDateTextFile, so the window can close again
    // afterwards.
    struct Done {
        TextData* w;
        ~Done() {
            w->running_ = false;
            w->Command1->setEnabled(true);
            w->Cancel->hide();
        }
    } done{this};
    // A ticked Check1 asks for the comma format; otherwise the column format is written, also when
    // both boxes are clear.
    MakeDateTextFile(ctx_, *this, latest, target, Check1->isChecked());
}

void TextData::closeEvent(QCloseEvent* e) {
    // A close during a run is refused; Cancel is the way to stop it.
    if (running_) {
        e->ignore();
        return;
    }
    ctx_.shell.HelpContext = "99";
    e->accept();
}

// ---- TextFull -------------------------------------------------------------

TextFull::TextFull(Context& ctx, QWidget* parent) : TextExportWindow(ctx, "TextFull", parent) {
    Label1->setText(QStringLiteral(
        "This procedure creates a Text file of closing prices for a stock.\nThe text file "
        "created will be code.txt  (eg AAA.txt ) \nand will be located in \\vornwin\\chtmisc  "
        "folder."));
    Text7 = new QLineEdit(this);
    Text8 = new QLineEdit(this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    Text7->setObjectName(QStringLiteral("Text7"));
    Text8->setObjectName(QStringLiteral("Text8"));
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // A code holds at most six characters.
    Text7->setMaxLength(6);
    Text8->setMinimumWidth(TwipsToPixelsX(3600));
    auto* own = new QGridLayout;
    own->addWidget(new QLabel(QStringLiteral("Code"), this), 0, 0);
    own->addWidget(Text7, 0, 1);
    own->addWidget(new QLabel(QStringLiteral("Name"), this), 1, 0);
    own->addWidget(Text8, 1, 1);
    own->addWidget(VScroll1, 0, 2, 2, 1);
    Finish(own, QStringLiteral("Code,Date,O,H,L,C,V"),
           QStringLiteral("Code    Date    O    H    L    C    V"));

    // The name file is read once, when the window opens.
    names_ = ReadNameFile(ctx_.fs(), NameFilePath(ctx_.shell.ChtData));
    // The record count is also left in the shared context, narrowed to 16 bits.
    ctx_.data.NameCount = static_cast<std::int16_t>(names_.size());
    // The range is at least 1 to 1, so an empty name file still gives a usable bar; a value n
    // shows names_[n - 1].
    VScroll1->setRange(1, std::max<int>(1, static_cast<int>(names_.size())));
    VScroll1->setValue(1);
    // valueChanged is connected only below, so the first record is shown by a direct call.
    VScroll1_Change();

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(Text7, &QLineEdit::returnPressed, this,
            Guarded(ctx_, kCaption, [this] { Text7_Enter(); }));
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
}

void TextFull::VScroll1_Change() {
    int n = VScroll1->value();
    // An out-of-range value falls back to the first record; with no names loaded the fields keep
    // their text.
    if (n > static_cast<int>(names_.size())) n = 1;
    if (names_.empty()) return;
    const NameRecord& r = names_[std::size_t(n - 1)];
    Text7->setText(ToQString(r.Code));
    Text8->setText(ToQString(r.Name));
}

void TextFull::Text7_Enter() {
    // A result of 0 means the code was not found; any other result is used as a 1-based scroll
    // position.
    const int n = FindCodeRecord(names_, FromQString(Text7->text()));
    if (n == 0) {
        ctx_.messages().MsgBox(UCase(Trim(FromQString(Text7->text()))) + " File not found",
                               mb::OKOnly, std::string("Data Entry"));
        return;
    }
    // setValue emits no valueChanged when the value is unchanged, so the fields are refreshed
    // directly, putting the record's own code and name back over what was typed.
    if (VScroll1->value() == n) VScroll1_Change();
    VScroll1->setValue(n);
}

void TextFull::Command1_Click() {
    Command1->setEnabled(false);
    // Done re-enables the button on every way out, including an exception from MakeCodeTextFile.
    struct Done {
        QPushButton* b;
        ~Done() { b->setEnabled(true); }
    } done{Command1};
    // The code goes as it stands in the field, typed or filled from the scroll bar.
    MakeCodeTextFile(ctx_, *this, FromQString(Text7->text()), Check1->isChecked());
}

// ---- menu -----------------------------------------------------------------

void WireDataToolsMenu(Context& ctx, IMenuHost& host) {
    // Each opens in the child area at its top left corner.
    auto show = [&host](const char* name, auto make) {
        // ShowForm may return a window that is already open; this moves the parent frame to the
        // corner every time, whether the window is new or reused.
        QWidget* w = host.ShowForm(name, make, IMenuHost::Place::Child);
        if (w && w->parentWidget()) w->parentWidget()->move(0, 0);
    };
    host.SetHandler(MenuId::mnuTextFile,
                    [&ctx, show] { show("TextData", [&ctx] { return new TextData(ctx); }); });
    host.SetHandler(MenuId::mnuTFD,
                    [&ctx, show] { show("TextFull", [&ctx] { return new TextFull(ctx); }); });
    // The OHLCV item is shown and enabled only when the shell has a main window set.
    if (IMainWindow* main = ctx.shell.MainWindow) {
        main->SetMenuVisible("mnuTFD", true);
        main->SetMenuEnabled("mnuTFD", true);
    }
    host.SetHandler(MenuId::mnuCDupDts,
                    [&ctx, show] { show("RemDate", [&ctx] { return new RemDate(ctx); }); });
}

}  // namespace vorn
