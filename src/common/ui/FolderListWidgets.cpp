#include "common/ui/FolderListWidgets.h"

#include <QStyle>

#include "common/Context.h"
#include "common/FolderLists.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

DriveList::DriveList(Context& ctx, QWidget* parent) : QComboBox(parent) {
    for (const std::string& d : MountedDrives(ctx.fs())) addItem(ToQString(d));
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (onChange) onChange();
    });
}

std::string DriveList::Drive() const {
    return FromQString(currentText());
}

void DriveList::SetDrive(const std::string& drive) {
    const QString d = ToQString(UCase(Left(Trim(drive), 2)));
    int index = findText(d);
    if (index < 0) {
        // A drive the list does not show (not mounted here): offered all the
        // same, as a drive that is not ready.
        addItem(d);
        index = count() - 1;
    }
    {
        QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    if (onChange) onChange();
}

FolderList::FolderList(Context& ctx, QWidget* parent) : QListWidget(parent), ctx_(ctx) {
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Activated(item); });
}

void FolderList::OpenDrive(const std::string& drive) {
    path_ = DriveRoot(ctx_, drive);
    Fill();
    if (onChange) onChange();
}

void FolderList::SetPath(const std::string& path) {
    std::string p = FolderListPath(path);
    if (p.size() == 3 && p[1] == ':') {
        p = DriveRoot(ctx_, p);  // a drive alone: its current folder
    } else if (!ctx_.fs().FolderExists(p)) {
        throw VbError(err::PathNotFound);
    }
    path_ = p;
    Fill();
    if (onChange) onChange();
}

void FolderList::Fill() {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    // The path from the root down to the folder, each level indented.
    std::vector<std::string> parts = Split(path_.substr(3), '\\');
    std::string at = path_.substr(0, 3);
    auto add = [&](const std::string& text, const std::string& path, int depth, const QIcon& icon) {
        auto* item =
            new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + ToQString(text), this);
        item->setData(kPathRole, ToQString(path));
        return item;
    };
    QListWidgetItem* current = add(at, at, 0, open);
    int depth = 1;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        at = FolderListChild(at, part);
        current = add(part, at, depth++, open);
    }
    try {
        for (const std::string& sub : SubFolders(ctx_, path_))
            add(sub, FolderListChild(path_, sub), depth, closed);
    } catch (const VbError&) {
        // an unreadable folder shows no sub-folders
    }
    setCurrentItem(current);
}

void FolderList::Activated(QListWidgetItem* item) {
    try {
        SetPath(FromQString(item->data(kPathRole).toString()));
    } catch (const VbError&) {
        Fill();  // the folder went away: the list shows what is there
    }
}

}  // namespace vorn
