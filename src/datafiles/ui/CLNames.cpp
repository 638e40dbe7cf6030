/*
 * Edits the titles of the user chart lists: one label and one 20-character box per list, filled
 * from ChartListTitle and written back through SaveChartListTitle. Any edit sets changed_, and
 * saving clears it. A close with changed_ still set, through Cancel or the close box, asks once
 * whether to save.
 */
#include "datafiles/ui/CLNames.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "datafiles/ChartLists.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {
constexpr const char* kCaption = "Rename Chart Lists";
}

CLNames::CLNames(Context& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("CLNames"));
    setWindowTitle(QString::fromLatin1(kCaption));

    auto* grid = new QGridLayout(this);
    for (int i = 0; i < kUserListCount; ++i) {
        Label1[i] = new QLabel(QStringLiteral("List %1").arg(QChar(ChartListLetter(i))), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setMaxLength(20);
        Text1[i]->setMinimumWidth(TwipsToPixelsX(2800));
        grid->addWidget(Label1[i], i, 0);
        grid->addWidget(Text1[i], i, 1);
        // Any text change marks the window dirty, including the changes that setText makes in
        // GetSubLists.
        connect(Text1[i], &QLineEdit::textChanged, this, [this] { changed_ = true; });
    }
    Command1_0 = new QPushButton(QStringLiteral("Save"), this);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1_0);
    buttons->addWidget(Command1_1);
    grid->addLayout(buttons, kUserListCount, 0, 1, 2);
    connect(Command1_0, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(0); }));
    connect(Command1_1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(1); }));

    PlaceFrame(*this, QPoint(0, 0));  // its frame at the top-left corner
    GetSubLists();
    // Reset after GetSubLists, because filling the boxes fires textChanged and would otherwise
    // count as an edit.
    changed_ = false;
}

void CLNames::GetSubLists() {
    for (int i = 0; i < kUserListCount; ++i) Text1[i]->setText(ToQString(ChartListTitle(ctx_, i)));
}

void CLNames::SaveSLNames() {
    // A blank title stores the list's default title.
    for (int i = 0; i < kUserListCount; ++i)
        SaveChartListTitle(ctx_, i, FromQString(Text1[i]->text()));
    changed_ = false;
}

void CLNames::Command1_Click(int index) {
    // Save clears changed_ before the close, so closeEvent asks nothing; Cancel closes with
    // changed_ as it stands and may still ask whether to save.
    if (index == 0) SaveSLNames();
    close();
}

void CLNames::closeEvent(QCloseEvent* e) {
    // unloaded_ makes the question come at most once, even if closeEvent runs again; the close is
    // accepted whatever the answer.
    if (!unloaded_) {
        unloaded_ = true;
        if (changed_ && ctx_.messages().MsgBox("Save changes ?", mb::YesNo,
                                               std::string("Sub-List Names")) == mb::Yes)
            RunGuarded(ctx_, kCaption, [this] { SaveSLNames(); });
    }
    e->accept();
}

}  // namespace vorn
