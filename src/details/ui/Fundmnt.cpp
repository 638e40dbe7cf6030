/*
 * Shows the security details file as a table: one row for each fixed-length record, one column for
 * each label read from the download folder, with the code in column 1. Form_Load reads the labels,
 * restores the kept widths and hidden columns, shows the window and fills the grid. The menus hide
 * or show columns, append price and yield or class columns that heading clicks then sort by, copy
 * selected codes to the scan list, or transfer a column chosen in the details window to the name
 * file. Closing stores the layout once, through Form_QueryUnload. Grid rows and columns count from
 * 1, with row 0 as the heading row.
 */
#include "details/ui/Fundmnt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ColumnWidths.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "details/Fundamentals.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

const char* const kTaskCaption = "Security Details";
const char* const kTransferCaption = "Transfer to Name File";

}  // namespace

Fundmnt::Fundmnt(Context& ctx, FundmntLinks links, QWidget* parent)
    : QWidget(parent), ctx_(ctx), links_(std::move(links)) {
    setObjectName(QStringLiteral("Fundmnt"));
    setWindowTitle(QString::fromLatin1(kFundCaption));

    MenuBar = new QMenuBar(this);
    mnFL = MenuBar->addMenu(QStringLiteral("File"));
    mnClse = mnFL->addAction(QStringLiteral("Close"));
    mnFrm = MenuBar->addMenu(QStringLiteral("Display"));
    mnCngDisp = mnFrm->addAction(QStringLiteral("Change Display Size"));
    mnSeeAll = mnFrm->addAction(QStringLiteral("Show All Columns"));
    mnHdCol = mnFrm->addAction(QStringLiteral("Hide Current Column"));
    mnOpts = MenuBar->addMenu(QStringLiteral("Options"));
    mnYCP = mnOpts->addAction(QStringLiteral("Show Yield and Current Price"));
    mnScanList = mnOpts->addAction(QStringLiteral("Add Highlighted Stocks to Scan Results List"));
    mnInGrp = mnOpts->addAction(QStringLiteral("Show Industry Groups/Classifications"));
    // The classification item is hidden, but its handler stays connected.
    mnInGrp->setVisible(false);
    mnOpts->addSeparator();
    mnUpName = mnOpts->addAction(QStringLiteral("Update Name File (Other Details)"));

    SS1 = new Grid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    // The user cannot edit cells; only the code changes their texts.
    SS1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SS1->setContextMenuPolicy(Qt::CustomContextMenu);
    SS1->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    SS1->setTextElideMode(Qt::ElideNone);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(SS1, 1);

    // Turns a member handler into a slot that runs through Guarded with the table's caption.
    auto guarded = [this](void (Fundmnt::*handler)()) {
        return Guarded(ctx_, kFundCaption, [this, handler] { (this->*handler)(); });
    };
    connect(mnClse, &QAction::triggered, this, guarded(&Fundmnt::mnClse_Click));
    connect(mnCngDisp, &QAction::triggered, this, guarded(&Fundmnt::mnCngDisp_Click));
    connect(mnSeeAll, &QAction::triggered, this, guarded(&Fundmnt::mnSeeAll_Click));
    connect(mnHdCol, &QAction::triggered, this, guarded(&Fundmnt::mnHdCol_Click));
    connect(mnYCP, &QAction::triggered, this, guarded(&Fundmnt::mnYCP_Click));
    connect(mnScanList, &QAction::triggered, this, guarded(&Fundmnt::mnScanList_Click));
    connect(mnInGrp, &QAction::triggered, this, guarded(&Fundmnt::mnInGrp_Click));
    connect(mnUpName, &QAction::triggered, this, guarded(&Fundmnt::mnUpName_Click));
    connect(SS1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Header sections count from 0; adding 1 gives the grid's column, and row 0 marks a
        // heading click.
        RunGuarded(ctx_, kFundCaption, [this, section] { SS1_Click(0, section + 1); });
    });
    connect(SS1, &QTableWidget::itemSelectionChanged, this, guarded(&Fundmnt::SS1_SelChange));
    connect(SS1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex at = SS1->indexAt(pos);
        // A right click off the cells opens no menu.
        if (!at.isValid()) return;
        RunGuarded(ctx_, kFundCaption, [&] {
            SS1_RClick(at.row() + 1, at.column() + 1, SS1->viewport()->mapToGlobal(pos));
        });
    });
    connect(SS1->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) {
                // logicalIndexAt gives -1 away from any section, which makes col 0, and SS1_RClick
                // ignores that.
                const int col = SS1->horizontalHeader()->logicalIndexAt(pos) + 1;
                RunGuarded(ctx_, kFundCaption,
                           [&] { SS1_RClick(0, col, SS1->horizontalHeader()->mapToGlobal(pos)); });
            });
}

Fundmnt::~Fundmnt() = default;

// ---- opening -----------------------------------------------------------------------

void Fundmnt::Form_Load() {
    auto& s = ctx_.shell;
    s.HelpContext = std::to_string(kHelpTopic);
    if (s.ChildAreaWidth > 0 && s.ChildAreaHeight > 0)
        PlaceInChildArea(*this, s.ChildAreaHeight, s.ChildAreaWidth);
    // The busy state holds until return, early returns included.
    BusyGuard busy(ctx_.busy());

    // The print font of the lists that follow is the table's.
    auto& cs = ctx_.chartsettings;
    // The chart settings take the table's font, so lists printed later use it too.
    cs.CFont = "Arial";
    cs.CFontSize = "8";
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    SS1->SetGridFont(font);
    // One row for now; FillGrid sets the real count.
    SS1->SetRows(1);

    const DetailLabels labels = ReadDetailLabels(ctx_.fs(), s.DownloadSystemFolder);
    if (labels.status == DetailLabels::Status::Missing) {
        // The table stays unfilled, and Form_Activate closes the window the next time it is
        // activated; the menu handler calls Form_Activate right after Form_Load.
        s.CallerCode = stockmode::CloseAtOnce;
        return;
    }
    if (labels.status == DetailLabels::Status::NoData) {
        // Busy is cleared before the message so that it is not shown under a busy state.
        // detailColumns_ stays 0, so closing keeps the stored layout.
        ctx_.busy().SetBusy(false);
        ctx_.messages().MsgBox(kFundNoData, mb::OKOnly, std::string(kFundDataCaption));
        return;
    }
    detailColumns_ = labels.count;
    SS1->SetCols(labels.count);
    for (int c = 1; c <= labels.count; ++c) SS1->SetText(0, c, labels.labels[size_t(c - 1)]);

    const std::vector<std::optional<double>> widths = ParseColumnWidths(
        GetSetting(ctx_, kFundWidthsValue, ""), std::min(labels.count, kFundMaxWidthEntries));
    for (size_t c = 0; c < widths.size(); ++c)
        if (widths[c]) SS1->SetColWidthTwips(int(c) + 1, *widths[c]);
    // Hidden column numbers count from 1, while the view counts from 0.
    for (int c : ParseHiddenColumns(GetSetting(ctx_, kFundHiddenValue, ""), labels.count))
        SS1->setColumnHidden(c - 1, true);

    show();
    // The window is shown and events are run before the fill, so it paints before the records
    // load.
    ctx_.host().DoEvents();
    FillGrid();
    // No widths kept yet: each column is fitted to its texts.
    if (widths.empty()) SS1->resizeColumnsToContents();
    // A zoom outside 80 to 200 leaves the grid at its default size.
    if (s.Zoom >= 80 && s.Zoom <= 200) SS1->SetZoom(s.Zoom);
    SS1->viewport()->update();
    SS1->setFocus();
}

void Fundmnt::FillGrid() {
    const FileSystem& fs = ctx_.fs();
    const std::string path = ctx_.shell.DownloadSystemFolder + kDetailsFileName;
    // A missing details file is an empty one.
    std::string bytes;
    if (fs.FileExists(path)) bytes = fs.ReadAll(path);
    // Only whole records count, capped at kMaxRecords16: with a 100-byte record, 1050 bytes make
    // 10 rows and the last 50 bytes are ignored.
    const int n = int(std::min<size_t>(bytes.size() / kDetailsRecordLength, size_t(kMaxRecords16)));
    const int cols = SS1->Cols();
    if (n > 0) {
        ITaskBox& box = ctx_.taskBox();
        // The guard closes the task box when the block ends.
        TaskBoxGuard closeBox(box);
        box.Show(kTaskCaption);
        box.SetLabel(1, "Loading Wait");
        box.SetRange(1, n);
        ctx_.host().DoEvents();
        // Painting stays off during the fill and comes back on after FormatCells, even when no
        // records were read.
        SS1->setUpdatesEnabled(false);
        SS1->SetRows(n);
        // The last record first, as the rows have always been filled.
        for (int r = n; r >= 1; --r) {
            // Progress still counts up: r = n shows 1 and r = 1 shows n.
            box.SetValue(n + 1 - r);
            const SecurityDetailsRecord rec = DecodeDetailsRecord(std::string_view(bytes).substr(
                size_t(r - 1) * kDetailsRecordLength, kDetailsRecordLength));
            const std::vector<std::string> row = DetailsRowTexts(rec, cols);
            // DetailsRowTexts returns one text per column, where index c-1 belongs to column c.
            for (int c = cols; c >= 1; --c) SS1->SetText(r, c, row[size_t(c - 1)]);
        }
        box.SetValue(1);
    }
    // Every row is formatted, including the single empty row left when there are no records.
    FormatCells(1, 1, SS1->Rows(), cols);
    SS1->setUpdatesEnabled(true);
    if (SS1->Rows() >= 1 && cols >= 2) {
        // The first cell chosen is row 1, column 2, the first column after the code.
        SS1->SelectRange(1, 2, 1, 2);
        SS1->SetActiveCell(1, 2);
    }
}

// The table's look: plain black text, centred, at the top of its cell.
void Fundmnt::FormatCells(int top, int left, int bottom, int right) {
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            // A cell that was never set has no item, so one is made for the format to apply to.
            QTableWidgetItem* it = SS1->item(r - 1, c - 1);
            if (!it) {
                it = new QTableWidgetItem;
                SS1->setItem(r - 1, c - 1, it);
            }
            it->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            it->setForeground(Qt::black);
        }
}

void Fundmnt::Form_Activate() {
    // Acts only on CloseAtOnce; unloaded_ stops a window that is already closing from closing
    // again.
    if (unloaded_ || ctx_.shell.CallerCode != stockmode::CloseAtOnce) return;
    close();
    // The code is cleared after closing so that later windows do not close at once.
    ctx_.shell.CallerCode = Caller::None;
}

// ---- grid events -------------------------------------------------------------------

void Fundmnt::SS1_Click(int row, int col) {
    // Only heading clicks sort; clicks on cells do nothing here.
    if (row != 0) return;
    const std::string heading = SS1->Text(0, col);
    const int last = SS1->Cols();
    if (heading == kYieldHeading) {
        // Clicks on the Yield heading alternate: the first sorts by the last column together with
        // the codes, the second restores code order and resets the count, so clicks 1, 2 and 3
        // give yield, code, yield.
        if (++YieldSortClicks == 1) {
            Reorder(YieldOrder(ColumnTexts(last), ColumnTexts(1)));
        } else {
            YieldSortClicks = 0;
            Reorder(CodeOrder(ColumnTexts(1)));
        }
    } else if (heading == kClassHeading) {
        // Class order uses the last column and column 10, or the last column when there are fewer
        // than 10.
        Reorder(ClassOrder(ColumnTexts(last), ColumnTexts(std::min(10, last))));
    }
    // The active cell steps one row down and back, as the Down and Up keys move it.
    const int r = SS1->ActiveRow(), c = SS1->ActiveCol();
    if (r >= 1 && c >= 1) {
        SS1->SetActiveCell(std::min(r + 1, SS1->Rows()), c);
        SS1->SetActiveCell(r, c);
    }
}

void Fundmnt::SS1_SelChange() {
    const Grid::Range sel = SS1->Selection();
    // The selected columns are kept for Hide Current Column.
    SelFirstCol = sel.left;
    SelLastCol = sel.right;
}

void Fundmnt::SS1_RClick(int, int col, const QPoint& globalPos) {
    // The code column, and header spots outside any section, open no menu.
    if (col <= 1) return;
    mnFrm->popup(globalPos);
}

std::vector<std::string> Fundmnt::ColumnTexts(int col) const {
    std::vector<std::string> texts;
    // Rows 1 to Rows() are taken, without the heading, so index 0 holds row 1.
    for (int r = 1; r <= SS1->Rows(); ++r) texts.push_back(SS1->Text(r, col));
    return texts;
}

// Puts the rows in the given order; whole rows move, hidden columns included.
void Fundmnt::Reorder(const std::vector<int>& order) {
    // order[r] is the old 0-based row that moves to row r, so it needs one entry per row, each row
    // once.
    const int n = SS1->Rows(), m = SS1->Cols();
    std::vector<std::vector<QTableWidgetItem*>> rows(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < m; ++c) rows[size_t(r)].push_back(SS1->takeItem(r, c));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < m; ++c)
            if (QTableWidgetItem* it = rows[size_t(order[size_t(r)])][size_t(c)])
                SS1->setItem(r, c, it);
}

std::string Fundmnt::ActiveCode() const {
    const int r = SS1->ActiveRow();
    // With no active row the code is empty.
    return r >= 1 ? SS1->Text(r, 1) : std::string();
}

// ---- the Display menu --------------------------------------------------------------

void Fundmnt::mnClse_Click() {
    close();
}

void Fundmnt::mnCngDisp_Click() {
    if (links_.chooseZoom) links_.chooseZoom();
    // The grid takes shell.Zoom afterwards, whatever the dialog did.
    SS1->SetZoom(ctx_.shell.Zoom);
    SS1->viewport()->update();
}

void Fundmnt::mnSeeAll_Click() {
    // Column 1, the code, is never touched by these menu items.
    for (int c = 2; c <= SS1->Cols(); ++c) SS1->setColumnHidden(c - 1, false);
}

void Fundmnt::mnHdCol_Click() {
    // Starting at column 2 keeps the code column shown: a selection of columns 1 to 3 hides 2 and
    // 3.
    const int from = std::max(SelFirstCol, 2);
    for (int c = from; c <= SelLastCol && c <= SS1->Cols(); ++c) SS1->setColumnHidden(c - 1, true);
}

// ---- the Options menu --------------------------------------------------------------

int Fundmnt::AddColumns(const std::vector<std::string>& headings) {
    // New columns go after the last one: with 12 columns and two headings, first is 13 and the
    // grid grows to 14. The return value is the first new column.
    const int first = SS1->Cols() + 1;
    SS1->SetCols(SS1->Cols() + int(headings.size()));
    for (size_t k = 0; k < headings.size(); ++k) SS1->SetText(0, first + int(k), headings[k]);
    FormatCells(1, first, SS1->Rows(), SS1->Cols());
    return first;
}

void Fundmnt::mnYCP_Click() {
    const int p = AddColumns({kPriceHeading, kYieldHeading});
    const int y = p + 1;
    BusyGuard busy(ctx_.busy());
    ITaskBox& box = ctx_.taskBox();
    TaskBoxGuard closeBox(box);
    box.Show(kTaskCaption);
    box.SetLabel(1, "Calculating Yields %");
    const int n = SS1->Rows();
    // The range is at least 1 so that an empty table still gets a valid range.
    box.SetRange(1, std::max(n, 1));
    for (int r = 1; r <= n; ++r) {
        box.SetValue(r);
        // Blanks are removed from the code before its last close is looked up.
        const std::string code = RemoveBlanks(SS1->Text(r, 1));
        const float close = LastCloseOf(ctx_.fs(), ctx_.shell.ChtData, code);
        // Price and yield come from the dividend column and that close.
        const PriceYield cells = PriceYieldCells(SS1->Text(r, kDividendColumn), close);
        SS1->SetText(r, p, cells.price);
        SS1->SetText(r, y, cells.yield);
    }
    if (n >= 1) {
        // The view jumps to the new price column.
        SS1->SelectRange(1, p, 1, p);
        SS1->SetActiveCell(1, p);
        SS1->scrollToItem(SS1->item(0, p - 1));
    }
    // The count is reset so that the next Yield heading click sorts by yield.
    YieldSortClicks = 0;
}

void Fundmnt::mnScanList_Click() {
    const Grid::Range sel = SS1->Selection();
    std::vector<std::string> codes;
    // With no row selected, the list is written with no codes.
    if (sel.top > 0 && sel.bottom > 0)
        for (int r = sel.top; r <= sel.bottom; ++r) codes.push_back(SS1->Text(r, 1));
    WriteScanListOfCodes(ctx_.fs(), ctx_.shell.ChtData, codes);
}

void Fundmnt::mnInGrp_Click() {
    // The class table is read before the column is added.
    const ClassTable table = ThreeCharacterClasses(ctx_.fs(), ctx_.shell.ChtData);
    const int col = AddColumns({kClassHeading});
    BusyGuard busy(ctx_.busy());
    ITaskBox& box = ctx_.taskBox();
    TaskBoxGuard closeBox(box);
    box.Show(kTaskCaption);
    box.SetLabel(1, "Inserting Industry Classifications");
    const int n = SS1->Rows();
    box.SetRange(1, std::max(n, 1));
    for (int r = 1; r <= n; ++r) {
        box.SetValue(r);
        // Each row's class is looked up by the text in its code column.
        SS1->SetText(r, col, ClassCellFor(table, SS1->Text(r, 1)));
    }
    if (n >= 1) {
        SS1->SelectRange(1, col, 1, col);
        SS1->SetActiveCell(1, col);
        SS1->scrollToItem(SS1->item(0, col - 1));
    }
    YieldSortClicks = 0;
}

void Fundmnt::mnUpName_Click() {
    ctx_.messages().MsgBox(
        "Click the description of the data that you want transferred to the Other Details "
        "section of the Name file.",
        mb::OKOnly, std::string(kTransferCaption));
    // Only this choice counts: a window closed without one transfers nothing.
    ctx_.details.TransferColumn = 0;
    // The details window is modal and sets TransferColumn while it is open; the value is read once
    // it returns.
    if (links_.showStockDetails) links_.showStockDetails(*this);
    const int c = ctx_.details.TransferColumn;
    // Column 0 (no choice), the code column, or a column past the end transfers nothing.
    if (c < 2 || c > SS1->Cols()) return;
    std::vector<TransferRow> rows;
    for (int r = 1; r <= SS1->Rows(); ++r) rows.push_back({SS1->Text(r, 1), SS1->Text(r, c)});
    int changed = 0;
    {
        // The busy state is scoped so that it ends before the result message.
        BusyGuard busy(ctx_.busy());
        changed = TransferToOtherDetails(ctx_.fs(), ctx_.shell.ChtData, rows);
    }
    ctx_.messages().MsgBox(TransferMessage(changed), mb::OKOnly, std::string(kTransferCaption));
}

// ---- closing -----------------------------------------------------------------------

void Fundmnt::Form_QueryUnload() {
    // A table whose columns never loaded keeps the stored layout.
    if (detailColumns_ > 0) {
        std::vector<double> widths;
        // Hidden flags are indexed by column number from 1; index 0 is unused.
        std::vector<bool> hidden(size_t(SS1->Cols()) + 1, false);
        for (int c = 1; c <= SS1->Cols(); ++c) {
            widths.push_back(SS1->ColWidthTwips(c));
            hidden[size_t(c)] = SS1->isColumnHidden(c - 1);
        }
        // The hidden columns are saved only if the widths were saved.
        if (TrySaveSetting(ctx_, kFundWidthsValue, FormatColumnWidths(widths)))
            TrySaveSetting(ctx_, kFundHiddenValue, FormatHiddenColumns(hidden, SS1->Cols()));
    }
    ctx_.shell.ActiveFormName.clear();
    ctx_.busy().SetBusy(false);
}

void Fundmnt::closeEvent(QCloseEvent* e) {
    if (!unloaded_) {
        // unloaded_ makes the layout save and the clearing run only once, even if close events
        // repeat.
        unloaded_ = true;
        RunGuarded(ctx_, kFundCaption, [this] { Form_QueryUnload(); });
        ctx_.shell.HelpContext.clear();
    }
    // Closing is always accepted, whatever the save returned.
    e->accept();
}

}  // namespace vorn
