/*
 * Runs the "Adjustments for Issues" window, where the user picks the security and the kind of
 * adjustment. Typing a code searches for it on Enter or when the box is left, and the arrows step
 * through the entries; both update st_, and ShowState copies it into the two boxes. Each of the
 * six options opens one child window and closes the others. The child windows reach st_ and the
 * picker through the IAdjustWindows methods. windows_, picker_ and removal_ are QPointers, so a
 * child that closed and was deleted reads as null. The destructor closes every child that is still
 * open.
 */
#include "adjust/ui/Adjust.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "adjust/ui/AdjDate.h"
#include "adjust/ui/AdjustKinds.h"
#include "adjust/ui/AdjustR.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "platform/RaisedFlag.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

constexpr const char* kTitle = "Adjustments for Issues";

}  // namespace

Adjust::Adjust(Context& ctx, ShowAdjustChild showChild)
    : QWidget(nullptr, Qt::Window), ctx_(ctx), showChild_(std::move(showChild)) {
    setObjectName(QStringLiteral("Adjust"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    // Help topic 380 stays in force while this window is open; the destructor sets it back to 99.
    ctx_.shell.HelpContext = "380";

    Label4 = new QLabel(QStringLiteral("Stock to be Adjusted"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Text7 = new QLineEdit(this);
    Text7->setObjectName(QStringLiteral("Text7"));
    Text7->setMaximumWidth(TwipsToPixelsX(1000));
    Text7->installEventFilter(this);
    Text8 = new QLineEdit(this);
    Text8->setObjectName(QStringLiteral("Text8"));
    Text8->setReadOnly(true);
    Text8->setFocusPolicy(Qt::NoFocus);
    Text8->setMinimumWidth(TwipsToPixelsX(3400));
    UpDown1 = new QWidget(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpButton = new QToolButton(UpDown1);
    DownButton = new QToolButton(UpDown1);
    UpButton->setObjectName(QStringLiteral("UpButton"));
    DownButton->setObjectName(QStringLiteral("DownButton"));
    UpButton->setArrowType(Qt::UpArrow);
    DownButton->setArrowType(Qt::DownArrow);
    UpButton->setFocusPolicy(Qt::NoFocus);
    DownButton->setFocusPolicy(Qt::NoFocus);
    auto* arrows = new QVBoxLayout(UpDown1);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(UpButton);
    arrows->addWidget(DownButton);

    Label1 = new QLabel(QStringLiteral("Adjustment Type"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    const char* captions[6] = {"Bonus Issue",  "Cash Issue", "Share Split",
                               "Call on Contributing Shares", "Dividends", "Remove Adjustment"};
    for (int i = 0; i < 6; ++i) {
        Options[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        Options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        connect(Options[i], &QRadioButton::clicked, this,
                Guarded(ctx_, kTitle, [this, i] { OptionClick(i); }));
    }
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label4, 0, 0, 1, 3);
    grid->addWidget(Text7, 1, 0);
    grid->addWidget(Text8, 1, 1);
    grid->addWidget(UpDown1, 1, 2);
    grid->addWidget(Label1, 2, 0, 1, 3);
    for (int i = 0; i < 6; ++i) grid->addWidget(Options[i], 3 + i, 0, 1, 3);
    grid->addWidget(Command2, 9, 0, 1, 3, Qt::AlignHCenter);

    connect(UpButton, &QToolButton::clicked, this, Guarded(ctx_, kTitle, [this] { UpDown1_UpClick(); }));
    connect(DownButton, &QToolButton::clicked, this,
            Guarded(ctx_, kTitle, [this] { UpDown1_DownClick(); }));
    connect(Command2, &QPushButton::clicked, this, Guarded(ctx_, kTitle, [this] { Command2_Click(); }));

    // The first eligible security is shown while the busy state is on.
    RunGuarded(ctx_, kTitle, [this] {
        ctx_.busy().SetBusy(true);
        ShowFirstEligible(ctx_, st_);
        ShowState();
        ctx_.busy().SetBusy(false);
    });
}

Adjust::~Adjust() {
    ctx_.shell.HelpContext = "99";
    // Every window it opened goes with it.
    for (auto& w : windows_)
        if (w) w->close();
    if (picker_) picker_->close();
}

void Adjust::ShowState() {
    Text7->setText(ToQString(st_.CurCode));
    Text8->setText(ToQString(st_.Name));
    // The name from its first letter, however long it is.
    Text8->setCursorPosition(0);
    Text7->repaint();
    Text8->repaint();
}

bool Adjust::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text7 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes Enter, so the line edit never sees it once the search has run.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            RunGuarded(ctx_, kTitle, [this] { Text7_Enter(); });
            return true;
        }
    }
    // searching_ is raised while a search runs, so focus lost to that search's own message box
    // does not start a second search.
    if (watched == Text7 && event->type() == QEvent::FocusOut && !searching_) {
        // Leaving the box for another control searches a changed code; a
        // message box or another window taking the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            RunGuarded(ctx_, kTitle, [this] { TakeTypedCode(); });
    }
    // Deferred by a zero timer so that it runs after the line edit's own handling of the release,
    // which would otherwise place the caret and undo the selection.
    if (watched == Text7 && event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, Text7, [this] { Text7->selectAll(); });
    return QWidget::eventFilter(watched, event);
}

void Adjust::Text7_Enter() {
    // Keeps searching_ raised for the whole search; the focus-out filter checks it.
    const RaisedFlag searching(searching_);
    const bool found = SearchAdjustCode(ctx_, st_, FromQString(Text7->text()));
    // A code not found: the boxes name the security shown (and adjusted)
    // again, the code ready to be typed over.
    ShowState();
    // A code that was not found is left selected, so the next keystroke replaces it.
    if (!found && Text7->hasFocus()) Text7->selectAll();
}

void Adjust::UpDown1_UpClick() {
    // -1 steps one entry back and +1 one entry forward; ShowState then shows whatever entry st_
    // has reached.
    StepAdjustEntry(ctx_, st_, -1);
    ShowState();
}

void Adjust::UpDown1_DownClick() {
    StepAdjustEntry(ctx_, st_, +1);
    ShowState();
}

QWidget* Adjust::KindWindow() const {
    // Only slots 0 to 4 hold kind windows; slot 5, the removal window, is never returned here.
    for (int i = 0; i < 5; ++i)
        if (windows_[i] && !windows_[i]->isHidden()) return windows_[i];
    return nullptr;
}

void Adjust::CloseOthers(int keep) {
    for (int i = 0; i < 6; ++i)
        if (i != keep && windows_[i]) windows_[i]->close();
    // Every slot except keep is then forgotten, so windows_ holds at most the kept window.
    for (int i = 0; i < 6; ++i)
        if (i != keep) windows_[i] = nullptr;
}

void Adjust::OptionClick(int index) {
    CloseOthers(index);
    // Choosing the option of a window that is already open brings that window forward instead of
    // opening a second one.
    if (windows_[index] && !windows_[index]->isHidden()) {
        windows_[index]->raise();
        windows_[index]->activateWindow();
        return;
    }
    QWidget* w = nullptr;
    // These names match the object names that the child windows give themselves, and they go to
    // showChild_ together with the window.
    const char* names[6] = {"AdjustB", "AdjustC", "AdjustSS", "AdjustCC", "AdjustD", "AdjustR"};
    switch (index) {
        case 0: w = new AdjustB(ctx_, *this); break;
        case 1: w = new AdjustC(ctx_, *this); break;
        case 2: w = new AdjustSS(ctx_, *this); break;
        case 3: w = new AdjustCC(ctx_, *this); break;
        case 4: w = new AdjustD(ctx_, *this); break;
        // The default case is index 5, the removal window, which is also kept in removal_ for
        // Removal().
        default: w = new AdjustR(ctx_, *this); break;
    }
    windows_[index] = w;
    if (index == 5) removal_ = w;
    showChild_(names[index], w);
}

bool Adjust::TakeTypedCode() {
    // Returns true without searching when the trimmed, upper-cased text equals the trimmed current
    // code; for example, typing " bhp " while CurCode is "BHP " needs no search. Otherwise it
    // searches, and it returns true only if the search made the typed code current.
    const std::string typed = UCase(Trim(FromQString(Text7->text())));
    if (typed == Trim(st_.CurCode)) return true;
    Text7_Enter();
    return typed == Trim(st_.CurCode);
}

void Adjust::ShowPicker(AdjustKindWindow* kind) {
    QPointer<AdjustKindWindow> owner(kind);
    // A new picker is made only when none is open. Fill runs on every call, so a picker that is
    // already open is refilled from st_.Pick.
    if (!picker_ || picker_->isHidden()) {
        // Choosing a line selects it in st_ and writes its date into each open kind window that
        // takes picked dates and whose kind matches st_.AdjustKind.
        picker_ = new AdjDate(ctx_, [this](int index) {
            ChooseAdjustLine(st_, index);
            for (auto& w : windows_) {
                auto* k = qobject_cast<AdjustKindWindow*>(w.data());
                if (k && k->TakesPickedDate() && k->Kind() == st_.AdjustKind)
                    k->DateBox()->setText(ToQString(AdjustLineDate(st_, index)));
            }
        });
        showChild_("AdjDate", picker_);
    }
    picker_->Fill(st_.Pick);
}

void Adjust::ClosePicker() {
    if (picker_) picker_->close();
    picker_ = nullptr;
}

void Adjust::CloseAdjustWindows() {
    // The picker is closed first, then the kind windows in the order listed, and the removal
    // window last. All the QPointers are then reset, so no stale slot stays.
    ClosePicker();
    for (int i : {0, 1, 3, 4, 2, 5})  // AdjustB, AdjustC, AdjustCC, AdjustD, AdjustSS, AdjustR
        if (windows_[i]) windows_[i]->close();
    windows_ = {};
    removal_ = nullptr;
}

void Adjust::CloseAdjust() {
    // Only this window is closed here; its destructor then closes any children still open.
    close();
}

void Adjust::Command2_Click() {
    // The Close button closes the children itself before closing this window.
    CloseAdjustWindows();
    close();
}

}  // namespace vorn
