/*
 * Shows the advance/decline series (record type 3) that AdvanceDeclineCodes lists, with the chosen
 * one's name and the base that vorn::ShowBase reports for it. "Check Totals" passes the chosen
 * price file and the typed base to CheckTotals. The constructor builds the window and ends in
 * Form_Load, which fills the list and shows the first series. ShowBase stores the file in file_
 * for Command2_Click. BaseEntered checks the base box on Enter and BaseLeft checks it when focus
 * moves to another control; each may rewrite the text that goes back into the box.
 */
#include "datafiles/ui/ADTotals.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "datafiles/ADTotals.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Check Advance/Decline Totals";

}  // namespace

ADTotals::ADTotals(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ADTotals"));
    setWindowTitle(QString::fromLatin1(kCaption));

    List1 = new QListWidget(this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(QStringLiteral("Advance/Decline Base"), this);
    Text1 = new QLineEdit(this);
    Command2 = new QPushButton(QStringLiteral("Check Totals"), this);
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Label3 = new QLabel(this);
    Label3->setWordWrap(true);
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    Label1->setMinimumWidth(TwipsToPixelsX(3600));
    List1->setMinimumSize(TwipsToPixelsX(1400), TwipsToPixelsY(2400));
    List1->setMaximumWidth(TwipsToPixelsX(2000));
    List1->setFont(QFont(QStringLiteral("monospace")));
    Text1->setMaximumWidth(TwipsToPixelsX(1600));
    List1->setObjectName(QStringLiteral("List1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* right = new QGridLayout;
    right->addWidget(Label1, 0, 0, 1, 2);
    right->addWidget(Label2, 1, 0);
    right->addWidget(Text1, 1, 1);
    right->addWidget(Command2, 2, 0);
    right->addWidget(Command1, 2, 1);
    right->setRowStretch(3, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(List1);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(Label3);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command1);

    // Only a mouse click on an entry refreshes the name, file and base; moving the current row
    // with the keyboard does not call ShowBase.
    connect(List1, &QListWidget::itemClicked, this, [this] { ShowBase(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_Enter(); });
    // The filter receives the box's focus-out events, which drive Text1_LostFocus.
    Text1->installEventFilter(this);

    Form_Load();
}

void ADTotals::Form_Load() {
    ctx_.shell.HelpContext = std::to_string(kADTotalsHelpTopic);
    Label3->setText(QStringLiteral(
        "This procedure checks Advance/Decline cumulative totals.(record type 3).\n"
        "It does not apply to the, already calculated, advance-declines issued by the ASX. eg "
        "ALODAD \n"
        "The base of the Advance-Decline can be altered."));
    RunGuarded(ctx_, kCaption, [this] {
        for (const std::string& code : AdvanceDeclineCodes(ctx_)) List1->addItem(ToQString(code));
    });
    // An empty list leaves file_ empty and disables "Check Totals", so the button cannot be
    // pressed without a chosen series.
    if (List1->count() == 0) {
        Label1->setText(QString::fromLatin1(kNoAdvanceDeclines));
        Command2->setEnabled(false);
        return;
    }
    List1->setCurrentRow(0);
    ShowBase();
}

void ADTotals::ShowBase() {
    RunGuarded(ctx_, kCaption, [this] {
        QListWidgetItem* item = List1->currentItem();
        const ADChoice c = vorn::ShowBase(ctx_, item ? FromQString(item->text()) : std::string());
        if (!c.name.empty()) Label1->setText(ToQString(c.name));
        // file_ is replaced on every call, even by an empty name, so "Check Totals" works on the
        // series shown last.
        file_ = c.file;
        // When no base comes back, the box keeps whatever it held; a returned base is selected so
        // that typing replaces it.
        if (c.base) {
            Text1->setText(ToQString(*c.base));
            Text1->selectAll();
        }
    });
}

void ADTotals::Command2_Click() {
    // The base is read from the box at the moment of the click, through BaseValue, not taken from
    // an earlier Enter or focus-out check.
    RunGuarded(ctx_, kCaption,
               [this] { CheckTotals(ctx_, file_, BaseValue(FromQString(Text1->text()))); });
}

void ADTotals::Text1_Enter() {
    std::string text = FromQString(Text1->text());
    // BaseEntered takes the text by reference and may change it, so the box is refreshed whatever
    // the outcome; only an accepted base moves focus on to "Check Totals".
    const bool ok = BaseEntered(ctx_, text);
    Text1->setText(ToQString(text));
    if (ok) Command2->setFocus(Qt::TabFocusReason);
}

void ADTotals::Text1_LostFocus() {
    std::string text = FromQString(Text1->text());
    // On a rejected base the focus goes back into the box, so the user stays there until BaseLeft
    // accepts the text.
    const bool ok = BaseLeft(ctx_, text);
    Text1->setText(ToQString(text));
    if (!ok) Text1->setFocus(Qt::OtherFocusReason);
}

bool ADTotals::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1 && e->type() == QEvent::FocusOut) {
        // Leaving the box for another control, not for another window.
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Focus lost to window activation or a popup is skipped, so switching windows neither runs
        // the check nor pulls focus back.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Text1_LostFocus();
    }
    // The event is never consumed, so the line edit still does its own focus-out handling.
    return QWidget::eventFilter(watched, e);
}

// Runs at every show, so the sub-window returns to the corner each time it is shown; outside a
// QMdiSubWindow nothing moves.
void ADTotals::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The window's top left corner at the top left of the child area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(0, 0);
}

void ADTotals::closeEvent(QCloseEvent* e) {
    // Closing sets the help context back to "99" and is always accepted.
    ctx_.shell.HelpContext = "99";
    e->accept();
}

}  // namespace vorn
