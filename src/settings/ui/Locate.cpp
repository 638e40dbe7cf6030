#include "settings/ui/Locate.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/FolderPicker.h"

namespace vorn {

namespace {

constexpr int kPathRole = Qt::UserRole;

bool IsDriveError(int number) {
    return number == err::DeviceIOError || number == err::DeviceUnavailable ||
           number == err::DiskNotReady;
}

}  // namespace

Locate::Locate(Context& ctx, std::optional<LocateTarget> target, QWidget* parent)
    : QDialog(parent), ctx_(ctx), target_(std::move(target)) {
    setObjectName(QStringLiteral("Locate"));
    setWindowTitle(QStringLiteral("Modify File Locations"));
    setModal(true);

    Label3[1] = new QLabel(QStringLiteral("Folder location"), this);
    Label3[0] = new QLabel(this);
    QFont bold = Label3[1]->font();
    bold.setBold(true);
    Label3[1]->setFont(bold);
    Label3[1]->setStyleSheet(QStringLiteral("color: red"));
    Label3[0]->setFrameShape(QFrame::Panel);
    Label3[0]->setFrameShadow(QFrame::Sunken);
    Drive1 = new QComboBox(this);
    Dir1 = new QListWidget(this);
    Command1 = new QPushButton(QStringLiteral("SAVE "), this);
    Command3 = new QPushButton(QStringLiteral("Close"), this);
    Label3[0]->setObjectName(QStringLiteral("Label3_0"));
    Label3[1]->setObjectName(QStringLiteral("Label3_1"));
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Dir1->setMinimumSize(TwipsToPixelsX(3600), TwipsToPixelsY(2800));
    for (QPushButton* b : {Command1, Command3}) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3[1]);
    layout->addWidget(Label3[0]);
    layout->addWidget(Drive1);
    layout->addWidget(Dir1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    layout->addLayout(buttons);

    for (const std::string& d : MountedDrives(ctx_.fs())) Drive1->addItem(ToQString(d));
    connect(Drive1, &QComboBox::currentIndexChanged, this,
            Guarded(ctx_, "Modify File Locations", [this] { Drive1_Change(); }));
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        RunGuarded(ctx_, "Modify File Locations", [this, item] { FolderActivated(item); });
    });
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Modify File Locations", [this] { Command1_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, "Modify File Locations", [this] { Command3_Click(); }));

    Form_Load();
}

void Locate::Form_Load() {
    ctx_.shell.HelpContext = std::to_string(kLocateHelpTopic);
    adjustSize();
    CentreForm(ctx_, *this);

    if (target_) {
        Label3[1]->setText(ToQString(target_->title));
        try {
            SetDrive(Left(target_->start, 2));
            SetPath(LocateStartFolder(*target_));
            Dir1->show();
        } catch (const VbError& e) {
            // A drive that is not ready shows just the drive; a starting
            // folder that no longer exists leaves the lists where they are.
            if (IsDriveError(e.number())) DriveError(e.number(), UCase(Drive()));
        }
    }
    ctx_.busy().SetBusy(false);
}

std::string Locate::Drive() const {
    return FromQString(Drive1->currentText());
}

void Locate::SetDrive(const std::string& drive) {
    const QString d = ToQString(UCase(Left(Trim(drive), 2)));
    int index = Drive1->findText(d);
    if (index < 0) {
        // A drive the list does not show (not mounted here): offered all the
        // same, as a drive that is not ready.
        Drive1->addItem(d);
        index = Drive1->count() - 1;
    }
    {
        QSignalBlocker block(Drive1);
        Drive1->setCurrentIndex(index);
    }
    Drive1_Change();
}

void Locate::Drive1_Change() {
    try {
        path_ = DriveRoot(ctx_, Drive());
        FillFolderList();
        Dir1_Change();
        Dir1->show();
    } catch (const VbError& e) {
        if (IsDriveError(e.number())) DriveError(e.number(), Drive());
    }
}

void Locate::DriveError(int, const std::string& shown) {
    Dir1->hide();
    Label3[0]->setText(ToQString(shown));
}

void Locate::SetPath(const std::string& path) {
    std::string p = FolderListPath(path);
    if (p.size() == 3 && p[1] == ':') {
        p = DriveRoot(ctx_, p);  // a drive alone: its current folder
    } else if (!ctx_.fs().FolderExists(p)) {
        throw VbError(err::PathNotFound);
    }
    path_ = p;
    FillFolderList();
    Dir1_Change();
}

void Locate::FillFolderList() {
    Dir1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    // The path from the root down to the folder, each level indented.
    std::vector<std::string> parts = Split(path_.substr(3), '\\');
    std::string at = path_.substr(0, 3);
    auto add = [&](const std::string& text, const std::string& path, int depth, const QIcon& icon) {
        auto* item =
            new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + ToQString(text), Dir1);
        item->setData(kPathRole, ToQString(path));
        return item;
    };
    QListWidgetItem* current = add(at, at, 0, open);
    int depth = 1;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        at = at.back() == '\\' ? at + part : at + "\\" + part;
        current = add(part, at, depth++, open);
    }
    try {
        for (const std::string& sub : SubFolders(ctx_, path_)) {
            const std::string child = path_.back() == '\\' ? path_ + sub : path_ + "\\" + sub;
            add(sub, child, depth, closed);
        }
    } catch (const VbError&) {
        // an unreadable folder shows no sub-folders
    }
    Dir1->setCurrentItem(current);
}

void Locate::FolderActivated(QListWidgetItem* item) {
    try {
        SetPath(FromQString(item->data(kPathRole).toString()));
    } catch (const VbError&) {
        FillFolderList();  // the folder went away: the list shows what is there
    }
}

void Locate::Dir1_Change() {
    Label3[0]->setText(ToQString(ChosenFolderLabel(path_)));
}

void Locate::Command1_Click() {
    folder_ = LocateSave(ctx_, FromQString(Label3[0]->text()));
    if (folder_) accept();
}

void Locate::Command3_Click() {
    reject();
}

void Locate::done(int result) {
    ctx_.shell.HelpContext = "99";
    QDialog::done(result);
}

}  // namespace vorn
