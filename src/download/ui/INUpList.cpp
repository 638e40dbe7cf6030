/*
 * Edits the update list, a three-column grid of stock code, category and name. Three radio options
 * choose whether all stocks, only the listed ones, or all stocks but warrants are updated.
 * Form_Load places the window, reads the master list and its index, fills the grid from the saved
 * list file and the right-hand list with checkable master codes, then applies the option taken
 * from the shell settings. Codes reach the grid either by typing in column 1, where the master
 * lookup fills category and name, or by ticking codes and pressing the add button. ListChanged
 * marks unsaved edits and is checked on close; Loading keeps notices and change marks quiet while
 * loading.
 */
#include "download/ui/INUpList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ListReport.h"
#include "common/PrintMargins.h"
#include "common/ui/GridFont.h"
#include "common/ui/QtWindowPlacement.h"
#include "common/ui/WindowMenus.h"
#include "download/UpdateList.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Download Update List";
const char* const kTitle = "Update List";
const char* const kHelpTopic = "327";

}  // namespace

// printCommand gets "Update List.pdf" as its default file name.
INUpList::INUpList(Context& ctx, QWidget* parent)
    : QWidget(parent), printCommand(ctx, this, QStringLiteral("Update List.pdf")), ctx_(ctx) {
    setObjectName(QStringLiteral("INUpList"));
    setWindowTitle(QString::fromLatin1(kCaption));

    // The Close item calls close(), so it passes through closeEvent's save prompt like any other
    // close.
    MenuBar = MakeMenuBar(
        ctx_, *this, kTitle,
        {{.caption = "&File",
          .menu = &ulFile,
          .items = {{"&Save List", {}, [this] { SaveUpdateList(); }, &ulSave},
                    {"&Print List", {}, [this] { UlPrint_Click(); }, &UlPrint},
                    {},
                    {"&Close", {}, [this] { close(); }, &ulClose}}},
         {.caption = "&Edit",
          .menu = &ulEdit,
          .items = {
              {"&Add Row/s", Qt::CTRL | Qt::Key_A, [this] { ulAdd_Click(); }, &ulAdd},
              {"&Delete Row/s", Qt::SHIFT | Qt::Key_Delete, [this] { ulDel_Click(); }, &ulDel}}}});

    // The download options in their box.
    auto* optionsBox = new QFrame(this);
    optionsBox->setObjectName(QStringLiteral("Shape1"));
    optionsBox->setFrameShape(QFrame::Box);
    auto* label3 = new QLabel(QStringLiteral("DOWNLOAD OPTIONS"), this);
    QFont bold = label3->font();
    bold.setBold(true);
    label3->setFont(bold);
    const char* captions[] = {"Update ALL STOCKS", "Update ONLY the stocks listed below",
                              "Update ALL stocks but exclude WARRANTS"};
    auto* options = new QGridLayout(optionsBox);
    options->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), optionsBox);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
            // The radio index and the UpdateOption value are the same number here and in
            // ChooseOption, which checks Option1[option].
            RunGuarded(ctx_, kTitle, [&] { ChooseOption(static_cast<UpdateOption>(i)); });
        });
    }
    Option1[0]->setChecked(true);
    // One under another, so that the window fits the smallest child area.
    options->addWidget(Option1[0], 0, 0);
    // On screen the "exclude WARRANTS" option sits above "ONLY the stocks listed", so display
    // order differs from index order.
    options->addWidget(Option1[2], 1, 0);
    options->addWidget(Option1[1], 2, 0);

    SS1 = new Grid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetCols(3);
    SS1->SetRows(1);
    const char* headings[] = {"ASX Code", "CAT.", "Name"};
    // Column widths are in twips and apply to grid columns 1 to 3; row 0 is the heading row.
    const double widths[] = {1280, 512, 2816};
    for (int c = 1; c <= 3; ++c) {
        SS1->SetText(0, c, headings[c - 1]);
        SS1->SetColWidthTwips(c, widths[c - 1]);
    }
    // ok starts true, so the edit is kept unless SS1_EndEdit returns false.
    SS1->onEndEdit = [this](int row, int col, const std::string& text) {
        bool ok = true;
        RunGuarded(ctx_, kTitle, [&] { ok = SS1_EndEdit(row, col, text); });
        return ok;
    };
    connect(SS1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        // Header sections are 0-based, and the +1 turns them into the grid's 1-based columns.
        RunGuarded(ctx_, kTitle, [&] { SS1_HeadingClick(logical + 1); });
    });
    // The filter lets eventFilter start editing on Enter in columns 2 and 3.
    SS1->installEventFilter(this);
    SS1->setMinimumWidth(TwipsToPixelsX(5000));

    // The letters, the selected code's name, the codes and the add button.
    auto* letters = new QGridLayout;
    letters->setSpacing(1);
    for (int k = 0; k < 26; ++k) {
        Label1[k] = new QToolButton(this);
        Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
        Label1[k]->setText(QString(QChar('A' + k)));
        Label1[k]->setAutoRaise(true);
        Label1[k]->setFocusPolicy(Qt::NoFocus);
        Label1[k]->setFixedSize(TwipsToPixelsX(225), TwipsToPixelsY(225));
        connect(Label1[k], &QToolButton::clicked, this,
                [this, k] { RunGuarded(ctx_, kTitle, [&] { Label1_Click(k); }); });
        // The 26 letter buttons sit in two rows of 13: A to M on row 0, N to Z on row 1. For
        // example, k = 14 ('O') goes to row 1, column 1.
        letters->addWidget(Label1[k], k / 13, k % 13);
    }
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumWidth(TwipsToPixelsX(2940));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(TwipsToPixelsX(2850));
    List1->setFlow(QListView::TopToBottom);
    List1->setWrapping(false);
    // currentRowChanged is used rather than a click, so moving with the keyboard also updates the
    // name label.
    connect(List1, &QListWidget::currentRowChanged, this,
            [this] { RunGuarded(ctx_, kTitle, [&] { List1_Click(); }); });
    Command1 = new QPushButton(QStringLiteral("Add checked items to list"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kTitle, [this] { Command1_Click(); }));
    auto* label4 = new QLabel(QStringLiteral("Cols"), this);
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFixedWidth(TwipsToPixelsX(450));
    connect(Text1, &QLineEdit::textChanged, this,
            [this] { RunGuarded(ctx_, kTitle, [&] { Text1_Change(); }); });

    auto* left = new QVBoxLayout;
    left->addWidget(label3);
    left->addWidget(optionsBox);
    left->addWidget(SS1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command1);
    bottom->addSpacing(TwipsToPixelsX(200));
    bottom->addWidget(label4);
    bottom->addWidget(Text1);
    bottom->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(letters);
    right->addWidget(Label2);
    right->addWidget(List1, 1);
    right->addLayout(bottom);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addLayout(right, 2);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(MenuBar);
    outer->addLayout(body);
}

INUpList::~INUpList() = default;

std::optional<MasterName> INUpList::Lookup(std::string code, int start) const {
    // Gives nullopt with no master list or a start record of 0. A lookup that leaves the record
    // Untouched gives an empty MasterName instead, so callers still write blank category and name
    // cells.
    if (!master_ || start == 0) return std::nullopt;
    MasterName m;
    if (LookupMasterName(*master_, code, m, start) == LookupResult::Untouched) return MasterName{};
    return m;
}

void INUpList::Form_Load() {
    Loading = true;
    ctx_.shell.HelpContext = kHelpTopic;
    ctx_.shell.ActiveFormName = "INUPList";
    // At the child area's top left, as tall as the area and no wider than it.
    if (parentWidget()) {
        // The outer frame's preferred width, in twips, is capped by the child area width; when the
        // area width is not positive, 0 is passed.
        const double width = PixelsToTwipsX(OuterFrame(*this).sizeHint().width());
        const double area = ctx_.shell.ChildAreaWidth;
        PlaceInChildArea(*this, ctx_.shell.ChildAreaHeight, area > 0 ? std::min(width, area) : 0);
    }
    const auto& cs = ctx_.chartsettings;
    SS1->SetGridFont(GridFontOf(QApplication::font(), cs.CFont, cs.CFontSize));
    QPalette pal = SS1->palette();
    pal.setColor(QPalette::Text, QColor(0, 0, 128));
    SS1->setPalette(pal);

    master_ = ReadMasterList(ctx_);
    index_ = ReadMasterIndex(ctx_);
    ShowUpdateList();
    ShowFullCodesList();
    // Selecting row 0 fires currentRowChanged, so List1_Click shows that code's name.
    if (List1->count() > 1) List1->setCurrentRow(0);

    // The grid is enabled or disabled first. ChooseOption runs only when the wanted option differs
    // from option_, and with Loading set its Option1_Click shows no notice; AskToClear can still
    // ask.
    const UpdateOption want = OptionOfSettings(ctx_.shell.UpdateAll, ctx_.shell.NoWarrants);
    SetGridEnabled(want == UpdateOption::Listed);
    if (want != option_) ChooseOption(want);
    // Cleared after the load steps, since AskToClear may have set it while the window was filling.
    ListChanged = false;
    SS1->SetActiveCell(1, 1);
    Loading = false;
    ctx_.busy().SetBusy(false);
}

void INUpList::ShowUpdateList() {
    const std::string path = UpdateListPath(ctx_.shell.System);
    // With no saved file, the grid keeps the single blank row the constructor made.
    if (!ctx_.fs().FileExists(path)) return;
    const std::vector<UpdateListLine> lines = ReadUpdateList(ctx_.fs(), path);
    // An empty file still leaves one row to type into.
    SS1->SetRows(static_cast<int>(std::max<std::size_t>(lines.size(), 1)));
    int r = 1;
    for (const UpdateListLine& l : lines) {
        SS1->SetText(r, 1, UCase(l.Code));
        SS1->SetText(r, 2, LoadedCategory(l.Category));
        SS1->SetText(r, 3, l.Name);
        ++r;
    }
    AlignRows();
}

void INUpList::ShowFullCodesList() {
    // Busy is cleared here only on the missing-master path; otherwise Form_Load clears it at its
    // end.
    ctx_.busy().SetBusy(true);
    List1->clear();
    codes_ = MasterCodes{};
    // codes_ was reset above, so when the master list is missing List1_Click ignores the message
    // lines shown in its place.
    if (!master_ || master_->Count() < 2) {
        List1->addItems({QStringLiteral("VORN Master list is missing"),
                         QStringLiteral("Download from the VORN web page"),
                         QStringLiteral("or ring VORN ")});
        ctx_.busy().SetBusy(false);
        return;
    }
    codes_ = MasterCodesOf(*master_);
    // Signals from the list stay blocked while the checkable items are added, until the function
    // returns.
    const QSignalBlocker block(List1);
    for (const std::string& code : codes_.codes) {
        auto* item = new QListWidgetItem(ToQString(code), List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void INUpList::AlignRows() {
    // The grid's row r and column c map to table item (r-1, c-1), with the headings in the header.
    // Cells that were never filled have no item and are skipped.
    for (int r = 1; r <= SS1->Rows(); ++r)
        for (int c = 1; c <= 3; ++c)
            if (QTableWidgetItem* it = SS1->item(r - 1, c - 1))
                it->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::vector<UpdateListRow> INUpList::Rows() const {
    std::vector<UpdateListRow> rows;
    for (int r = 1; r <= SS1->Rows(); ++r)
        rows.push_back({SS1->Text(r, 1), SS1->Text(r, 2), SS1->Text(r, 3)});
    return rows;
}

void INUpList::SaveUpdateList() {
    const UpdateListSave saved = SaveUpdateListFile(ctx_, Rows());
    if (saved == UpdateListSave::Written) {
        ListChanged = false;
        ctx_.notice().Show("Saved", INotice::Mode::Modal);
    } else if (saved == UpdateListSave::NoCodes && !ctx_.shell.UpdateAll) {
        ctx_.messages().MsgBox(kNoStocksListedMessage, mb::OKOnly, std::string(kTitle));
        ChooseOption(UpdateOption::All);
    }
    // The option is written on every save, after any switch made above.
    WriteUpdateOption(ctx_, option_);
}

UpdateOption INUpList::ChosenOption() const {
    return option_;
}

void INUpList::ChooseOption(UpdateOption option) {
    option_ = option;
    {
        // The radio is checked with its signals blocked, and Option1_Click is then called
        // directly, so the option is applied exactly once.
        const QSignalBlocker block(Option1[static_cast<int>(option)]);
        Option1[static_cast<int>(option)]->setChecked(true);
    }
    Option1_Click();
}

void INUpList::Option1_Click() {
    ApplyUpdateOption(ctx_, option_);
    const bool listed = option_ == UpdateOption::Listed;
    SetGridEnabled(listed);
    if (!listed)
        AskToClear();
    else if (!Loading)
        ctx_.messages().MsgBox(OnlyListedNotice(), mb::OKOnly);
    if (!Loading) ListChanged = true;
}

void INUpList::SetGridEnabled(bool enabled) {
    SS1->setEnabled(enabled);
    QPalette pal = SS1->palette();
    // The base colour is set in all three palette groups, because a disabled grid draws with the
    // Disabled group; it is white when enabled and grey (192) when disabled.
    const QColor back = enabled ? QColor(255, 255, 255) : QColor(192, 192, 192);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, back);
    SS1->setPalette(pal);
}

void INUpList::AskToClear() {
    // Nothing is asked when the list holds no stocks.
    if (!ListHoldsStocks(Rows())) return;
    if (ctx_.messages().MsgBox("Do you want to remove all items from the list?", mb::YesNo,
                               std::string(kTitle)) != mb::Yes)
        return;
    // Clears the cells, then shrinks the grid to one blank row.
    SS1->ClearRange(1, 1, SS1->Rows(), 3);
    SS1->SetRows(1);
    ListChanged = true;
}

bool INUpList::SS1_EndEdit(int row, int col, const std::string& text) {
    const std::string t = Trim(text);
    // A blank entry is accepted and does not mark the list changed.
    if (t.empty()) return true;
    ListChanged = true;
    const int r = row;
    if (col == 1) {
        const std::string code = UCase(t);
        if (code.find(',') != std::string::npos) {
            ctx_.messages().MsgBox("Commas cannot be used", mb::OKOnly);
            return false;
        }
        // The code is stored trimmed and upper-cased, so typing " bhp " keeps "BHP".
        SS1->SetEditResult(code);
        // The index gives the start record for the code. A found or Untouched lookup fills
        // category and name, the second case with blanks.
        if (auto m = Lookup(code, StartRecordOf(index_, code))) {
            SS1->SetText(r, 2, CategoryCell(m->category));
            SS1->SetText(r, 3, m->name);
        }
        return true;
    }
    if (col == 2) {
        // Category entries that CategoryAccepted refuses are rejected, with the 0 to 99 message.
        if (CategoryAccepted(t)) return true;
        ctx_.messages().MsgBox("Category must be in the range 0 to 99", mb::OKOnly,
                               std::string("Category"));
        return false;
    }
    // Commas are refused in columns 1 and 3; other columns accept any text.
    if (col == 3 && t.find(',') != std::string::npos) {
        ctx_.messages().MsgBox("Commas cannot be used", mb::OKOnly);
        return false;
    }
    return true;
}

void INUpList::SS1_HeadingClick(int col) {
    switch (col) {
        case 1:
            SS1->Sort(1);
            break;
        case 2:
            // Sorts by code first, then by category compared as numbers.
            SS1->Sort(1);
            SS1->Sort(2, true, Grid::SortAs::Number);
            break;
        case 3:
            SS1->Sort(3);
            break;
        default:
            break;
    }
    ListChanged = true;
    // A Down then an Up key press is sent to the grid, which moves the current cell one row and
    // back.
    for (int key : {Qt::Key_Down, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(SS1, &press);
    }
}

void INUpList::Command1_Click() {
    // With fewer than two list entries there is nothing to add.
    if (List1->count() < 2) return;
    ctx_.busy().SetBusy(true);
    bool added = false;
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* item = List1->item(i);
        if (item->checkState() != Qt::Checked) continue;
        const std::string code = Trim(FromQString(item->text()));
        // Once the grid has more than one row, each ticked code is compared, trimmed and
        // upper-cased, with column 1 of every row, and a match is skipped.
        if (SS1->Rows() > 1) {
            bool listed = false;
            for (int r = 1; r <= SS1->Rows() && !listed; ++r)
                listed = UCase(Trim(SS1->Text(r, 1))) == UCase(code);
            if (listed) continue;
        }
        const std::optional<MasterName> m = Lookup(code, ChosenStartRecord(codes_, code));
        // Each new code is appended as a new last row, with its category and name from the master
        // lookup or left blank.
        const int r = SS1->Rows() + 1;
        SS1->SetRows(r);
        SS1->SetText(r, 1, code);
        SS1->SetText(r, 2, m ? CategoryCell(m->category) : std::string());
        SS1->SetText(r, 3, m ? m->name : std::string());
        added = true;
    }
    // ListChanged is set only when at least one row was appended.
    if (added) ListChanged = true;
    AlignRows();
    SS1->SetActiveCell(1, 1);
    SS1->viewport()->update();
    ctx_.busy().SetBusy(false);
}

void INUpList::List1_Click() {
    QListWidgetItem* item = List1->currentItem();
    if (!item || codes_.codes.empty()) return;
    const std::string code = Trim(FromQString(item->text()));
    const std::optional<MasterName> m = Lookup(code, ChosenStartRecord(codes_, code));
    Label2->setText(m ? ToQString(m->name) : QString());
}

void INUpList::Label1_Click(int letter) {
    // Letter jumps need at least 10 list entries. LetterStart gives the first list row for that
    // letter, which is scrolled to the top.
    if (List1->count() < 10 || letter < 0 || letter >= 26) return;
    const int pos = codes_.LetterStart[static_cast<std::size_t>(letter)];
    List1->setCurrentRow(pos);
    List1->scrollToItem(List1->item(pos), QAbstractItemView::PositionAtTop);
}

void INUpList::Text1_Change() {
    // Text that ListColumnsOf cannot read leaves the layout as it is; 1 or less turns off
    // wrapping.
    const std::optional<int> cols = ListColumnsOf(FromQString(Text1->text()));
    if (!cols) return;
    if (*cols <= 1) {
        List1->setWrapping(false);
        List1->setGridSize(QSize());
        return;
    }
    // Each column gets an equal share of the viewport less 4 pixels, at least 1. For example, a
    // 404-pixel viewport with 4 columns gives 100 pixels each, filled top to bottom and then
    // across.
    const int width = std::max(1, (List1->viewport()->width() - 4) / *cols);
    List1->setFlow(QListView::TopToBottom);
    List1->setWrapping(true);
    List1->setGridSize(QSize(width, List1->fontMetrics().height() + 4));
}

void INUpList::ulAdd_Click() {
    const std::string answer = ctx_.messages().InputBox("Enter number of rows to add (1 - 200)",
                                                        "Add Blank Row/s to list", "1");
    // An answer that RowsToAdd refuses, or a cancelled prompt, adds nothing.
    const std::optional<int> n = RowsToAdd(answer);
    if (!n) return;
    SS1->SetRows(SS1->Rows() + *n);
    ListChanged = true;
}

void INUpList::ulDel_Click() {
    const Grid::Range sel = SS1->Selection();
    // Only listed rows: the heading row and rows past the last are not deleted.
    const int first = std::max(sel.top, 1);
    const int last = std::min(sel.bottom, SS1->Rows());
    // A selection of only the heading row deletes nothing.
    if (sel.top == 0 && sel.bottom == 0) return;
    if (first > last) return;
    if (ctx_.messages().MsgBox(UpdateListDeleteQuestion(first, last), mb::OKCancel,
                               std::string("Delete Rows")) != mb::OK)
        return;
    SS1->DeleteRows(first, last);
    // Deleting every row leaves one blank row in their place.
    if (SS1->Rows() < 1) {
        SS1->SetRows(1);
        SS1->ClearRange(1, 1, 1, 3);
    }
    ListChanged = true;
    // The cursor goes to column 2 of the row that followed the deleted block, or of the last row.
    // For example, deleting rows 4 and 5 of 6 leaves 4 rows, and the cursor goes to (4, 2).
    if (first > 1 && first - 1 <= SS1->Rows()) SS1->SetActiveCell(std::min(first, SS1->Rows()), 2);
}

void INUpList::UlPrint_Click() {
    // One copy of the grid is printed under the window caption. The document is abandoned if it
    // fails, and finished after the grid has printed.
    printCommand.Run([this](IPrintSetupHost&, const PrinterForCopy& printers) {
        GridPrint print;
        print.caption = kCaption;
        print.copies = CopyCount::One;
        print.printCopy = [this](IPrinter& printer) {
            PrintDocument document(printer, FailedDocument::Abandoned);
            SS1->Print(printer, false, GridMargins{}, kCaption);
            document.Finish();
        };
        PrintGridSelection(ctx_, print, printers);
    });
}

bool INUpList::eventFilter(QObject* watched, QEvent* e) {
    if (watched == SS1 && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Enter on a category or name cell that is not being edited starts editing and consumes
        // the key; other keys and columns go to the grid as usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !SS1->IsEditing() &&
            (SS1->ActiveCol() == 2 || SS1->ActiveCol() == 3) && SS1->isEnabled()) {
            SS1->StartEdit();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void INUpList::closeEvent(QCloseEvent* e) {
    // Answering Yes saves and answering No drops the changes; in either case the close goes ahead
    // and busy is cleared.
    RunGuarded(ctx_, kTitle, [this] {
        if (!ListChanged) return;
        if (ctx_.messages().MsgBox("File has changed. SAVE Changes?", mb::YesNo,
                                   std::string(kTitle)) == mb::Yes)
            SaveUpdateList();
        else
            ListChanged = false;
    });
    ctx_.busy().SetBusy(false);
    e->accept();
}

}  // namespace vorn
