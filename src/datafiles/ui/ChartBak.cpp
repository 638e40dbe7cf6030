/*
 * Lists the files of the copy source, shows the source and destination paths of the selected file,
 * and copies that one file or all of them. The constructor runs Form_Load (help topic, menu lock,
 * placement, file list) before applying the BackupSetup captions and colour, so the setup
 * overrides the window's own title. The window is also the IBackupWindow that CopyAllFiles drives:
 * it counts and names the files, selects each one, sets the labels and switches the copy buttons.
 * The main menus stay locked from Form_Load until Form_Unload.
 */
#include "datafiles/ui/ChartBak.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/MenuLocking.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Errors.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

// Colour holds red in its low byte, then green, then blue: 0x00FF8000 gives red 0x00, green 0x80
// and blue 0xFF.
QColor ToQColor(Colour c) {
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

}  // namespace

ChartBak::ChartBak(Context& ctx, const BackupSetup& setup, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("ChartBak"));
    setWindowTitle(QStringLiteral(" BACKUP  Charting Data Files"));

    File1 = new QListWidget(this);
    Label4 = new QLabel(QStringLiteral("Source"), this);
    Label5 = new QLabel(QStringLiteral("Destination"), this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command2 = new QPushButton(this);
    Command3 = new QPushButton(this);
    File1->setObjectName(QStringLiteral("File1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5->setObjectName(QStringLiteral("Label5"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    File1->setMinimumSize(TwipsToPixelsX(2400), TwipsToPixelsY(3000));
    for (QLabel* l : {Label1, Label2}) {
        l->setMinimumWidth(TwipsToPixelsX(4200));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAutoFillBackground(true);
    }

    auto* right = new QVBoxLayout;
    right->addWidget(Label4);
    right->addWidget(Label1);
    right->addWidget(Label5);
    right->addWidget(Label2);
    right->addStretch();
    right->addWidget(Command2);
    right->addWidget(Command3);
    right->addWidget(Command1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(File1);
    layout->addLayout(right, 1);
    // Tab follows the buttons as they stand, "Close" last.
    setTabOrder(File1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command1);

    connect(File1, &QListWidget::itemClicked, this,
            Guarded(ctx_, "Backup Charting Data", [this] { File1_Click(); }));
    // Row changes made with the keyboard reach File1_Click too; a click can fire both signals,
    // which only sets the labels twice.
    connect(File1, &QListWidget::currentRowChanged, this,
            Guarded(ctx_, "Backup Charting Data", [this] { File1_Click(); }));
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Backup Charting Data", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Backup Charting Data", [this] { Command2_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, "Backup Charting Data", [this] { Command3_Click(); }));

    Form_Load();

    // The mode, as the opener sets it.
    Command2->setText(ToQString(setup.singleCaption));
    Command3->setText(ToQString(setup.allCaption));
    setWindowTitle(ToQString(setup.caption));
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(setup.background));
    setPalette(p);
    setAutoFillBackground(true);
}

void ChartBak::Form_Load() {
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    LockMainMenus(ctx_);
    // The top-left corner of the main window's child area, below its menus.
    PlaceOverChildArea(ctx_, *this, 0, 0);
    const auto files = PointFileList(ctx_);
    if (!files) return;  // reported; the window opens with an empty list
    {
        // Signals are blocked during the fill, so adding items and selecting the first row do not
        // each call File1_Click; it runs once below.
        QSignalBlocker block(File1);
        for (const std::string& name : *files) File1->addItem(ToQString(name));
        if (File1->count() > 0) File1->setCurrentRow(0);
    }
    // Runs even with an empty list, passing an empty name to the label functions.
    File1_Click();
}

void ChartBak::File1_Click() {
    QListWidgetItem* item = File1->currentItem();
    const std::string name = item ? FromQString(item->text()) : std::string();
    SetLabels(SourceLabel(ctx_, name), DestLabel(ctx_, name));
}

void ChartBak::Command1_Click() {
    // Form_Unload, reached through the close that follows, restores the menus as well.
    RestoreMainMenus(ctx_);
    close();
}

void ChartBak::Form_Unload() {
    // unloaded_ limits the help reset and the menu restore to one run, whether the close came from
    // the button or the close box.
    if (unloaded_) return;
    unloaded_ = true;
    ctx_.shell.HelpContext = "99";
    // The menus come back however the window closes (its close box too).
    RestoreMainMenus(ctx_);
}

void ChartBak::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void ChartBak::Command2_Click() {
    // The copy uses the paths exactly as the two labels show them, that is, whatever File1_Click
    // or SetLabels put there last.
    SingleFileCopy(ctx_, FromQString(Label1->text()), FromQString(Label2->text()));
}

void ChartBak::Command3_Click() {
    const auto& d = ctx_.data;
    const auto& s = ctx_.shell;
    // A source that matches neither folder leaves the title unchanged.
    if (d.CopySource == s.ChtData)
        setWindowTitle(QStringLiteral(" Now COPYING Charting Data Files"));
    else if (d.CopySource == s.ChtBackUp)
        setWindowTitle(QStringLiteral(" Now RESTORING Charting Data Files"));
    // All three buttons, Close included, stay off while the copy runs, so the window can neither
    // start a second copy nor close partway.
    for (QPushButton* b : {Command1, Command2, Command3}) b->setEnabled(false);
    try {
        CopyAllFiles(ctx_, *this);
    } catch (const VbError& e) {
        ctx_.messages().MsgBox(
            "Unexpected Error No. " + std::to_string(e.number()) + " Cannot continue", mb::OKOnly,
            std::string("Copy Files"));
    }
    for (QPushButton* b : {Command1, Command2, Command3}) b->setEnabled(true);
    // The title goes back to the restore or backup caption according to the source folder, not to
    // the caption the setup gave.
    setWindowTitle(d.CopySource == s.ChtBackUp ? QStringLiteral("RESTORE Charting Data Files")
                                               : QStringLiteral(" BACKUP  Charting Data Files"));
}

int ChartBak::FileCount() const {
    return File1->count();
}

std::string ChartBak::FileName(int index) const {
    // The index must be a valid row; item() returns null for any other.
    return FromQString(File1->item(index)->text());
}

void ChartBak::SelectFile(int index) {
    // With signals blocked, File1_Click runs once, below, and not again through currentRowChanged.
    QSignalBlocker block(File1);
    File1->setCurrentRow(index);
    File1_Click();
}

void ChartBak::SetLabels(const std::string& source, const std::string& dest) {
    Label1->setText(ToQString(source));
    Label2->setText(ToQString(dest));
}

void ChartBak::EnableCopyButtons(bool enabled) {
    Command2->setEnabled(enabled);
    Command3->setEnabled(enabled);
}

}  // namespace vorn
