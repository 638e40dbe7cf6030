/*
 * Edits one user chart list at a time: the left box (List1) holds the open list's codes, and the
 * right box (List2) holds every name file code in columns. The constructor builds the window and
 * wires each control through Guarded or RunGuarded under the caption. It then loads the titles,
 * the name file codes, the stored column count and the list opened last. Combo1_Click, ShowList
 * and SaveSubList share ctx_.data.Lists: WorkFile names the file being edited, CopySource its
 * title, and Editor the window the code selection adds to. changed_ records unsaved edits, so a
 * list switch or a close offers to save.
 */
#include "datafiles/ui/SubList.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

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
// Column count of List2 when no readable stored count exists.
constexpr int kDesignColumns = 5;
constexpr const char* kCaption = "Chart Lists";
}  // namespace

SubList::SubList(Context& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("SubList"));
    setWindowTitle(QString::fromLatin1(kCaption));

    auto* listLabel = new QLabel(QStringLiteral("Chart List"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral("Select a chart list"));
    List1 = new CodeListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("Current Chart List"));
    List2 = new CodeListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setToolTip(QStringLiteral("Current name file codes"));
    // Single selection means Command4 adds exactly the current code.
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    Command4 = new QPushButton(QStringLiteral("< Add"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command1 = new QPushButton(QStringLiteral("Del"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* codeLabel = new QLabel(QStringLiteral("Code"), this);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setToolTip(QStringLiteral("Type a code and press ENTER"));
    auto* columnsLabel = new QLabel(QStringLiteral("Columns"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("Change number of columns of codes list"));
    auto* help = new QLabel(QStringLiteral("To add codes to sub-list click code required then "
                                           "click Add  or double click the code"),
                            this);
    help->setWordWrap(true);

    slmnuEO = new QMenu(QStringLiteral("Edit Options"), this);
    slmnuEO->setObjectName(QStringLiteral("slmnuEO"));
    slmnuDel = slmnuEO->addAction(QStringLiteral("&Delete Selected Item/s"));
    slmnuDel->setObjectName(QStringLiteral("slmnuDel"));
    SlmnuDAI = slmnuEO->addAction(QStringLiteral("&Delete All Items"));
    SlmnuDAI->setObjectName(QStringLiteral("SlmnuDAI"));
    // The default shows the menu at the point and waits until it closes.
    popUp = [](QMenu& menu, const QPoint& at) { menu.exec(at); };

    List1->setFixedWidth(TwipsToPixelsX(1700));
    Combo1->setFixedWidth(TwipsToPixelsX(1700));
    for (QWidget* w : std::initializer_list<QWidget*>{Command4, Command1, Text2, Text1})
        w->setFixedWidth(TwipsToPixelsX(1100));
    List2->SetColumns(kDesignColumns);

    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(Combo1);
    left->addWidget(List1, 1);
    auto* middle = new QVBoxLayout;
    middle->addSpacing(TwipsToPixelsY(600));
    middle->addWidget(Command4);
    middle->addWidget(Command1);
    middle->addSpacing(TwipsToPixelsY(300));
    middle->addWidget(codeLabel);
    middle->addWidget(Text2);
    middle->addWidget(columnsLabel);
    middle->addWidget(Text1);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(help);
    right->addWidget(List2, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(middle);
    layout->addLayout(right, 1);

    // Tab goes down the columns from the left.
    QWidget* order[] = {Combo1, List1, Command4, Command1, Text2, Text1, List2};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    auto guarded = [this](void (SubList::*fn)()) {
        return Guarded(ctx_, kCaption, [this, fn] { (this->*fn)(); });
    };
    // activated passes the chosen index on, so the handler is wrapped per call with RunGuarded.
    connect(Combo1, &QComboBox::activated, this,
            [this](int index) { RunGuarded(ctx_, kCaption, [&] { Combo1_Click(index); }); });
    connect(Command4, &QPushButton::clicked, this, guarded(&SubList::Command4_Click));
    // A double click on a name file code adds it just as the Add button does.
    connect(List2, &QListWidget::itemDoubleClicked, this, guarded(&SubList::Command4_Click));
    connect(Command1, &QPushButton::clicked, this, guarded(&SubList::Command1_Click));
    connect(Text2, &QLineEdit::returnPressed, this, guarded(&SubList::Text2_Enter));
    // Fires on every edit, including the setText during the load; Text1_Change ignores text that
    // is not a usable count.
    connect(Text1, &QLineEdit::textChanged, this, guarded(&SubList::Text1_Change));
    connect(slmnuDel, &QAction::triggered, this, guarded(&SubList::slmnuDel_Click));
    connect(SlmnuDAI, &QAction::triggered, this, guarded(&SubList::SlmnuDAI_Click));
    // The main menu's F4 ("&Data File") is greyed with its menu while the
    // editor is open: in the editor the key shows the code selection.
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    f4->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f4, &QShortcut::activated, this, Guarded(ctx_, kCaption, [this] {
                // The callback may be unset, and F4 then does nothing.
                if (showCodeSelection) showCodeSelection();
            }));
    connect(List1, &CodeListBox::rightReleased, this,
            [this](const QPoint& at) { RunGuarded(ctx_, kCaption, [&] { popUp(*slmnuEO, at); }); });

    // The load.
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    ComboList();
    StockList();
    // A readable stored count overrides the default of 5; for example, a stored "7" gives seven
    // columns.
    int columns = kDesignColumns;
    if (const auto stored = StoredCodeColumns(StoredCodeColumnsText(ctx_))) columns = *stored;
    List2->SetColumns(columns);
    Text1->setText(QString::number(columns));  // writes "Columns" through its change
    Combo1->setCurrentIndex(LastChartList(ctx_, Combo1->count()));
    // setCurrentIndex does not emit activated, so the chosen list is opened by calling the handler
    // directly.
    Combo1_Click(Combo1->currentIndex());
    changed_ = false;
}

SubList::~SubList() {
    // The registration is cleared only when it still points here, so an editor registered since is
    // left in place.
    if (ctx_.data.Lists.Editor == this) ctx_.data.Lists.Editor = nullptr;
}

void SubList::Fit() {
    PlaceInChildArea(*this, ctx_.shell.ChildAreaHeight, ctx_.shell.ChildAreaWidth);
}

void SubList::ComboList() {
    Combo1->clear();
    // Combo entry i is user list i; Combo1_Click relies on this to map the index to
    // ChartListFileName(index).
    for (int i = 0; i < kUserListCount; ++i) Combo1->addItem(ToQString(ChartListTitle(ctx_, i)));
}

void SubList::StockList() {
    List2->SetCodes(NameFileCodes(ctx_));
}

void SubList::Combo1_Click(int index) {
    // Rejects -1 from an empty combo and any index past the user lists.
    if (index < 0 || index >= kUserListCount) return;
    auto& lists = ctx_.data.Lists;
    // The offer to save must come before WorkFile and CopySource are replaced below. SaveSubList
    // writes to WorkFile, and the prompt names the list being left through CopySource.
    if (changed_ && ctx_.messages().MsgBox("List has changed. SAVE Changes?", mb::YesNo,
                                           lists.CopySource) == mb::Yes)
        SaveSubList();
    const std::string title = FromQString(Combo1->itemText(index));
    ctx_.shell.CallerCode = Caller::SubListOpen;
    // Once registered as Editor, this window is the one the code selection's AddCode calls reach.
    lists.Editor = this;
    setWindowTitle(ToQString(title));
    lists.WorkFile = ChartListFileName(index);
    lists.CopySource = title;
    // Remembered so the next opening starts on this list.
    SaveLastChartList(ctx_, index);
    ShowList();
}

void SubList::ShowList() {
    auto codes = LoadChartListCodes(ctx_, ctx_.data.Lists.WorkFile);
    if (!codes) {
        // A list that cannot be read is not opened: with no work file no
        // save can replace it.
        ctx_.data.Lists.WorkFile.clear();
        codes.emplace();
    }
    List1->SetCodes(*codes);
    changed_ = false;
}

void SubList::SaveSubList() {
    ctx_.shell.CallerCode = Caller::None;
    SaveChartListCodes(ctx_, ctx_.data.Lists.WorkFile, List1->Codes());
    changed_ = false;
}

void SubList::AddCode(const std::string& code) {
    // The duplicate check ignores case, so "abc" is not added beside "ABC". Either way, the
    // matching row becomes current if Find locates it.
    if (!HoldsCodeNoCase(List1->Codes(), code)) {
        List1->AddSorted(code);
        changed_ = true;
    }
    const int row = List1->Find(code);
    if (row >= 0) List1->SetCurrentRow(row);
}

void SubList::Command4_Click() {
    // Nothing happens with an empty name file list or no current code.
    if (List2->count() == 0 || !List2->currentItem()) return;
    // The code as the name file holds it, which is what a save looks up.
    AddCode(Trim(List2->Code(List2->currentRow())));
}

void SubList::Command1_Click() {
    // The menu opens at the button's bottom-left corner in screen coordinates, just under "Del".
    popUp(*slmnuEO, Command1->mapToGlobal(QPoint(0, Command1->height())));
}

void SubList::Text2_Enter() {
    // Typed text is trimmed and upper-cased before the lookup; for example, " abc " is looked up
    // as "ABC".
    const std::string typed = UCase(Trim(FromQString(Text2->text())));
    const int row = List2->Find(typed);
    if (row < 0) {
        ctx_.messages().MsgBox("Code not found", mb::OKOnly, ctx_.data.Lists.CopySource);
        return;
    }
    List2->setCurrentRow(row);
    // Reuses the Add path on the row just selected. The entry is cleared only on success, so a
    // code that was not found stays for correction.
    Command4_Click();
    Text2->clear();
}

void SubList::Text1_Change() {
    const auto columns = TypedCodeColumns(FromQString(Text1->text()));
    // Text that TypedCodeColumns cannot turn into a count leaves the columns and the stored value
    // untouched, for example while the field is briefly empty during typing.
    if (!columns) return;
    List2->SetColumns(*columns);
    SaveCodeColumns(ctx_, *columns);
}

void SubList::slmnuDel_Click() {
    if (List1->count() == 0) return;
    const std::vector<int> rows = List1->SelectedRows();
    // Rows are taken from the back of the vector, so earlier indices stay valid when they come in
    // ascending order; for example, {1, 3} removes row 3 and then row 1. takeItem hands over the
    // item, which is deleted here.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) delete List1->takeItem(*r);
    changed_ = true;
}

void SubList::SlmnuDAI_Click() {
    if (ctx_.messages().MsgBox("Delete all items ?", mb::YesNo, ctx_.data.Lists.CopySource) !=
        mb::Yes)
        return;
    List1->clear();
    changed_ = true;
}

void SubList::Unload() {
    // closeEvent may arrive more than once, and the flag limits the prompt and the shared-state
    // reset to the first.
    if (unloaded_) return;
    unloaded_ = true;
    if (changed_) {
        if (ctx_.messages().MsgBox("List has changed. SAVE Changes?", mb::YesNo,
                                   std::string("Sub-List")) == mb::Yes) {
            // The save runs under RunGuarded, so a failing save is reported and the rest of the
            // unload still runs; DoEvents then lets pending events be handled.
            RunGuarded(ctx_, kCaption, [this] { SaveSubList(); });
            ctx_.host().DoEvents();
        } else {
            // Declining drops the edits, and nothing is written.
            changed_ = false;
        }
    }
    ctx_.shell.ActiveFormName.clear();
    ctx_.busy().SetBusy(false);
    // The list is closed: the code selection no longer adds to it.
    if (ctx_.data.Lists.Editor == this) ctx_.data.Lists.Editor = nullptr;
    // CallerCode is reset only while it still says this editor is open, so a code another window
    // set meanwhile is kept.
    if (ctx_.shell.CallerCode == Caller::SubListOpen) ctx_.shell.CallerCode = Caller::None;
    ctx_.shell.HelpContext = "99";
}

void SubList::closeEvent(QCloseEvent* e) {
    Unload();
    // The close is always accepted; no answer to the save prompt keeps the window open.
    e->accept();
}

}  // namespace vorn
