/*
 * A window over the adjustments (maintenance) list, shown in the grid SS1 with one row per
 * MaintenanceItem and kItemFields columns. The grid is the working copy. Row and Rows read its
 * text back into items, each change works on that vector, and Fill writes the vector back. Every
 * edit, sort, flag change or deletion sets listChanged_, which closeEvent uses to offer a save.
 * Form_Load must run first, because it sets file_; SaveAdjustments and DeleteAdjustedItems do
 * nothing without it. Under Whole Market service the data folder is switched for the window's
 * lifetime and switched back by RestoreDataFolder.
 */
#include "adjust/ui/AdjList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>

#include "adjust/AdjustPrint.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/MainWindow.h"
#include "common/MenuLocking.h"
#include "common/RowDeletion.h"
#include "common/ui/GridFont.h"
#include "common/ui/QtWindowPlacement.h"
#include "common/ui/WindowMenus.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/WMPaths.h"

namespace vorn {

namespace {

const char* const kCaption = "VORN Data Mainenance";
const char* const kProcessText = "Click MAKE ADJUSTMENTS (above) to process maintenance data";
// Every cell created by Fill, SetField and MarkRow gets this alignment, so new cells match the old
// ones.
constexpr Qt::Alignment kCellAlignment = Qt::AlignHCenter | Qt::AlignTop;
// Rows left in view above a row the run marks.
constexpr int kRowsAboveMarked = 15;

}  // namespace

AdjList::AdjList(Context& ctx, AdjListLinks links, QWidget* parent)
    : QWidget(parent),
      printCommand(ctx, this, QStringLiteral("Adjustments List.pdf")),
      ctx_(ctx),
      links_(std::move(links)) {
    setObjectName(QStringLiteral("AdjList"));
    setWindowTitle(QString::fromLatin1(kCaption));

    // Page Setup and Options run their links only when they are set; otherwise the items do
    // nothing.
    MenuBar = MakeMenuBar(
        ctx_, *this, kCaption,
        {{.caption = "&File",
          .menu = &alFile,
          .items = {{"&Save", {}, [this] { alSave_Click(); }, &alSave},
                    {},
                    {"Pa&ge Setup",
                     {},
                     [this] {
                         if (links_.pageSetup) links_.pageSetup();
                     },
                     &alPage},
                    {"&Print Adjustments List", {}, [this] { alPrint_Click(); }, &alPrint},
                    {},
                    {"&Close", {}, [this] { alExit_Click(); }, &alExit}}},
         {.caption = "&Edit",
          .menu = &alEdit,
          .items = {{"&Sort List", Qt::Key_F2, [this] { SortAdjust(); }, &alSort},
                    {},
                    {"Set all ADJ items to Y", {}, [this] { ChangeADJ("Y"); }, &alSetY},
                    {"Set all ADJ items to N", {}, [this] { ChangeADJ("N"); }, &alSetN},
                    {"Set all ADJ items to D", {}, [this] { ChangeADJ("D"); }, &alSetD},
                    {},
                    {"Remove ASX.OPT and OPT from list", {}, [this] { rmOPTS_Click(); }, &rmOPTS},
                    {"Remove ASX.WNT and WNT from list", {}, [this] { rmWNT_Click(); }, &rmWNT},
                    {},
                    {"&Delete Row/s", Qt::SHIFT | Qt::Key_Delete, [this] { alDelRow_Click(); },
                     &alDelRow},
                    {},
                    {"Options",
                     {},
                     [this] {
                         if (links_.showOptions) links_.showOptions();
                     },
                     &alopt}}},
         {"&Display", {}, [this] { alDisplay_Click(); }, &alDisplay},
         {"&MAKE ADJUSTMENTS", {}, [this] { muAdj_Click(); }, &muAdj},
         {"&Remove Items Marked D", {}, [this] { muRemAdj_Click(); }, &muRemAdj}});

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    // The label is never shorter than 240 twips, even when its text is empty.
    Label1->setFixedHeight(std::max(TwipsToPixelsY(240), Label1->sizeHint().height()));
    SS1 = new Grid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->setWordWrap(false);
    SS1->setTextElideMode(Qt::ElideNone);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(Label1);
    layout->addWidget(SS1, 1);
    resize(sizeHint());

    // `ok` starts false, so an edit is refused unless SS1_EndEdit runs to its end and accepts it.
    SS1->onEndEdit = [this](int row, int col, const std::string& text) {
        bool ok = false;
        Guard([&] { ok = SS1_EndEdit(row, col, text); });
        return ok;
    };
    SS1->installEventFilter(this);
    QHeaderView* heading = SS1->horizontalHeader();
    // The heading's sections are numbered from 0 and the handlers' columns from 1, with row 0
    // standing for the heading. Section 0 becomes column 1.
    connect(heading, &QHeaderView::sectionClicked, this,
            [this](int logical) { Guard([this, logical] { SS1_Click(0, logical + 1); }); });
    heading->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(heading, &QWidget::customContextMenuRequested, this, [this, heading](const QPoint& p) {
        const int logical = heading->logicalIndexAt(p);
        // A right click outside any section gives -1 and is ignored.
        if (logical >= 0) Guard([this, logical] { SS1_RClick(0, logical + 1); });
    });
}

QSize AdjList::sizeHint() const {
    return {TwipsToPixelsX(8760), TwipsToPixelsY(4920) + MenuBar->sizeHint().height()};
}

AdjList::~AdjList() {
    // The callback and filter are removed first, so the grid no longer calls into a window that is
    // being destroyed.
    SS1->onEndEdit = nullptr;
    SS1->removeEventFilter(this);
    // However the window goes, the data folder it switched comes back.
    RestoreDataFolder();
}

void AdjList::Guard(const std::function<void()>& run) {
    RunGuarded(ctx_, kCaption, run);
}

// ---- opening ----------------------------------------------------------------------

void AdjList::Form_Load() {
    auto& s = ctx_.shell;
    s.HelpContext = std::to_string(kHelpTopic);
    listChanged_ = false;
    listProcessed_ = false;
    // The busy state lasts until Form_Load returns, including the early return.
    BusyGuard busy(ctx_.busy());

    SS1->SetCols(kItemFields);
    SS1->SetRows(1);
    // Row 0 of the grid holds the headings, and data rows start at 1.
    for (int c = 1; c <= kItemFields; ++c) SS1->SetText(0, c, kAdjListHeadings[size_t(c - 1)]);
    SS1->SetZoom(s.Zoom);

    // At the child area's top-left corner and as large as the area: the
    // grid takes the room below the label.
    if (s.ChildAreaWidth > 0 && s.ChildAreaHeight > 0)
        PlaceInChildArea(*this, s.ChildAreaHeight, s.ChildAreaWidth);

    if (s.Service() == DataService::WholeMarket) {
        const WMPathsList wm = ReadWMPaths(ctx_);
        for (int i = 0; i < 6; ++i) marketFolders_[size_t(i)] = wm.lines[size_t(i < 5 ? i : 6)];
        for (const std::string& f : marketFolders_) {
            // Any blank folder stops the load before file_ is set. The list stays empty, loaded_
            // stays false and the data folder is not switched.
            if (!Trim(f).empty()) continue;
            ctx_.messages().MsgBox(
                "Separate destination directories for Whole Market data have not been defined. "
                "Select Paths option and define ALL data directories.",
                mb::OKOnly, std::string("W/M Paths"));
            return;
        }
        savedChtData_ = s.ChtData;
        if (UCase(Trim(wm.lines[0])) != UCase(Trim(s.ChtData))) {
            s.ChtData = wm.lines[0];
            if (s.MainWindow) s.MainWindow->SetCaption(MainCaption(s.ChtData));
        }
    }

    // The list path follows ChtData, which may be the switched folder by now.
    file_.emplace(AdjustListPath(s.ChtData));
    Fill(RowsToShow(file_->Load(ctx_.fs())));
    FormatAndFit();
    SS1->SetActiveCell(1, 2);
    SS1->SelectRange(1, 2, 1, 2);
    loaded_ = true;
    Label1->setText(QString::fromLatin1(kProcessText));
}

void AdjList::RestoreDataFolder() {
    auto& s = ctx_.shell;
    // The saved value is cleared before it is used, so the destructor's call after closeEvent's
    // one does nothing.
    if (!savedChtData_) return;
    const std::string saved = *savedChtData_;
    savedChtData_.reset();
    // The caption is touched only when the folder really changes back.
    if (UCase(Trim(saved)) == UCase(Trim(s.ChtData))) return;
    s.ChtData = saved;
    if (s.MainWindow) s.MainWindow->SetCaption(MainCaption(s.ChtData));
}

// ---- the grid's rows ----------------------------------------------------------------

int AdjList::RowCount() const {
    return SS1->Rows();
}

MaintenanceItem AdjList::Row(int row) const {
    MaintenanceItem item;
    // Rows and fields are both counted from 1, as the grid's text calls count them.
    for (int k = 1; k <= kItemFields; ++k) item.Field(k) = SS1->Text(row, k);
    return item;
}

void AdjList::SetField(int row, int field, const std::string& text) {
    SS1->SetText(row, field, text);
    // The grid's text calls count from 1, but QTableWidget's item() counts from 0.
    if (QTableWidgetItem* it = SS1->item(row - 1, field - 1)) it->setTextAlignment(kCellAlignment);
}

std::vector<MaintenanceItem> AdjList::Rows() const {
    std::vector<MaintenanceItem> rows;
    rows.reserve(size_t(SS1->Rows()));
    for (int r = 1; r <= SS1->Rows(); ++r) rows.push_back(Row(r));
    return rows;
}

void AdjList::Fill(const std::vector<MaintenanceItem>& rows) {
    // Repainting stays off while the cells are rebuilt, and the scope guard turns it back on at
    // any exit.
    SS1->setUpdatesEnabled(false);
    const auto on = qScopeGuard([this] { SS1->setUpdatesEnabled(true); });
    SS1->clearContents();
    // An empty list still leaves one blank row.
    SS1->SetRows(std::max<int>(1, static_cast<int>(rows.size())));
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kItemFields; ++c) {
            auto* it = new QTableWidgetItem(ToQString(rows[r].cells[size_t(c)]));
            it->setTextAlignment(kCellAlignment);
            SS1->setItem(static_cast<int>(r), c, it);
        }
}

void AdjList::FormatAndFit() {
    const auto& cs = ctx_.chartsettings;
    const QFont font =
        GridFontOf(QApplication::font(), cs.CFont, cs.CFontSize, FontSizeRule::Whole);
    SS1->SetGridFont(font);
    // Each column as wide as its widest text; a column without text keeps
    // the default width.
    const QFontMetrics fm(font);
    SS1->SetDefaultColWidthTwips(900);
    for (int c = 1; c <= kItemFields; ++c) {
        int widest = 0;
        for (int r = 1; r <= SS1->Rows(); ++r)
            widest = std::max(widest, fm.horizontalAdvance(ToQString(SS1->Text(r, c))));
        if (widest > 0) SS1->SetColWidthTwips(c, PixelsToTwipsX(widest + 14));
    }
}

void AdjList::ReselectCell() {
    // A single cell selected again instead of the heading.
    const int row = std::max(1, SS1->ActiveRow()), col = std::max(1, SS1->ActiveCol());
    SS1->SetActiveCell(row, col);
    SS1->SelectRange(row, col, row, col);
}

void AdjList::ShowStatus(const std::string& text) {
    Label1->setText(ToQString(text));
    Label1->repaint();
}

void AdjList::ShowRowAtWork(int row) {
    // Rows outside 1 .. Rows() are ignored.
    if (row < 1 || row > SS1->Rows()) return;
    SS1->SetActiveCell(row, 2);
    SS1->SelectRange(row, 2, row, 2);
    SS1->scrollToItem(SS1->item(row - 1, 1));
    SS1->repaint();
}

void AdjList::MarkRow(int row, bool applied) {
    if (row < 1 || row > SS1->Rows()) return;
    SS1->SetActiveCell(row, kFieldFlag);
    // Rows down to 15 need no scrolling. Row 40 makes row 25 the top row, which leaves 15 rows
    // above it.
    if (row > kRowsAboveMarked) {
        SS1->SetTopRow(row - kRowsAboveMarked);
        // A grid shorter than 16 rows keeps the marked row in view, at its foot.
        const QModelIndex at = SS1->model()->index(row - 1, kFieldFlag - 1);
        if (SS1->visualRect(at).bottom() > SS1->viewport()->height())
            SS1->scrollTo(at, QAbstractItemView::PositionAtBottom);
    }
    // An applied row is drawn in red with the plain marked font in every column. Cells with no
    // item get one first, so empty fields are coloured too.
    if (applied) {
        const QFont font = MarkedRowFont();
        for (int c = 1; c <= SS1->Cols(); ++c) {
            QTableWidgetItem* it = SS1->item(row - 1, c - 1);
            if (!it) {
                it = new QTableWidgetItem;
                it->setTextAlignment(kCellAlignment);
                SS1->setItem(row - 1, c - 1, it);
            }
            it->setFont(font);
            it->setForeground(QColor(192, 0, 0));
        }
    }
    SS1->SelectRange(row, kFieldFlag, row, kFieldFlag);
    SS1->repaint();
}

QFont AdjList::MarkedRowFont() const {
    const auto& cs = ctx_.chartsettings;
    QFont font = SS1->font();  // the grid's font at its display scale
    if (!Trim(cs.CFont).empty()) font.setFamily(ToQString(Trim(cs.CFont)));
    // The settings' size is scaled by the grid's zoom percent, so 10 points at zoom 150 gives 15.
    // When the size is 0 or does not parse, the grid's current size is kept.
    const double points = Val(cs.CFontSize);
    if (points > 0) font.setPointSizeF(points * SS1->Zoom() / 100.0);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// ---- procedures ---------------------------------------------------------------------

void AdjList::SaveAdjustments() {
    if (!file_) return;
    std::vector<MaintenanceItem> rows = Rows();
    const size_t before = rows.size();
    // The save may add to `rows`, which the size check below detects.
    vorn::SaveAdjustments(ctx_.fs(), *file_, rows);
    listChanged_ = false;
    if (rows.size() != before) {
        // Lines an update appended meanwhile were taken in: show them too.
        Fill(rows);
        FormatAndFit();
    }
}

void AdjList::DeleteAdjustedItems() {
    if (!file_) return;
    BusyGuard busy(ctx_.busy());
    std::vector<MaintenanceItem> rows = Rows();
    // When the delete reports false, the grid and listChanged_ are left as they were.
    if (!vorn::DeleteAdjustedItems(ctx_.fs(), *file_, rows)) return;
    listChanged_ = false;
    Fill(rows);
    FormatAndFit();
    SS1->SetActiveCell(1, 1);
    SS1->SelectRange(1, 1, 1, 1);
}

void AdjList::ChangeADJ(const std::string& flag) {
    std::vector<MaintenanceItem> rows = Rows();
    vorn::ChangeADJ(rows, flag);
    Fill(rows);
    listChanged_ = true;
}

void AdjList::SortAdjust() {
    listChanged_ = true;
    ITaskBox& box = ctx_.taskBox();
    box.Show("");
    box.SetLabel(1, "SORTING Adjustments List   -  WAIT");
    // The box closes at any exit, including the early return for fewer than two rows.
    const auto closeBox = qScopeGuard([&box] { box.Close(); });
    if (SS1->Rows() < 2) return;
    BusyGuard busy(ctx_.busy());
    Fill(vorn::SortAdjust(Rows()));
}

void AdjList::MakeAdjustments() {
    if (!links_.makeAdjustments) {
        ctx_.messages().MsgBox("Making the adjustments is not available yet.",
                               mb::OKOnly + mb::Information, std::string("Process Adjustments"));
        return;
    }
    // The link gets this window, so it can drive ShowStatus, ShowRowAtWork and MarkRow.
    links_.makeAdjustments(ctx_, *this);
}

// ---- handlers -------------------------------------------------------------------------

void AdjList::alSave_Click() {
    SaveAdjustments();
}

void AdjList::alPrint_Click() {
    printCommand.Run([this](IPrintSetupHost& host, const PrinterForCopy& printers) {
        const Grid::Range sel = SS1->Selection();
        // The selection's first and last rows are passed on with every row.
        AdjustPrint(ctx_, host, Rows(), sel.top, sel.bottom, printers);
    });
}

void AdjList::alExit_Click() {
    // When hosted in an MDI subwindow, the subwindow is closed rather than this widget alone.
    if (auto* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
        sub->close();
    else
        close();
}

void AdjList::alDelRow_Click() {
    const Grid::Range sel = SS1->Selection();
    const int r1 = sel.top, r2 = sel.bottom;
    // Only the first selected row is checked here; DeleteRows gets both rows as they are.
    if (r1 < 1 || r1 > SS1->Rows()) return;
    if (!ConfirmRowDeletion(ctx_, r1, r2, [](int row) { return std::to_string(row); })) return;
    std::vector<MaintenanceItem> rows = Rows();
    DeleteRows(rows, r1, r2);
    Fill(rows);
    listChanged_ = true;
    // After the delete, the cursor stays on the first deleted position, but no lower than the new
    // last row.
    const int row = std::min(r1, SS1->Rows());
    SS1->SetActiveCell(row, 2);
    SS1->SelectRange(row, 2, row, 2);
}

void AdjList::ChangeRowsAndDeleteAdjusted(void (*change)(std::vector<MaintenanceItem>&)) {
    std::vector<MaintenanceItem> rows = Rows();
    change(rows);
    // DeleteAdjustedItems reads its rows from the grid, so the changed rows must be filled in
    // first.
    Fill(rows);
    listChanged_ = true;
    ctx_.host().DoEvents();
    DeleteAdjustedItems();
}

void AdjList::rmOPTS_Click() {
    ChangeRowsAndDeleteAdjusted(ChangeADJOPT);
}

void AdjList::rmWNT_Click() {
    ChangeRowsAndDeleteAdjusted(ChangeADJWNT);
}

void AdjList::muAdj_Click() {
    // The list counts as processed as soon as MAKE ADJUSTMENTS is chosen, even when the link is
    // missing.
    listProcessed_ = true;
    MakeAdjustments();
}

void AdjList::muRemAdj_Click() {
    DeleteAdjustedItems();
}

void AdjList::alDisplay_Click() {
    if (links_.chooseZoom) links_.chooseZoom();
    // The zoom is read back from the shell, where chooseZoom may have changed it.
    SS1->SetZoom(ctx_.shell.Zoom);
    SS1->viewport()->update();
}

bool AdjList::SS1_EndEdit(int row, int col, const std::string& text) {
    (void)row;
    // The list counts as changed even when the edit is then refused.
    listChanged_ = true;
    const CellEditCheck check = CheckCellEdit(col, text);
    if (!check.accepted) {
        SS1->CancelEdit();
        ctx_.messages().MsgBox(check.message, mb::OKOnly, check.title);
        SS1->setFocus();
        return false;
    }
    SS1->SetEditResult(check.text);
    return true;
}

void AdjList::SS1_Click(int row, int col) {
    // Only heading clicks on columns 1 and 2 show the hint; all other clicks are ignored.
    if (row != 0 || col > 2) return;
    ctx_.messages().MsgBox("Use right mouse button to sort by this column", mb::OKOnly,
                           std::string("Adjustment List"));
    ReselectCell();
}

void AdjList::SS1_RClick(int row, int col) {
    if (row != 0) return;
    if (col == 1 || col == 2) {
        // The rows sort by this column's text and then the other's. stable_sort keeps rows with
        // equal pairs in their order. Other columns are not sorted but still mark the list
        // changed.
        const int first = col, second = col == 1 ? 2 : 1;
        std::vector<MaintenanceItem> rows = Rows();
        std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
            return std::pair(a.Field(first), a.Field(second)) <
                   std::pair(b.Field(first), b.Field(second));
        });
        Fill(rows);
    }
    listChanged_ = true;
    ReselectCell();
}

bool AdjList::eventFilter(QObject* watched, QEvent* e) {
    // F2 is also the main window's shortcut: while the grid has the focus it
    // is this window's Sort List.
    if (watched == SS1 && e->type() == QEvent::ShortcutOverride && !SS1->IsEditing()) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
            // Accepting the override sends F2 to the grid as a key press instead of to the main
            // window's shortcut.
            e->accept();
            return true;
        }
    }
    if (watched == SS1 && e->type() == QEvent::KeyPress && !SS1->IsEditing()) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
            alSort->trigger();
            return true;
        }
        // Enter starts an edit only on a data row and from column 2 on.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && SS1->ActiveCol() >= 2 &&
            SS1->ActiveRow() >= 1) {
            SS1->StartEdit();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ---- closing --------------------------------------------------------------------------

void AdjList::closeEvent(QCloseEvent* e) {
    // The window stays while its list prints, whatever events run meanwhile.
    if (printCommand.Printing()) {
        e->ignore();
        return;
    }
    auto& s = ctx_.shell;
    bool stay = false;
    Guard([&] {
        if (listChanged_) {
            const int answer = ctx_.messages().MsgBox("File has changed. SAVE Changes?", mb::YesNo,
                                                      std::string("Adjustments List"));
            if (answer == mb::Yes) {
                // A save that fails keeps the window, so the edits are not lost.
                stay = true;
                SaveAdjustments();
                stay = false;
            }
            // It is cleared whatever the answer, so a No is not asked again on a later close.
            listChanged_ = false;
        }
        if (!listProcessed_) {
            const int answer = ctx_.messages().MsgBox(
                "You have not processed the adjustments.Do you want to process these now ?",
                mb::YesNo, std::string("Process Adjustments"));
            if (answer == mb::Yes) {
                MakeAdjustments();
                listProcessed_ = true;
                // Processing at close keeps the window open.
                stay = true;
            }
        }
    });
    // This runs before the stay check, so the data folder is switched back even when the window is
    // kept open.
    RestoreDataFolder();
    if (stay) {
        e->ignore();
        return;
    }
    // Only an accepted close clears the active form name and sets the help context back to "99".
    s.ActiveFormName.clear();
    s.HelpContext = "99";
    e->accept();
}

}  // namespace vorn
