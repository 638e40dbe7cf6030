/*
 * Shows two chart lists side by side, each with a ListSelector and a CodeListBox, and moves or
 * copies selected codes between them. For each side it keeps the file open there (file_), the
 * selector entry that file came from (shown_) and whether the box holds unsaved edits (changed_).
 * side_ is the side last chosen in a selector; ShowList fills that side and the edit menu works on
 * it. Combo1_Click sets ctx_.data.Lists.WorkFile and CopySource before calling ShowList, which
 * reads WorkFile, so that order must hold. Saves are offered before a drop-down opens, on a
 * switch, before "Check all lists" and on close.
 */
#include "datafiles/ui/SubList2.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "datafiles/ChartListEditing.h"
#include "datafiles/ChartLists.h"
#include "datafiles/ui/CodeListBox.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {
constexpr const char* kCaption = "Chart List Utilities";
}

void ListSelector::showPopup() {
    // The signal goes out before the list opens, so the save offer of Combo1_DropDown is answered
    // while the old list is still shown.
    emit aboutToPopUp();
    QComboBox::showPopup();
}

SubList2::SubList2(Context& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("SubList2"));
    setWindowTitle(QString::fromLatin1(kCaption));

    // Even indices point right and odd ones left; 0 and 1 move, 2 and 3 copy, which is how
    // Command1_Click decodes them.
    const char* arrows[4] = {" --->", "<--- ", " --->", "<--- "};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(arrows[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setToolTip(i < 2 ? QStringLiteral("Moves selected item/s to other list")
                                      : QStringLiteral("Copies an item to the other list"));
        Command1[i]->setFixedWidth(TwipsToPixelsX(900));
    }
    for (int side = 0; side < 2; ++side) {
        Combo1[side] = new ListSelector(this);
        Combo1[side]->setObjectName(QStringLiteral("Combo1_%1").arg(side));
        Combo1[side]->setFixedWidth(TwipsToPixelsX(2400));
        List1[side] = new CodeListBox(this);
        List1[side]->setObjectName(QStringLiteral("List1_%1").arg(side));
        List1[side]->setFixedWidth(TwipsToPixelsX(2400));
    }
    Command2_0 = new QPushButton(QStringLiteral("Check all lists"), this);
    Command2_0->setObjectName(QStringLiteral("Command2_0"));
    Command2_0->setToolTip(QStringLiteral("Checks all codes with Name file list"));
    Command2_3 = new QPushButton(QStringLiteral("Close"), this);
    Command2_3->setObjectName(QStringLiteral("Command2_3"));

    slmnuEO = new QMenu(QStringLiteral("Edit Options"), this);
    slmnuEO->setObjectName(QStringLiteral("slmnuEO"));
    slmnuDel = slmnuEO->addAction(QStringLiteral("&Delete"));
    slmnuDel->setObjectName(QStringLiteral("slmnuDel"));
    SlmnuDAI = slmnuEO->addAction(QStringLiteral("&Delete All Items"));
    SlmnuDAI->setObjectName(QStringLiteral("SlmnuDAI"));
    popUp = [](QMenu& menu, const QPoint& at) { menu.exec(at); };

    auto column = [this](int side) {
        auto* c = new QVBoxLayout;
        c->addWidget(Combo1[side]);
        c->addWidget(List1[side], 1);
        return c;
    };
    auto* middle = new QVBoxLayout;
    middle->addSpacing(TwipsToPixelsY(600));
    middle->addWidget(new QLabel(QStringLiteral("Move"), this), 0, Qt::AlignHCenter);
    middle->addWidget(Command1[0]);
    middle->addWidget(Command1[1]);
    middle->addSpacing(TwipsToPixelsY(300));
    middle->addWidget(new QLabel(QStringLiteral("Copy"), this), 0, Qt::AlignHCenter);
    middle->addWidget(Command1[2]);
    middle->addWidget(Command1[3]);
    middle->addStretch(1);
    middle->addWidget(Command2_0);
    middle->addWidget(Command2_3);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column(kLeft));
    layout->addLayout(middle);
    layout->addLayout(column(kRight));

    // Tab goes down the columns from the left.
    QWidget* order[] = {Combo1[kLeft], List1[kLeft], Command1[0], Command1[1],    Command1[2],
                        Command1[3],   Command2_0,   Command2_3,  Combo1[kRight], List1[kRight]};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    for (int side = 0; side < 2; ++side) {
        connect(Combo1[side], &ListSelector::aboutToPopUp, this,
                Guarded(ctx_, kCaption, [this, side] { Combo1_DropDown(side); }));
        connect(Combo1[side], &QComboBox::activated, this, [this, side](int index) {
            RunGuarded(ctx_, kCaption, [&] { Combo1_Click(side, index); });
        });
        // Pressing an item in one box clears the other box's selection, so only one box shows a
        // selection at a time.
        connect(List1[side], &QListWidget::itemPressed, this, [this, side] { List1_Click(side); });
        connect(List1[side], &CodeListBox::rightPressed, this, [this](const QPoint& at) {
            // The menu opens for either box, but its actions work on side_, the side last chosen
            // in a selector.
            RunGuarded(ctx_, kCaption, [&] { popUp(*slmnuEO, at); });
        });
    }
    for (int i = 0; i < 4; ++i)
        connect(Command1[i], &QPushButton::clicked, this,
                Guarded(ctx_, kCaption, [this, i] { Command1_Click(i); }));
    connect(Command2_0, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command2_Click(0); }));
    connect(Command2_3, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command2_Click(3); }));
    connect(slmnuDel, &QAction::triggered, this,
            Guarded(ctx_, kCaption, [this] { slmnuDel_Click(); }));
    connect(SlmnuDAI, &QAction::triggered, this,
            Guarded(ctx_, kCaption, [this] { SlmnuDAI_Click(); }));

    // The load.
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    FillCombos();
    side_ = kLeft;
    const int last = LastChartList(ctx_, Combo1[kLeft]->count());
    Combo1[kLeft]->setCurrentIndex(last);
    // setCurrentIndex does not emit activated, so the left list is opened by calling the handler.
    // The right selector stays at -1 from FillCombos until the user picks one.
    Combo1_Click(kLeft, last);
    changed_ = {false, false};
}

void SubList2::Fit() {
    PlaceInChildArea(*this, ctx_.shell.ChildAreaHeight, 0);
}

void SubList2::FillCombos() {
    for (auto* c : Combo1) c->clear();
    for (int i = 0; i < kUserListCount; ++i) {
        const QString title = ToQString(ChartListTitle(ctx_, i));
        // Both selectors get the same titles in the same order, so equal indices on the two sides
        // mean the same list.
        Combo1[kLeft]->addItem(title);
        Combo1[kRight]->addItem(title);
    }
    // Only the left selector offers the scan list, appended after the user lists.
    Combo1[kLeft]->addItem(ToQString(ChartListTitle(ctx_, kScanListIndex)));
    // Starting at -1 matches the -1 in shown_: neither side shows a list until one is chosen.
    for (auto* c : Combo1) c->setCurrentIndex(-1);
}

std::string SubList2::SelectorTitle(int side) const {
    return FromQString(Combo1[side]->currentText());
}

void SubList2::Combo1_DropDown(int side) {
    // Declining clears the flag, so the unsaved edits still in the box are not offered again.
    if (!changed_[side]) return;
    if (ctx_.messages().MsgBox("List has changed. SAVE Changes?", mb::YesNo, SelectorTitle(side)) ==
        mb::Yes)
        SaveSL(file_[side], side);
    else
        changed_[side] = false;
}

void SubList2::Combo1_Click(int side, int index) {
    // side_ is set first so ShowList and the edit menu act on this side, even when the choice is
    // refused below.
    side_ = side;
    // The refused selector returns to shown_[side], which is -1, and so blank, if that side never
    // showed a list.
    if (Combo1[kLeft]->currentIndex() == Combo1[kRight]->currentIndex()) {
        ctx_.messages().MsgBox("Lists cannot be same", mb::OKOnly, std::string(kCaption));
        // The selector goes back to the list its box holds.
        Combo1[side]->setCurrentIndex(shown_[side]);
        return;
    }
    // Unsaved changes of the side are offered for saving also when the list
    // was chosen without opening the drop-down (with the keyboard).
    if (changed_[side] && shown_[side] >= 0 &&
        ctx_.messages().MsgBox("List has changed. SAVE Changes?", mb::YesNo,
                               FromQString(Combo1[side]->itemText(shown_[side]))) == mb::Yes)
        SaveSL(file_[side], side);

    // Any save above used the old file_[side]. From here file_, shown_, WorkFile and CopySource
    // describe the new choice, and ShowList below reads WorkFile.
    auto& lists = ctx_.data.Lists;
    file_[side] = ChartListFileName(index);
    shown_[side] = index;
    lists.WorkFile = file_[side];
    lists.CopySource = FromQString(Combo1[side]->itemText(index));
    changed_[side] = false;
    // Only the left side can hold list Z, so only a left choice changes visibility. Buttons 1 and
    // 3 are "move left" and "copy left", the two that write into the left box.
    if (side == kLeft) {
        // List Z takes no codes.
        const bool scanList = index == kScanListIndex;
        Command1[1]->setVisible(!scanList);
        Command1[3]->setVisible(!scanList);
    }
    ShowList();
}

void SubList2::ShowList() {
    CodeListBox* box = List1[side_];
    // The box is emptied before the checks, so a blank or unreadable file leaves this side empty.
    box->clear();
    const std::string& file = ctx_.data.Lists.WorkFile;
    if (Trim(file).empty()) return;
    const auto codes = LoadChartListCodes(ctx_, file);
    if (!codes) {
        // A list that cannot be read is not opened: with no file this side
        // saves nothing over it.
        file_[side_].clear();
        ctx_.data.Lists.WorkFile.clear();
        return;
    }
    box->SetCodes(*codes);
}

void SubList2::Command1_Click(int index) {
    // Both selectors must show a list (index 0 or more) before anything moves.
    if (Combo1[kLeft]->currentIndex() < 0 || Combo1[kRight]->currentIndex() < 0) {
        ctx_.messages().MsgBox("Both lists must be displayed", mb::OKOnly, std::string(kCaption));
        return;
    }
    const bool move = index < 2;
    // Even indices take from the left and odd ones from the right; for example, index 3 copies
    // from right to left without removing anything.
    const int from = index % 2 == 0 ? kLeft : kRight;
    const int to = 1 - from;
    CodeListBox* source = List1[from];
    CodeListBox* dest = List1[to];

    const std::vector<int> selected = source->SelectedRows();
    const std::set<int> chosen(selected.begin(), selected.end());
    std::set<std::string> held;  // the destination's codes, trimmed and in upper case
    // held makes the duplicate test ignore case and surrounding blanks, and each added code joins
    // it, so a code selected twice is added once. An empty code skips the test and is always
    // added.
    for (const std::string& c : dest->Codes()) held.insert(UCase(Trim(c)));
    const int count = source->count();
    for (int r = 0; r < count; ++r) {
        if (chosen.count(r)) {
            const std::string code = Trim(source->Code(r));
            const std::string key = UCase(code);
            if (code.empty() || !held.count(key)) {
                dest->AddSorted(code);
                held.insert(key);
            }
        }
        changed_[to] = true;
    }
    if (move) {
        // A move removes every selected row from the source, including those the destination
        // already held. It walks from the back so earlier indices, when ascending, stay valid.
        for (auto r = selected.rbegin(); r != selected.rend(); ++r) {
            delete source->takeItem(*r);
            changed_[from] = true;
        }
    }
}

void SubList2::List1_Click(int side) {
    List1[1 - side]->clearSelection();
}

void SubList2::slmnuDel_Click() {
    CodeListBox* box = List1[side_];
    const int row = box->currentRow();
    // Nothing happens when the box has no current row.
    if (row < 0 || !box->currentItem()) return;
    // The prompt names the code to be removed; for example, "Delete ABC".
    if (ctx_.messages().MsgBox("Delete " + Trim(box->Code(row)), mb::YesNo,
                               ctx_.data.Lists.CopySource) != mb::Yes)
        return;
    delete box->takeItem(row);
    changed_[side_] = true;
}

void SubList2::SlmnuDAI_Click() {
    if (ctx_.messages().MsgBox("Delete all items from " + SelectorTitle(side_) + "  ?", mb::YesNo,
                               ctx_.data.Lists.CopySource) != mb::Yes)
        return;
    List1[side_]->clear();
    changed_[side_] = true;
}

void SubList2::SaveSL(const std::string& file, int side) {
    // A blank file name writes nothing and leaves changed_ set.
    if (Trim(file).empty()) return;
    SaveChartListCodes(ctx_, file, List1[side]->Codes());
    changed_[side] = false;
}

void SubList2::AskToSaveBoth() {
    for (int side = 0; side < 2; ++side) {
        if (!changed_[side]) continue;
        // Each save runs under RunGuarded, so a failure on the left side is reported and the right
        // side is still offered.
        if (ctx_.messages().MsgBox(SelectorTitle(side) + " has changed. SAVE Changes?", mb::YesNo,
                                   std::string("Chart Lists")) == mb::Yes)
            RunGuarded(ctx_, kCaption, [&] { SaveSL(file_[side], side); });
        else
            changed_[side] = false;
    }
}

void SubList2::Command2_Click(int index) {
    // Index 0 offers both saves before CheckSubLists, so edits still in the boxes can be written
    // first. Index 3 closes, which goes through closeEvent and Unload. Other indices do nothing.
    if (index == 0) {
        AskToSaveBoth();
        CheckSubLists(ctx_);
    } else if (index == 3) {
        close();
    }
}

void SubList2::Unload() {
    // The flag limits the prompts and resets to the first of any repeated close events.
    if (unloaded_) return;
    unloaded_ = true;
    AskToSaveBoth();
    ctx_.shell.ActiveFormName.clear();
    ctx_.busy().SetBusy(false);
    ctx_.shell.HelpContext = "99";
}

void SubList2::closeEvent(QCloseEvent* e) {
    Unload();
    // Always accepted: declining or failing a save never keeps the window open.
    e->accept();
}

}  // namespace vorn
