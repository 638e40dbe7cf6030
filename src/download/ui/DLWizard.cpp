/*
 * Builds the modal package-settings dialog: a tick box for each package and a folder box with a
 * picker button for each folder, laid out in one grid where the first two packages share a folder
 * box. Form_Load fills the ticks from the "DLWiz" setting and the boxes from the stored package
 * folders, and it keeps line6_ for saving. Each tick click passes the whole tick set through
 * SetPackageTick and redraws every box. A picker button asks the injected picker for a folder
 * while the shell is marked busy. Save Settings hands ticks, box texts and line6_ to
 * SavePackageSettings and closes the dialog only when that returns true.
 */
#include "download/ui/DLWizard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/Settings.h"

namespace vorn {

namespace {
const char* const kCaption = "Sets up VORN for package downloads ";
// The folder box of each package's row.
constexpr std::array<int, kPackageCount> kBoxOfPackage = {0, 0, 1, 2, 3, 4};
}  // namespace

DLWizard::DLWizard(Context& ctx, PickFolder pickFolder, QWidget* parent)
    : QDialog(parent), ctx_(ctx), pickFolder_(std::move(pickFolder)) {
    setObjectName(QStringLiteral("DLWizard"));
    setWindowTitle(QString::fromLatin1(kCaption));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2[0] = new QLabel(QStringLiteral("Select items you are receiving"), this);
    Label2[1] = new QLabel(QStringLiteral("Folder/s to maintain data "), this);
    auto* grid = new QGridLayout;
    grid->addWidget(Label2[0], 0, 0);
    grid->addWidget(Label2[1], 0, 1, 1, 2);
    for (int i = 0; i < kPackageCount; ++i) {
        Check1[i] = new QCheckBox(QString::fromLatin1(kPackageTexts[i]), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // The index is captured by value, so each box reports its own row; the handler runs inside
        // RunGuarded under the dialog caption.
        connect(Check1[i], &QCheckBox::clicked, this,
                [this, i] { RunGuarded(ctx_, kCaption, [&] { Check1_Click(i); }); });
    }
    for (int b = 0; b < kPackageFolderCount; ++b) {
        Text1[b] = new QLineEdit(this);
        Text1[b]->setObjectName(QStringLiteral("Text1_%1").arg(b));
        Text1[b]->setMinimumWidth(TwipsToPixelsX(3600));
        Picture1[b] = new QToolButton(this);
        Picture1[b]->setObjectName(QStringLiteral("Picture1_%1").arg(b));
        Picture1[b]->setArrowType(Qt::LeftArrow);
        Picture1[b]->setToolTip(QStringLiteral("Choose the folder"));
        connect(Picture1[b], &QToolButton::clicked, this,
                [this, b] { RunGuarded(ctx_, kCaption, [&] { Picture1_Click(b); }); });
    }
    // Each package on its row; the first two share folder box 0.
    int row = 1;
    // Row 0 holds the headings, so package i sits on row i+1. Package 0's box and button span two
    // rows and cover package 1's row, which gets only its tick box; the `continue` still advances
    // `row` because ++row is in the loop header.
    for (int i = 0; i < kPackageCount; ++i, ++row) {
        grid->addWidget(Check1[i], row, 0);
        if (i == 1) continue;
        const int b = kBoxOfPackage[i];
        grid->addWidget(Text1[b], row, 1, i == 0 ? 2 : 1, 1);
        grid->addWidget(Picture1[b], row, 2, i == 0 ? 2 : 1, 1, Qt::AlignVCenter);
    }
    grid->setColumnStretch(1, 1);
    Command1 = new QPushButton(QStringLiteral("Save Settings"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addLayout(grid);
    outer->addLayout(buttons);
}

PackageTicks DLWizard::Ticks() const {
    PackageTicks t{};
    for (int i = 0; i < kPackageCount; ++i) t[i] = Check1[i]->isChecked();
    return t;
}

void DLWizard::ShowTicks(const PackageTicks& ticks) {
    for (int i = 0; i < kPackageCount; ++i) {
        // The blocker lasts one iteration, so setting a tick from code raises no signal from that
        // box.
        const QSignalBlocker block(Check1[i]);
        Check1[i]->setChecked(ticks[i]);
    }
}

void DLWizard::Form_Load() {
    ctx_.shell.HelpContext = "326";
    setWindowTitle(QString::fromLatin1(kCaption));
    Label1->setText(QStringLiteral("Download packages:  All ASX  Top500  Top150 or All Options"));
    // With no stored setting, TicksFromDLWiz decodes the default string of six zeros.
    ShowTicks(TicksFromDLWiz(GetSetting(ctx_, "DLWiz", "000000")));
    // Kept so that Command1_Click can pass it back to SavePackageSettings.
    line6_ = LoadPackageFolders(ctx_);
    const auto boxes = PackageFolderBoxes(ctx_);
    for (int b = 0; b < kPackageFolderCount; ++b) Text1[b]->setText(ToQString(boxes[b]));
    adjustSize();
    CentreForm(ctx_, *this);
}

void DLWizard::Check1_Click(int index) {
    // Ticks() is read after the click, so t[index] already holds the new state; SetPackageTick
    // applies it to the set, and ShowTicks writes the result back to all six boxes.
    PackageTicks t = Ticks();
    SetPackageTick(t, index, t[index]);
    ShowTicks(t);
}

void DLWizard::Picture1_Click(int index) {
    // The busy flag, LocateBoxIndex and ActiveFormName are set before the picker opens. If the
    // picker throws, busy and ActiveFormName are reset and the exception is rethrown;
    // LocateBoxIndex is left as set.
    ctx_.busy().SetBusy(true);
    ctx_.shell.LocateBoxIndex = static_cast<std::int16_t>(index);
    ctx_.shell.ActiveFormName = "DLWiz";
    std::optional<std::string> folder;
    try {
        // With no picker supplied, folder stays empty and the box keeps its text.
        if (pickFolder_) folder = pickFolder_(index);
    } catch (...) {
        ctx_.busy().SetBusy(false);
        ctx_.shell.ActiveFormName.clear();
        throw;
    }
    // A cancelled pick (nullopt) leaves the box unchanged; a chosen folder is trimmed before it is
    // shown.
    if (folder) Text1[index]->setText(ToQString(Trim(*folder)));
    ctx_.busy().SetBusy(false);
    ctx_.shell.ActiveFormName.clear();
}

void DLWizard::Command1_Click() {
    std::array<std::string, kPackageFolderCount> boxes;
    for (int b = 0; b < kPackageFolderCount; ++b) boxes[b] = FromQString(Text1[b]->text());
    // When SavePackageSettings returns false, the dialog stays open with its entries.
    if (SavePackageSettings(ctx_, Ticks(), boxes, line6_)) accept();
}

}  // namespace vorn
