/*
 * Builds the chart selection's three small dialogs on top of the working functions they call.
 * FinDate offers a finish date and passes the typed text to TakeFinishDate, keeping the text it
 * should display; Close or the close box drops the date and shows "LATEST". Search displays the
 * NameSearch's current code and name and steps it to the next match on request. ChtOptions lists
 * the choices from ListChoices, echoes the current one in bold, and passes the chosen entry to
 * ChooseList together with the first entry. Every button, key and list handler runs through the
 * guarded wrappers under its dialog's caption.
 */
#include "chartwin/ui/SelectionDialogs.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

bool IsEnterKey(QEvent* e) {
    // Only key presses count. Return (the main keyboard key) and Enter (the keypad key) are both
    // accepted.
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QPushButton* SelectionButton(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, Enter pressed in another widget never presses this button. FinDate
    // instead handles Enter in its date box itself.
    b->setAutoDefault(false);
    return b;
}

// ---- finish date ------------------------------------------------------------

FinDate::FinDate(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FinDate"));
    setWindowTitle(QStringLiteral("Chart Finish Date"));
    Label1 = new QLabel(QStringLiteral("Enter Finish Date"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFixedWidth(TwipsToPixelsX(1400));
    Command1 = SelectionButton("OK", "Command1", this);
    Command2 = SelectionButton("Close", "Command2", this);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    // The filter lets eventFilter catch Return and Enter in the date box and treat them as OK.
    Text1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Chart Finish Date", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Chart Finish Date", [this] { Command2_Click(); }));

    adjustSize();
    CentreForm(ctx_, *this);
    // The offered date is filled in last, fully selected and focused, so any typing replaces it
    // outright.
    Text1->setText(ToQString(OfferFinishDate(ctx_)));
    Text1->selectAll();
    Text1->setFocus();
}

void FinDate::Command1_Click() {
    std::string shown;
    // When TakeFinishDate rejects the text, the dialog stays open with the user's text unchanged.
    // When it accepts, shown holds the text to display, and that text is written back into the
    // box.
    if (!TakeFinishDate(ctx_, FromQString(Text1->text()), shown)) return;
    Text1->setText(ToQString(shown));
    shown_ = shown;
    // ended_ records that a button has already ended the dialog, so a later closeEvent does not
    // run Close and drop an accepted date.
    ended_ = true;
    accept();
}

void FinDate::Command2_Click() {
    // Close drops any finish date and reports "LATEST" as the text the selection's box shows.
    DropFinishDate(ctx_);
    shown_ = "LATEST";
    ended_ = true;
    reject();
}

bool FinDate::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1 && IsEnterKey(e)) {
        RunGuarded(ctx_, "Chart Finish Date", [this] { Command1_Click(); });
        // Returning true consumes the key, so the line edit never sees it. Every other event goes
        // on to the base filter.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

// The close box (and Escape) is Close: the chart selection then shows no
// finish date, as the finish date applies only once it was taken.
void FinDate::closeEvent(QCloseEvent* e) {
    // The ended_ check means a dialog already finished by OK or Close does not run Close a second
    // time.
    if (!ended_) RunGuarded(ctx_, "Chart Finish Date", [this] { Command2_Click(); });
    QDialog::closeEvent(e);
}

// ---- name search --------------------------------------------------------------

Search::Search(Context& ctx, NameSearch& search, QWidget* parent)
    : QDialog(parent), ctx_(ctx), search_(search) {
    setObjectName(QStringLiteral("Search"));
    setWindowTitle(QStringLiteral("Search Result"));
    auto* grid = new QGridLayout;
    // Row 0 holds the code and row 1 the name. Both boxes are read-only because they only display
    // the search's current match.
    const char* labels[] = {"Code", "Name"};
    for (int i = 0; i < 2; ++i) {
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[size_t(i)]->setReadOnly(true);
        grid->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i, 0);
        grid->addWidget(Text1[size_t(i)], i, 1);
    }
    Text1[0]->setFixedWidth(TwipsToPixelsX(1000));
    Text1[1]->setMinimumWidth(TwipsToPixelsX(4200));
    Command1 = SelectionButton("Find Next", "Command1", this);
    Command3 = SelectionButton("OK", "Command3", this);
    Command2 = SelectionButton("Close", "Command2", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Search Result", [this] { Command1_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, "Search Result", [this] { Command3_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Search Result", [this] { Command2_Click(); }));

    // The match the search already holds is displayed before the dialog is first shown.
    ShowMatch();
    adjustSize();
    CentreForm(ctx_, *this);
}

void Search::ShowMatch() {
    Text1[0]->setText(ToQString(search_.CodeBox));
    Text1[1]->setText(ToQString(search_.NameBox));
}

void Search::Command1_Click() {
    // Find Next advances the search past its current match and then rereads CodeBox and NameBox,
    // so the dialog stays open on the new match.
    search_.FindAfterMatch();
    ShowMatch();
}

void Search::Command3_Click() {
    // OK and Close differ only in the result that exec returns to the caller.
    accept();
}

void Search::Command2_Click() {
    reject();
}

// ---- list chooser -------------------------------------------------------------

ChtOptions::ChtOptions(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ChtOptions"));
    setWindowTitle(QStringLiteral("Viewing Options"));
    setWindowFlag(Qt::Dialog);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(TwipsToPixelsX(3600), TwipsToPixelsY(3200));
    Label2 = new QLabel(QStringLiteral("Current Selection"), this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Command1 = SelectionButton("OK", "Command1", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    // Moving the current row refreshes the label. A double click also runs OK, so one gesture both
    // chooses and closes.
    connect(List1, &QListWidget::currentRowChanged, this,
            Guarded(ctx_, "Viewing Options", [this] { List1_Click(); }));
    connect(List1, &QListWidget::itemDoubleClicked, this, Guarded(ctx_, "Viewing Options", [this] {
                List1_Click();
                Command1_Click();
            }));
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Viewing Options", [this] { Command1_Click(); }));
    Form_Load();
}

void ChtOptions::Form_Load() {
    choices_ = ListChoices(ctx_);
    List1->clear();
    for (const ListChoice& c : choices_) {
        // Items are added in the same order as choices_, which is what lets OK index choices_ by
        // the current row.
        auto* item = new QListWidgetItem(ToQString(c.Text), List1);
        item->setData(Qt::UserRole, c.ListNo);
    }
    // Row 0 is selected first so the label shows the first entry, and List1_Click is also called
    // directly so the label is set even without a row-change signal. On an empty list the current
    // row stays -1 and the label is blank.
    List1->setCurrentRow(0);
    List1_Click();
    adjustSize();
    CentreForm(ctx_, *this);
}

void ChtOptions::List1_Click() {
    const QListWidgetItem* item = List1->currentItem();
    Label1->setText(item ? item->text() : QString());
    // repaint draws the label immediately instead of waiting for the next event-loop pass.
    Label1->repaint();
}

void ChtOptions::Command1_Click() {
    const int row = List1->currentRow();
    // No entry selected: the full list.
    const ListChoice none{"", 0};
    // A row outside choices_ (for example -1) passes the empty choice {"", 0}. choices_.front()
    // always goes along as the second argument, so the list must hold at least one choice when OK
    // runs.
    ChooseList(ctx_,
               row >= 0 && row < static_cast<int>(choices_.size()) ? choices_[size_t(row)] : none,
               choices_.front());
    hide();
    accept();
}

}  // namespace vorn
