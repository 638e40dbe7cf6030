/*
 * Builds the two-sided window for moving a price file. On each side a drive list feeds a folder
 * list, which feeds a list of that folder's *.wdt files, and each folder change records that
 * side's path. Clicking a source file records its name and highlights the same name on the
 * destination side. The >>> button hands both paths and the name to MovePriceFile, shows its
 * messages in Label2, and then refills both file lists. sourcePath_, destPath_ and fileName_ are
 * the state shared between these handlers.
 */
#include "datafiles/ui/MoveFiles.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/FolderListWidgets.h"
#include "datafiles/MoveFiles.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Move VORN Data Files";

// A folder-list path as a side's path: without a final "\" ("C:\" gives "C:").
std::string SidePath(const std::string& listPath) {
    // Only one trailing backslash is dropped, so "C:\Data\" gives "C:\Data"; the empty check keeps
    // back() away from an empty path.
    std::string p = listPath;
    if (!p.empty() && p.back() == '\\') p.pop_back();
    return p;
}

}  // namespace

MoveFiles::MoveFiles(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("MoveFiles"));
    setWindowTitle(QString::fromLatin1(kCaption));

    auto* source = new QLabel(QStringLiteral("SOURCE"), this);
    auto* dest = new QLabel(QStringLiteral("DESTINATION"), this);
    QFont bold = source->font();
    bold.setBold(true);
    source->setFont(bold);
    dest->setFont(bold);
    Drive1 = new DriveList(ctx, this);
    Drive2 = new DriveList(ctx, this);
    Dir1 = new FolderList(ctx, this);
    Dir2 = new FolderList(ctx, this);
    File1 = new QListWidget(this);
    File2 = new QListWidget(this);
    Command1 = new QPushButton(QStringLiteral(">>>"), this);
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(bold);
    auto* instructions = new QLabel(
        QStringLiteral("Set SOURCE side to the folder that contains the file to move.\n"
                       "Set DESTINATION side to the folder you want to accept files.\n"
                       "Find the required file on the source side. Click file to highlight. "
                       "Click >>> button to move it.\n\n"
                       "This moves the file from the Source folder to the Destination folder - "
                       "combines that file with any existing file of the same name, then updates "
                       "the Name file."),
        this);
    instructions->setWordWrap(true);
    // n numbers the two drive lists in order, naming them Drive1 and Drive2.
    int n = 1;
    for (QWidget* w : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Drive2)})
        w->setObjectName(QStringLiteral("Drive%1").arg(n++));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir2->setObjectName(QStringLiteral("Dir2"));
    File1->setObjectName(QStringLiteral("File1"));
    File2->setObjectName(QStringLiteral("File2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    // Minimum sizes are given in twips and converted per axis to pixels.
    for (QWidget* w : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(Dir2)})
        w->setMinimumSize(TwipsToPixelsX(2800), TwipsToPixelsY(1300));
    for (QWidget* w : {static_cast<QWidget*>(File1), static_cast<QWidget*>(File2)})
        w->setMinimumSize(TwipsToPixelsX(2800), TwipsToPixelsY(1800));

    auto* grid = new QGridLayout;
    grid->addWidget(source, 0, 0, Qt::AlignHCenter);
    grid->addWidget(dest, 0, 2, Qt::AlignHCenter);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Drive2, 1, 2);
    grid->addWidget(Dir1, 2, 0);
    grid->addWidget(Dir2, 2, 2);
    grid->addWidget(File1, 3, 0);
    grid->addWidget(File2, 3, 2);
    grid->addWidget(Command1, 3, 1, Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(Label2);
    layout->addWidget(instructions);

    // A drive change reopens that side's folder list. A folder change records the side's path and
    // refills its file list.
    Drive1->onChange = [this] { DriveChange(Drive1, Dir1); };
    Drive2->onChange = [this] { DriveChange(Drive2, Dir2); };
    Dir1->onChange = [this] { DirChange(Dir1, File1, sourcePath_); };
    Dir2->onChange = [this] { DirChange(Dir2, File2, destPath_); };
    connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
}

void MoveFiles::Form_Load() {
    // Both sides start at the chart data folder.
    const std::string& data = ctx_.shell.ChtData;
    // Each side takes the first two characters as its drive, for example "D:" from "D:\Charts".
    // Each side has its own try, so a failure on one still sets the other.
    for (auto [drive, dir] : {std::pair{Drive1, Dir1}, std::pair{Drive2, Dir2}}) {
        try {
            drive->SetDrive(Left(data, 2));
            dir->SetPath(SidePath(data));
        } catch (const VbError&) {
            // a data folder that cannot be shown leaves the lists at the drive
        }
    }
}

void MoveFiles::DriveChange(DriveList* drive, FolderList* dir) {
    try {
        // A drive that is not ready leaves its folder list empty.
        dir->OpenDrive(drive->Drive());
    } catch (const VbError&) {
        dir->clear();  // a drive that is not ready shows no folders
    }
}

void MoveFiles::DirChange(FolderList* dir, QListWidget* files, std::string& path) {
    // The path is stored before listing, so it follows the folder even when listing its files
    // fails.
    path = SidePath(dir->Path());
    FillFiles(files, path);
}

void MoveFiles::FillFiles(QListWidget* files, const std::string& path) {
    // Clearing first means a failed listing leaves the list empty rather than showing the previous
    // folder.
    files->clear();
    try {
        // Lists only the folder's *.wdt files; for the path "C:\Data" the pattern is
        // "C:\Data\*.wdt".
        for (const std::string& f : ctx_.fs().ListFiles(path + "\\*.wdt"))
            files->addItem(ToQString(f));
    } catch (const VbError&) {
        // an unreadable folder lists no files
    }
}

void MoveFiles::File1_Click() {
    QListWidgetItem* item = File1->currentItem();
    // With no current item, the file name becomes empty.
    fileName_ = item ? FromQString(item->text()) : std::string();
    // The match ignores case and surrounding spaces, and the first matching destination file is
    // selected. Label2's last message is then cleared.
    const std::string wanted = UCase(Trim(fileName_));
    for (int i = 0; i < File2->count(); ++i)
        if (UCase(Trim(FromQString(File2->item(i)->text()))) == wanted) {
            File2->setCurrentRow(i);
            break;
        }
    Label2->clear();
}

void MoveFiles::Command1_Click() {
    RunGuarded(ctx_, kCaption, [this] {
        // Each message is written to Label2 and repainted at once, so it shows while the move
        // still runs within this handler.
        MovePriceFile(ctx_, sourcePath_, destPath_, fileName_, [this](const std::string& s) {
            Label2->setText(ToQString(s));
            Label2->repaint();
        });
    });
    // Both file lists show what the folders hold now.
    const QString chosen = File1->currentItem() ? File1->currentItem()->text() : QString();
    FillFiles(File1, sourcePath_);
    FillFiles(File2, destPath_);
    for (QListWidget* list : {File1, File2}) {
        // MatchFixedString compares without regard to case, so the file is reselected on each side
        // where it now exists; an empty name selects nothing.
        const auto found = list->findItems(chosen, Qt::MatchFixedString);
        if (!chosen.isEmpty() && !found.isEmpty()) list->setCurrentItem(found.front());
    }
}

}  // namespace vorn
