/*
 * Builds the Print dialog and exchanges the print choices through shared shell state. Checking an
 * option writes PrintRange straight away. Print accepts the dialog, while Close and Escape set
 * CancelRequested and reject it. Every way of closing passes through done(), which runs
 * Form_QueryUnload, so the copy count is read from the box unless the dialog was cancelled. After
 * the modal run the caller reads CancelRequested, PrintRange and PrintCopies.
 */
#include "common/ui/PrintVorn.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/SharedDialogs.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

PrintVorn::PrintVorn(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("PrintVorn"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(true);

    Frame1 = new QGroupBox(this);
    Option1 = new QRadioButton(QStringLiteral("Print All"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Print Selected Only"), Frame1);
    Label3 = new QLabel(QStringLiteral("Copies"), this);
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Command1 = new QPushButton(QStringLiteral("Print"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(Option1);
    frameLayout->addWidget(Option2);
    auto* copies = new QHBoxLayout;
    copies->addWidget(Label3);
    copies->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(copies);
    layout->addLayout(buttons);
    Text1->setMaximumWidth(TwipsToPixelsX(900));
    Command1->setDefault(true);

    // toggled fires both for the button turned off and for the one turned on; only the one turned
    // on writes PrintRange.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RunGuarded(ctx_, "Print", [this] { Option1_Click(); });
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RunGuarded(ctx_, "Print", [this] { Option2_Click(); });
    });
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Print", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Print", [this] { Command2_Click(); }));
    Text1->installEventFilter(this);
    // Runs after the connections are made, so checking an option during load also writes its
    // PrintRange.
    Form_Load();
}

void PrintVorn::Form_Load() {
    // Sizing comes before centring, so the centring uses the frame of the laid-out dialog.
    adjustSize();
    CentreForm(ctx_, *this);
    // Cleared on each load, so a cancel from an earlier showing does not stop the copies from
    // being taken.
    ctx_.shell.CancelRequested = false;
    // With PrintRange 0, Print Selected Only is disabled, so the range can only be all. A value
    // other than 0 or 1 leaves the options as they were built.
    if (ctx_.shell.PrintRange == 0) {
        Option1->setChecked(true);
        Option2->setEnabled(false);
    } else if (ctx_.shell.PrintRange == 1) {
        Option2->setEnabled(true);
        Option2->setChecked(true);
    }
}

void PrintVorn::Form_Activate() {
    Text1->setFocus();
}

void PrintVorn::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs on every show; focusing the copies box selects its number through the event filter, so
    // typing replaces it.
    Form_Activate();
}

bool PrintVorn::eventFilter(QObject* watched, QEvent* e) {
    // Text1_GotFocus: the whole number is selected.
    if (watched == Text1 && e->type() == QEvent::FocusIn) Text1->selectAll();
    // Returns the base result, so the focus event still reaches the line edit.
    return QDialog::eventFilter(watched, e);
}

void PrintVorn::Option1_Click() {
    ctx_.shell.PrintRange = 0;
}

void PrintVorn::Option2_Click() {
    ctx_.shell.PrintRange = 1;
}

void PrintVorn::Command1_Click() {
    accept();
}

void PrintVorn::Command2_Click() {
    // Must be set before reject(), because done() then reads it and skips the copies.
    ctx_.shell.CancelRequested = true;
    reject();
}

void PrintVorn::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Command2_Click();
        // Without this, Escape would go to QDialog's default reject, which reaches done() without
        // CancelRequested set, so the copies would be taken as if for Print.
        return;
    }
    QDialog::keyPressEvent(e);
}

void PrintVorn::Form_QueryUnload() {
    if (!ctx_.shell.CancelRequested)
        ctx_.shell.PrintCopies = PrintCopiesFrom(FromQString(Text1->text()));
}

void PrintVorn::done(int result) {
    // done() is the common exit for accept, reject and the close box. Reading the copies here,
    // before QDialog::done, sets them before exec returns.
    Form_QueryUnload();
    QDialog::done(result);
}

}  // namespace vorn
