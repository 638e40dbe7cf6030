/*
 * Provides the keyboard data-entry window: a Qt widget that lays out the code and name boxes, six
 * entry boxes with their previous values, two check boxes and four buttons. Every user action is
 * forwarded to a KeyboardEntry object that holds the entry state. Run copies the typed text into
 * that object (Pull), calls it under RunGuarded, then copies its state back into the widgets
 * (Push), including which control should take the focus. WireDataEntryMenu opens the window from
 * the keyboard-update menu and supplies the folder chooser that "Change Directory" uses.
 */
#include "pricedata/ui/DataEntry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "platform/qt/QtConvert.h"
#include "settings/ui/WMPath.h"

namespace vorn {

namespace {

const char* const kCaption = "Data Entry - Keyboard";

// A sunken panel label, used for the previous values and the folder line, at least 1500 twips
// wide.
QLabel* BoxedLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(TwipsToPixelsX(1500));
    return l;
}

}  // namespace

// Builds the widgets, their layout, tab order and signal connections, then opens the entry.
// Form_Load must come last because its Push writes to every control.
DataEntry::DataEntry(Context& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), entry_(std::make_unique<KeyboardEntry>(ctx)) {
    setObjectName(QStringLiteral("DataEntry"));
    setWindowTitle(QString::fromLatin1(kCaption));

    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto* label2 = new QLabel(QStringLiteral("Code"), this);
    Text7 = new QLineEdit(this);
    // Codes are at most six characters, matching the six-byte code field of the name records.
    Text7->setMaxLength(6);
    Text7->setMaximumWidth(TwipsToPixelsX(1100));
    UpArrow = new QToolButton(this);
    DownArrow = new QToolButton(this);
    UpArrow->setArrowType(Qt::UpArrow);
    DownArrow->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {UpArrow, DownArrow}) {
        b->setFixedSize(TwipsToPixelsX(300), TwipsToPixelsY(180));
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto* label3 = new QLabel(QStringLiteral("Name"), this);
    Text8 = new QLineEdit(this);
    Text8->setReadOnly(true);
    Text8->setFocusPolicy(Qt::NoFocus);
    Text8->setMinimumWidth(TwipsToPixelsX(3400));
    Check1 = new QCheckBox(QStringLiteral("Advance after Save"), this);
    Check2 = new QCheckBox(QStringLiteral("Auto Date Advance"), this);
    Label18 = BoxedLabel(this);
    Label18->setAlignment(Qt::AlignCenter);
    Label17 = new QLabel(this);
    auto* label14 = new QLabel(QStringLiteral("Current"), this);
    auto* label15 = new QLabel(QStringLiteral("Previous"), this);

    // These four arrays run in parallel, index 0 (date) to 5 (volume), and each must hold
    // kEntryBoxes entries. The same index is the EntryControl value of the box, which ControlOf
    // and the connections below rely on.
    static const char* const kCaptions[] = {"Date  d/m/yy", "Open",  "High",
                                            "Low",          "Close", "Volume"};
    static const char* const kCaptionNames[] = {"Label1", "Label4", "Label5",
                                                "Label6", "Label7", "Label16"};
    static const char* const kBoxNames[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    static const char* const kPreviousNames[] = {"Label8",  "Label9",  "Label10",
                                                 "Label11", "Label12", "Label13"};
    for (int i = 0; i < kEntryBoxes; ++i) {
        Caption[i] = new QLabel(QString::fromLatin1(kCaptions[i]), this);
        Box[i] = new QLineEdit(this);
        Box[i]->setMaximumWidth(TwipsToPixelsX(1500));
        Previous[i] = BoxedLabel(this);
        named(Caption[i], kCaptionNames[i]);
        named(Box[i], kBoxNames[i]);
        named(Previous[i], kPreviousNames[i]);
    }
    Command1 = new QPushButton(QStringLiteral("Save"), this);
    Command2 = new QPushButton(QStringLiteral("Reset"), this);
    Command3 = new QPushButton(QStringLiteral("Close"), this);
    Command4 = new QPushButton(QStringLiteral("Change Directory"), this);
    named(Text7, "Text7");
    named(Text8, "Text8");
    named(Check1, "Check1");
    named(Check2, "Check2");
    named(Label17, "Label17");
    named(Label18, "Label18");
    named(Command1, "Command1");
    named(Command2, "Command2");
    named(Command3, "Command3");
    named(Command4, "Command4");

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(label2);
    top->addWidget(Text7);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(UpArrow);
    arrows->addWidget(DownArrow);
    top->addLayout(arrows);
    top->addSpacing(TwipsToPixelsX(200));
    top->addWidget(label3);
    top->addWidget(Text8, 1);
    layout->addLayout(top);
    auto* checks = new QHBoxLayout;
    checks->addWidget(Check1);
    checks->addWidget(Check2);
    checks->addStretch();
    layout->addLayout(checks);
    layout->addWidget(Label18);
    layout->addWidget(Label17);
    auto* grid = new QGridLayout;
    grid->addWidget(label14, 0, 1);
    grid->addWidget(label15, 0, 2);
    for (int i = 0; i < kEntryBoxes; ++i) {
        grid->addWidget(Caption[i], i + 1, 0);
        grid->addWidget(Box[i], i + 1, 1);
        grid->addWidget(Previous[i], i + 1, 2);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3}) buttons->addWidget(b);
    layout->addLayout(buttons);
    layout->addWidget(Command4, 0, Qt::AlignHCenter);

    // Tab order: date to volume, the buttons, the code box, the check boxes.
    std::vector<QWidget*> order(Box.begin(), Box.end());
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command3), static_cast<QWidget*>(Text7),
                       static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2)})
        order.push_back(w);
    // Chains each widget to the next, so Tab moves through the order list built above.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    connect(Text7, &QLineEdit::returnPressed, this,
            [this] { Run([this] { entry_->CodeSearch(); }); });
    connect(UpArrow, &QToolButton::clicked, this, [this] { Run([this] { entry_->StepUp(); }); });
    connect(DownArrow, &QToolButton::clicked, this,
            [this] { Run([this] { entry_->StepDown(); }); });
    // Enter in the date box checks the date. Enter in the other boxes passes the box's
    // EntryControl (its index) to EntryKey.
    connect(Box[0], &QLineEdit::returnPressed, this,
            [this] { Run([this] { entry_->DateCheck(); }); });
    for (int i = 1; i < kEntryBoxes; ++i) {
        const auto c = static_cast<EntryControl>(i);
        connect(Box[i], &QLineEdit::returnPressed, this,
                [this, c] { Run([this, c] { entry_->EntryKey(c); }); });
    }
    // Push sets these check boxes with signals blocked, so only a user's click reaches the entry
    // object.
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool on) { Run([this, on] { entry_->SetAdvanceAfterSave(on); }); });
    connect(Check2, &QCheckBox::toggled, this,
            [this](bool on) { Run([this, on] { entry_->SetAutoDateAdvance(on); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Run([this] { entry_->Save(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Run([this] { entry_->Reset(); }); });
    // Close bypasses Run: nothing typed is pulled into the entry object.
    connect(Command3, &QPushButton::clicked, this, [this] { close(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // Enter on a button presses it; a click in the code box selects its text.
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->installEventFilter(this);
    Text7->installEventFilter(this);

    Form_Load();
}

void DataEntry::Form_Load() {
    // The first Run, so the opened entry's state reaches the widgets through Push.
    Run([this] { entry_->Open(); });
}

// Pull is inside the guard, so its errors are handled like the event's own. Push is outside the
// guard and runs once RunGuarded returns.
void DataEntry::Run(const std::function<void()>& event) {
    RunGuarded(ctx_, kCaption, [&] {
        Pull();
        event();
    });
    Push();
}

void DataEntry::Pull() {
    auto& e = *entry_;
    e.Code = FromQString(Text7->text());
    for (int i = 0; i < kEntryBoxes; ++i) e.Box[i] = FromQString(Box[i]->text());
    // Focus and SelectCode are cleared so that Push applies only a focus request made by this
    // event.
    e.Focus = EntryControl::None;
    e.SelectCode = false;
}

void DataEntry::Push() {
    auto& e = *entry_;
    Text7->setText(ToQString(e.Code));
    Text8->setText(ToQString(e.Name));
    Text8->setCursorPosition(0);  // a name longer than the box shows its start
    for (int i = 0; i < kEntryBoxes; ++i) {
        // Only a changed value is written back, because setText would move the cursor and drop the
        // selection of a box the user is still in.
        if (FromQString(Box[i]->text()) != e.Box[i]) Box[i]->setText(ToQString(e.Box[i]));
        Box[i]->setEnabled(e.BoxEnabled[i]);
        Caption[i]->setEnabled(e.BoxEnabled[i]);
        Previous[i]->setText(ToQString(e.Previous[i]));
    }
    // Only the High, Low and Close captions change with the record type; the others keep their
    // fixed text.
    Caption[2]->setText(ToQString(e.HighCaption));
    Caption[3]->setText(ToQString(e.LowCaption));
    Caption[4]->setText(ToQString(e.CloseCaption));
    Label17->setText(ToQString(e.RecTypeText));
    Label18->setText(ToQString(e.FolderText));
    {
        QSignalBlocker b1(Check1), b2(Check2);
        Check1->setChecked(e.AdvanceAfterSave);
        Check2->setChecked(e.AutoDateAdvance);
    }
    Check2->setEnabled(e.AutoDateEnabled);
    Command4->setVisible(e.ChangeDirectoryVisible);
    // The focus request is used once and then cleared, so a later Push does not move the focus
    // again.
    if (QWidget* w = ControlOf(e.Focus)) w->setFocus(Qt::OtherFocusReason);
    if (e.Focus == EntryControl::Code && e.SelectCode) Text7->selectAll();
    e.Focus = EntryControl::None;
}

// Values below kEntryBoxes are the entry boxes. None and any unlisted value give nullptr, and Push
// then leaves the focus alone.
QWidget* DataEntry::ControlOf(EntryControl c) const {
    const int i = static_cast<int>(c);
    if (i < kEntryBoxes) return Box[i];
    switch (c) {
        case EntryControl::Save:
            return Command1;
        case EntryControl::Reset:
            return Command2;
        case EntryControl::Quit:
            return Command3;
        case EntryControl::Code:
            return Text7;
        case EntryControl::Advance:
            return Check1;
        case EntryControl::AutoDate:
            return Check2;
        default:
            return nullptr;
    }
}

// Not run through Run, so nothing is pulled. When a new folder is chosen, the old KeyboardEntry
// and its state are dropped and a fresh one is opened. When no chooser is set or it reports no
// change, only Push runs.
void DataEntry::Command4_Click() {
    RunGuarded(ctx_, kCaption, [this] {
        if (!chooseDataFolder || !chooseDataFolder()) return;
        // Starts again on the new folder's first security, the menus still locked.
        entry_ = std::make_unique<KeyboardEntry>(ctx_);
        entry_->Open();
    });
    Push();
}

void DataEntry::closeEvent(QCloseEvent* e) {
    ctx_.shell.HelpContext = "99";
    // The close is always accepted.
    e->accept();
}

void DataEntry::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // placed_ makes the centring and the activation connection happen on the first show only;
    // later shows would otherwise add more connections.
    if (placed_) return;
    placed_ = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return;
    // Centred over the main window's child area; each later activation puts
    // the focus in the code box with its text selected.
    if (QMdiArea* area = sub->mdiArea()) {
        sub->adjustSize();
        const QSize room = area->viewport()->size();
        // Centres the sub-window in the viewport: a 400x300 window in an 800x600 area moves to
        // (200, 150). It is clamped to 0 when the window is the larger.
        sub->move(std::max(0, (room.width() - sub->width()) / 2),
                  std::max(0, (room.height() - sub->height()) / 2));
    }
    connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] {
        if (!activated_) {
            activated_ = true;  // the opening leaves the focus in the date box
            Box[0]->setFocus(Qt::OtherFocusReason);
            return;
        }
        Text7->setFocus(Qt::OtherFocusReason);
        Text7->selectAll();
    });
}

// Return or Enter on a watched push button clicks it and is consumed. A mouse release in the code
// box selects all its text after the click has placed the cursor, and is still passed on.
bool DataEntry::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (auto* b = qobject_cast<QPushButton*>(watched);
            b && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            b->click();
            return true;
        }
    } else if (watched == Text7 && e->type() == QEvent::MouseButtonRelease) {
        Text7->selectAll();
    }
    return QWidget::eventFilter(watched, e);
}

void WireDataEntryMenu(Context& ctx, IMenuHost& host) {
    // The window is built by ShowTaskWindow under the name "DataEntry".
    host.SetHandler(MenuId::mnuKBUpdate, [&ctx, &host] {
        ShowTaskWindow(ctx, host, "DataEntry", [&] {
            auto* w = new DataEntry(ctx);
            // "Change Directory": the whole-market folders in their mode for
            // choosing the chart data folder.
            w->chooseDataFolder = [&ctx, w] {
                // WMPathFullMode is cleared before the dialog opens. DataFolderChanged, read after
                // it closes, tells Command4_Click whether to start again on the new folder.
                ctx.shell.WMPathFullMode = false;
                WMPath dialog(ctx, {}, w->window());
                dialog.exec();
                return ctx.shell.DataFolderChanged;
            };
            return w;
        });
    });
}

}  // namespace vorn
