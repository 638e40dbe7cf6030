/*
 * The price data window: the constructor builds the menus, the grid, a progress bar and a status
 * bar, and routes each grid event through RunGuarded so that failures are reported under "Price
 * Data". Form_Load sets headings, stored column widths, font and zoom, then ShowData reads the
 * price file and FillRows writes one row per record. The IPriceGrid methods expose the grid's
 * texts to the shared save, sort, delete, scale and print procedures that the menu handlers call,
 * and every handler that may alter the rows sets DataChanged. Closing runs closeEvent, then
 * Form_QueryUnload (store widths, offer to save), then Form_Unload, and unloaded_ keeps the unload
 * to one run.
 */
#include "pricedata/ui/DataForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/GridFont.h"
#include "common/ui/QtWindowFrame.h"
#include "common/ui/WindowMenus.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "pricedata/PriceGridFile.h"
#include "pricedata/PriceRows.h"
#include "pricedata/ui/VolMod.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Settings value under which the column widths are read at load and written at each close attempt.
const char* const kWidthsValue = "Data_Form";

// Horizontal alignment of each column's cells.
Qt::Alignment ColumnAlignment(int col) {
    // Description text reads from the left, volume and adjustment factor from the right, and every
    // other column is centred.
    if (col == pricecol::AdjDesc) return Qt::AlignLeft | Qt::AlignVCenter;
    if (col == pricecol::Volume || col == pricecol::AdjFactor)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

}  // namespace

DataForm::DataForm(Context& ctx, PriceDataLinks links, std::string dataFile, std::string name,
                   QWidget* parent)
    : QWidget(parent),
      printCommand(ctx, this, QStringLiteral("Price Data.pdf")),
      ctx_(ctx),
      links_(std::move(links)),
      dataFile_(std::move(dataFile)),
      name_(std::move(name)) {
    setObjectName(QStringLiteral("DataForm"));
    setWindowTitle(QStringLiteral("Price Data"));

    // Display is a top-level item with no submenu; the grid's right-click pop-up reuses mnuEdit.
    MenuBar =
        MakeMenuBar(ctx_, *this, "Price Data",
                    {{.caption = "&File",
                      .menu = &mnuFile,
                      .items = {{"&Save ", {}, [this] { nmSave_Click(); }, &nmSave},
                                {},
                                {"Pa&ge Setup",
                                 {},
                                 [this] {
                                     // reported under its own caption
                                     RunGuarded(ctx_, "Page Setup", [this] {
                                         // An empty pageSetup link makes Page Setup do nothing.
                                         if (links_.pageSetup) links_.pageSetup();
                                     });
                                 },
                                 &nmPage},
                                {"&Print", {}, [this] { nmPrint_Click(); }, &nmPrint},
                                {},
                                {"&Close", {}, [this] { nmClose_Click(); }, &nmClose}}},
                     {.caption = "&Edit",
                      .menu = &mnuEdit,
                      .items = {{"&Delete Rows", {}, [this] { nmDelete_Click(); }, &nmDelete},
                                {},
                                {"S&ort List", {}, [this] { nmSort_Click(); }, &nmSort},
                                {},
                                {"&Adjust Data", {}, [this] { nmAdjVol_Click(); }, &nmAdjVol}}},
                     {"&Display", {}, [this] { dmDisp_Click(); }, &dmDisp}});

    SS1 = new Grid(this);
    // The layout fits the grid between the menu and the status bar. The Rec
    // column numbers the rows; cell texts are cut at the cell's edge, never
    // shortened with an ellipsis.
    SS1->verticalHeader()->setVisible(false);
    SS1->setTextElideMode(Qt::ElideNone);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setVisible(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    auto* panel = new QLabel(StatusBar1);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(panel, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(SS1, 1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(StatusBar1);

    // Wraps a member handler so that it runs inside RunGuarded under "Price Data".
    auto guarded = [this](void (DataForm::*handler)()) {
        return [this, handler] {
            RunGuarded(ctx_, "Price Data", [this, handler] { (this->*handler)(); });
        };
    };
    // ok starts false, so the edit counts as refused unless SS1_EndEdit completes and accepts it.
    SS1->onEndEdit = [this](int row, int col, const std::string& text) {
        bool ok = false;
        RunGuarded(ctx_, "Price Data", [&] { ok = SS1_EndEdit(row, col, text); });
        return ok;
    };
    SS1->installEventFilter(this);
    connect(SS1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            guarded(&DataForm::SS1_HeadingClick));
    SS1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SS1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // rowAt and columnAt give 0-based indexes, or -1 off the cells; adding 1 gives the grid's
        // 1-based numbering, where 0 means outside and SS1_RClick ignores the click.
        const int row = SS1->rowAt(pos.y()) + 1;
        const int col = SS1->columnAt(pos.x()) + 1;
        const QPoint global = SS1->viewport()->mapToGlobal(pos);
        RunGuarded(ctx_, "Price Data", [&] { SS1_RClick(row, col, global); });
    });
    // Default runners; both block until the menu or the dialog closes.
    popUp = [](QMenu& menu, const QPoint& at) { menu.exec(at); };
    runModal = [](QDialog& dialog) { dialog.exec(); };
}

DataForm::~DataForm() {
    // An edit still open commits while the grid goes: nothing of this window answers it.
    SS1->onEndEdit = nullptr;
    SS1->removeEventFilter(this);
}

// ---- loading ----------------------------------------------------------------

void DataForm::FitAtCorner() {
    const auto& s = ctx_.shell;
    // With no child area size known (zero or negative), the window keeps its geometry.
    if (s.ChildAreaWidth <= 0 || s.ChildAreaHeight <= 0) return;
    QWidget* outer = this;
    // Inside an MDI sub-window the frame is what gets placed, so the sub-window is sized; std::max
    // keeps each side at least one pixel.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) outer = sub;
    outer->setGeometry(0, 0, std::max(1, TwipsToPixelsX(s.ChildAreaWidth)),
                       std::max(1, TwipsToPixelsY(s.ChildAreaHeight)));
}

void DataForm::Fit() {
    QtWindowFrame frame(*this);
    ControlBox grid = BoxOf(*SS1);
    FitDataForm(ctx_, frame, grid);  // the layout places the grid in the new size
}

void DataForm::Form_Load() {
    auto& s = ctx_.shell;
    s.HelpContext = std::to_string(kHelpTopic);
    DataChanged = false;
    s.ActiveFormName = "DataForm";

    // The panel shows the trimmed file name, six spaces, then the security name.
    if (auto* panel = StatusBar1->findChild<QLabel*>(QStringLiteral("Panel1")))
        panel->setText(ToQString(Trim(dataFile_) + std::string(6, ' ') + name_));
    // The window is placed and shown before the fill, so the progress bar can be seen during the
    // load.
    FitAtCorner();
    show();

    // Row 0 is the heading row, so SetText(0, c) writes column c's heading.
    SS1->SetCols(kPriceColumns);
    SS1->SetRows(1);
    ApplyStoredWidths();
    for (int c = 1; c <= kPriceColumns; ++c) {
        SS1->SetText(0, c, kPriceHeadings[size_t(c - 1)]);
        SS1->horizontalHeaderItem(c - 1)->setForeground(QColor(0, 0, 128));
    }
    // The print font for the whole grid, headings included.
    const auto& cs = ctx_.chartsettings;
    SS1->SetGridFont(GridFontOf(QApplication::font(), cs.CFont, cs.CFontSize, FontSizeRule::Whole));
    SS1->SetZoom(ctx_.shell.Zoom);

    ProgressBar1->setVisible(true);
    ShowData();
    ProgressBar1->setVisible(false);
}

void DataForm::ShowData() {
    std::vector<PriceRecord> recs;
    // When the records cannot be read, the rows and the view are left as they are.
    if (!ReadGridRecords(ctx_, dataFile_, recs)) return;
    BusyGuard busy(ctx_.busy());
    FillRows(recs);

    // ViewAfterLoad picks the active row and the top row from the row count; a topRow of 0 leaves
    // the scroll position as it is.
    const LoadedView view = ViewAfterLoad(SS1->Rows());
    SS1->SelectRange(view.activeRow, pricecol::Date, view.activeRow, pricecol::Date);
    SS1->SetActiveCell(view.activeRow, pricecol::Date);
    if (view.topRow > 0) SS1->SetTopRow(view.topRow);
}

void DataForm::FillRows(const std::vector<PriceRecord>& recs) {
    const int n = static_cast<int>(recs.size());
    // A single record would give the range 1 to 1, so it becomes 1 to 2.
    ProgressBar1->setRange(1, n == 1 ? 2 : n);
    SS1->setUpdatesEnabled(false);
    SS1->SetRows(n);
    const QBrush recFill(QColor(192, 192, 192));
    PriceRow texts;
    // Rows are filled from last to first, and the bar moves every tenth row: with n = 25 it is set
    // to 9 at r = 16 and to 19 at r = 6.
    for (int r = n; r >= 1; --r) {
        if ((n - r + 1) % 10 == 0) ProgressBar1->setValue(n - r);
        FillPriceRow(recs[size_t(r - 1)], r, texts);
        for (int c = kPriceColumns; c >= 1; --c) {
            auto* it = new QTableWidgetItem(ToQString(texts[size_t(c - 1)]));
            it->setTextAlignment(ColumnAlignment(c));
            if (c == pricecol::Rec) it->setBackground(recFill);
            SS1->setItem(r - 1, c - 1, it);
        }
    }
    SS1->setUpdatesEnabled(true);
}

void DataForm::ApplyStoredWidths() {
    // With no widths stored, one default width serves every column; otherwise only the columns
    // marked set change.
    const StoredColumnWidths w = ParseColumnWidths(GetSetting(ctx_, kWidthsValue, ""));
    if (w.allDefault) {
        SS1->SetDefaultColWidthTwips(kDefaultPriceColumnWidth);
        return;
    }
    for (int c = 1; c <= kPriceColumns; ++c)
        if (w.set[size_t(c - 1)]) SS1->SetColWidthTwips(c, w.width[size_t(c - 1)]);
}

void DataForm::StoreWidths() {
    std::array<double, kPriceColumns> widths{};
    for (int c = 1; c <= kPriceColumns; ++c) widths[size_t(c - 1)] = SS1->ColWidthTwips(c);
    TrySaveSetting(ctx_, kWidthsValue, FormatColumnWidths(widths));
}

// ---- the grid's rows for saving, sorting, scaling and printing --------------------

int DataForm::RowCount() const {
    return SS1->Rows();
}

// Grid columns 1 to kPriceColumns go to out[0] onward.
void DataForm::ReadRow(int row, PriceRow& out) const {
    for (int c = 1; c <= kPriceColumns; ++c) out[size_t(c - 1)] = SS1->Text(row, c);
}

std::string DataForm::Text(int row, int col) const {
    return SS1->Text(row, col);
}

void DataForm::SetText(int row, int col, const std::string& text) {
    SS1->SetText(row, col, text);
}

void DataForm::DeleteRows(int first, int last) {
    SS1->DeleteRows(first, last);
}

// Rebuilds every row from the records, the Rec column and the alignments included.
void DataForm::Refill(const std::vector<PriceRecord>& recs) {
    FillRows(recs);
}

bool DataForm::SaveData() {
    const bool saved = SaveGridRecords(ctx_, dataFile_, *this);
    // DataChanged is cleared only when the file was written.
    if (saved) DataChanged = false;
    return saved;
}

// ---- handlers -------------------------------------------------------------------

void DataForm::nmSave_Click() {
    SaveData();
}

void DataForm::nmPrint_Click() {
    printCommand.Run([this](IPrintSetupHost& host, const PrinterForCopy& printers) {
        const Grid::Range sel = SS1->Selection();
        // Only the selected rows, top to bottom, go to the report.
        PrintPriceData(ctx_, host, *this, sel.top, sel.bottom, dataFile_, printers);
    });
}

void DataForm::nmDelete_Click() {
    const Grid::Range sel = SS1->Selection();
    // The grid counts as changed only when DeleteGridRows reports that rows went.
    if (DeleteGridRows(ctx_, *this, sel.top, sel.bottom)) DataChanged = true;
}

void DataForm::nmSort_Click() {
    SortGridRows(ctx_, *this);
    DataChanged = true;
}

void DataForm::nmAdjVol_Click() {
    auto& p = ctx_.pricedata;
    // The selected rows reach VolMod through ctx_.pricedata; the grid counts as changed after the
    // dialog, even when it was cancelled.
    const Grid::Range sel = SS1->Selection();
    p.SelFirstRow = sel.top;
    p.SelLastRow = sel.bottom;
    VolMod dialog(ctx_, *this, this);
    runModal(dialog);
    DataChanged = true;
}

void DataForm::nmClose_Click() {
    if (close()) ctx_.shell.ActiveFormName.clear();
}

void DataForm::dmDisp_Click() {
    // chooseZoom may change ctx_.shell.Zoom, which the grid then takes and repaints.
    if (links_.chooseZoom) links_.chooseZoom();
    SS1->SetZoom(ctx_.shell.Zoom);
    SS1->viewport()->update();
}

bool DataForm::SS1_EndEdit(int, int col, const std::string& text) {
    // Set before the check, so a refused edit also marks the grid changed.
    DataChanged = true;
    const EditCheck check = CheckCellEdit(col, text);
    if (check.verdict == EditVerdict::Accept) return true;
    ctx_.messages().MsgBox(check.message, mb::OKOnly, std::string("Data"));
    // Both refusals return false; Refuse leaves the editor open for correction, while
    // RefuseAndAbandon also ends the edit.
    if (check.verdict == EditVerdict::RefuseAndAbandon) SS1->CancelEdit();
    return false;
}

void DataForm::EnterKey() {
    // Enter opens the editor only on an editable column of a data row and only when no edit is
    // open.
    if (SS1->IsEditing() || !IsEditableColumn(SS1->ActiveCol()) || SS1->ActiveRow() < 1) return;
    SS1->StartEdit();
    // The text stays; the caret goes to its end, so the arrows move inside it.
    for (auto* line : SS1->viewport()->findChildren<QLineEdit*>()) {
        if (!line->isVisible()) continue;
        line->deselect();
        line->end(false);
    }
}

void DataForm::SS1_HeadingClick() {
    // The active cell steps one row down and back, leaving one cell selected.
    for (int key : {Qt::Key_Down, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(SS1, &press);
    }
}

void DataForm::SS1_RClick(int row, int col, const QPoint& globalPos) {
    if (row < 1 || col < 1 || row > SS1->Rows() || col > SS1->Cols()) return;
    SS1->SelectRange(row, col, row, col);
    SS1->SetActiveCell(row, col);
    // Columns outside Open to Volume only move the active cell; for these, the clicked column is
    // stored in ctx_.pricedata.AdjustColumn before the pop-up.
    if (col < pricecol::Open || col > pricecol::Volume) return;
    ctx_.pricedata.AdjustColumn = static_cast<std::int16_t>(col);
    // The pop-up offers Delete Rows and Adjust Data only; Sort List comes back after it.
    nmSort->setVisible(false);
    popUp(*mnuEdit, globalPos);
    nmSort->setVisible(true);
}

bool DataForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == SS1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // The event is not consumed: QWidget::eventFilter returns false, so the grid still handles
        // the key after EnterKey.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            RunGuarded(ctx_, "Price Data", [this] { EnterKey(); });
    }
    return QWidget::eventFilter(watched, e);
}

// ---- closing --------------------------------------------------------------------

bool DataForm::Form_QueryUnload() {
    // The widths are stored on every close attempt, including one the user then stops by a failed
    // save.
    StoreWidths();
    if (DataChanged) {
        const int answer = ctx_.messages().MsgBox("Data File has changed\nSAVE " + dataFile_ + "?",
                                                  mb::YesNo, std::string("Data File"));
        // Answering No goes on to close and drops the edits.
        if (answer == mb::Yes) {
            // A failed save keeps the window open with its edits.
            return SaveData();
        }
    }
    // The code selection comes back once the grid is gone, unless the program
    // is closing.
    if (links_.showCodeSelection)
        QTimer::singleShot(0, window(), [&ctx = ctx_, show = links_.showCodeSelection] {
            if (!ctx.shell.Closing) show();
        });
    return true;
}

void DataForm::Form_Unload() {
    // A second call does nothing, so a later close cannot unload twice.
    if (unloaded_) return;
    unloaded_ = true;
    auto& s = ctx_.shell;
    s.HelpContext = "99";
    // The main menus come back only when no caller code is set; the caller code is cleared in
    // either case.
    if (s.CallerCode == Caller::None && links_.restoreMenus) links_.restoreMenus();
    s.CallerCode = Caller::None;
    s.ActiveFormName.clear();
}

void DataForm::closeEvent(QCloseEvent* e) {
    // The window stays while its report prints, whatever events run meanwhile.
    if (printCommand.Printing()) {
        e->ignore();
        return;
    }
    // After the unload has run, a later close is accepted at once.
    if (unloaded_) {
        e->accept();
        return;
    }
    bool close = true;
    // The window closes unless Form_QueryUnload returns false.
    RunGuarded(ctx_, "Price Data", [&] { close = Form_QueryUnload(); });
    if (!close) {
        e->ignore();
        return;
    }
    RunGuarded(ctx_, "Price Data", [this] { Form_Unload(); });
    e->accept();
}

}  // namespace vorn
