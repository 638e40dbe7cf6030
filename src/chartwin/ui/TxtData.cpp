/*
 * Runs the Remove Text dialog over the chart's notes. The constructor builds the list and buttons
 * and loads the notes, and each list item records its row in what was read. Double-clicking
 * removes an item from the list only; Save hands the rows still listed to the notes object, and
 * Remove All clears them. Every way out goes through CloseWindow, which ends the dialog once and
 * then tells the notes object it has closed. ShowNotesList opens the dialog only when the notes
 * file exists.
 */
#include "chartwin/ui/TxtData.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Remove Text";
// The index is stored as a qulonglong and read back with toULongLong.
constexpr int kRowRole = Qt::UserRole;  // the item's row of the notes read

}  // namespace

TxtData::TxtData(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx), notes_(ctx) {
    setObjectName(QStringLiteral("TxtData"));
    setWindowTitle(QStringLiteral("Remove Text"));
    setModal(true);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(360, 200);
    Label1 = new QLabel(QStringLiteral("To remove an item double click that item"), this);
    Command1 = new QPushButton(QStringLiteral("Save"), this);
    Command3 = new QPushButton(QStringLiteral("Remove All"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {Command1, Command3, Command2}) b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1, 1);
    layout->addWidget(Label1);
    layout->addLayout(buttons);

    connect(List1, &QListWidget::itemDoubleClicked, this,
            Guarded(ctx_, kCaption, [this] { List1_DblClick(); }));
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command3_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command2_Click(); }));
    // The load runs last in the constructor, after every handler has been connected.
    RunGuarded(ctx_, kCaption, [this] { Form_Load(); });
}

void TxtData::Form_Load() {
    adjustSize();
    CentreForm(ctx_, *this);
    notes_.Load();
    const auto& rows = notes_.Rows();
    // With no notes, the list shows one placeholder line carrying no row data, and Save and Remove
    // All are disabled, leaving only Close.
    if (rows.empty()) {
        List1->addItem(ToQString(notes_.NoNotesText()));
        Command1->setEnabled(false);
        Command3->setEnabled(false);
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* item = new QListWidgetItem(ToQString(rows[i].text), List1);
        // The stored index lets Save map the surviving items back to notes. For example, deleting
        // the second of three items leaves rows 0 and 2.
        item->setData(kRowRole, static_cast<qulonglong>(i));
    }
}

void TxtData::List1_DblClick() {
    // Only a current item that is also selected is removed: takeItem detaches it and delete frees
    // it. Nothing reaches the notes until Save.
    if (QListWidgetItem* item = List1->currentItem(); item && item->isSelected())
        delete List1->takeItem(List1->row(item));
}

void TxtData::Command1_Click() {
    std::vector<size_t> kept;
    for (int i = 0; i < List1->count(); ++i) {
        const QVariant row = List1->item(i)->data(kRowRole);
        // The placeholder line has no row data, so the isValid check skips it. kept ends up
        // holding the remaining rows in list order.
        if (row.isValid()) kept.push_back(static_cast<size_t>(row.toULongLong()));
    }
    notes_.Save(kept);
    CloseWindow();
}

void TxtData::Command3_Click() {
    notes_.RemoveAll();
    CloseWindow();
}

void TxtData::Command2_Click() {
    CloseWindow();
}

void TxtData::CloseWindow() {
    // closeEvent also calls CloseWindow, so closed_ stops done and Closed from running twice.
    if (closed_) return;
    closed_ = true;
    // Every exit reports Accepted, so exec's result cannot distinguish Save from Close.
    done(QDialog::Accepted);
    // The notes object is told only after the dialog has finished.
    notes_.Closed();
}

void TxtData::closeEvent(QCloseEvent* e) {
    // The title bar's close box closes as Close does.
    RunGuarded(ctx_, kCaption, [this] { CloseWindow(); });
    // The close event is always accepted, so the window closes even when the dialog had already
    // ended.
    e->accept();
}

void ShowNotesList(Context& ctx, QWidget* parent, const std::function<void(QDialog&)>& runModal) {
    // Without a notes file no dialog is shown. Otherwise runModal, when given, replaces exec.
    if (!NotesList(ctx).FileExists()) return;
    TxtData dialog(ctx, parent);
    if (runModal)
        runModal(dialog);
    else
        dialog.exec();
}

}  // namespace vorn
