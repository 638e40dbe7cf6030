/*
 * Implements the name file window: a Grid (SS1) with a column picker for industry classes, a menu
 * of file and edit commands, and INameGrid over the grid so that the procedures of NameRows.h work
 * on it directly. The hidden fields of each row live in fields_, one entry per grid row, at index
 * row - 1; every INameGrid method that adds or removes rows keeps the two in step. Form_Load sets
 * up the columns and loads the file through ShowNames. Menu handlers pass *this and state to the
 * procedures and set state.FileChanged where rows change. A close runs closeEvent, then
 * Form_QueryUnload (save question), then Form_Unload.
 */
#include "names/ui/NameForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <memory>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/GridFont.h"
#include "common/ui/QtWindowFrame.h"
#include "common/ui/WindowMenus.h"
#include "datafiles/IndustryClasses.h"
#include "names/NamePrint.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Name of the stored setting that holds the column widths.
const char* const kWidthsValue = "Name_Form";
const char* const kCaption = "Name File";

// Used by both FormatRow and Refill, so added rows and refilled rows align alike: Class is
// centred, the four number columns are right aligned, and the rest are left aligned.
Qt::Alignment ColumnAlignment(int col) {
    switch (col) {
    case namecol::Class:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case namecol::Base:
    case namecol::Top:
    case namecol::PFInc:
    case namecol::Id:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

NameForm::NameForm(Context& ctx, NameFormLinks links, QWidget* parent)
    : QWidget(parent),
      printCommand(ctx, this, QStringLiteral("Name File.pdf")),
      ctx_(ctx),
      links_(std::move(links)) {
    setObjectName(QStringLiteral("NameForm"));
    setWindowTitle(QStringLiteral("Name File"));

    // sortBy(2) gives a handler for Sort(2), the sort by code; the numbers are the SortMode values
    // 1 category, 2 code, 3 class.
    auto sortBy = [this](int column) { return [this, column] { Sort(column); }; };
    MenuBar = MakeMenuBar(
        ctx_, *this, kCaption,
        {{.caption = "&File",
          .menu = &nmFile,
          .items = {{"&Save ", {}, [this] { nmSave_Click(); }, &nmSave},
                    {},
                    {"Pa&ge Setup",
                     {},
                     [this] {
                         // Page Setup does nothing when no page setup link was given.
                         if (links_.pageSetup) links_.pageSetup();
                     },
                     &nfPage},
                    {"&Print", {}, [this] { nmPrint_Click(); }, &nmPrint},
                    {},
                    {"&Close", {}, [this] { nmQuit_Click(); }, &nmQuit}}},
         {.caption = "&Edit",
          .menu = &nmEdit,
          .items =
              {{"&Add Row", Qt::CTRL | Qt::Key_A, [this] { nmAdd_Click(); }, &nmAdd},
               {"&Delete Rows", Qt::SHIFT | Qt::Key_Delete, [this] { nmDelete_Click(); },
                &nmDelete},
               {},
               {.caption = "S&ort List",
                .menu = &nmSort,
                .items = {{"Sort by Code", {}, sortBy(2), &mnSrtCde},
                          {"Sort By Category", {}, sortBy(1), &mnSrtCat},
                          {"Sort by Industry Classification", {}, sortBy(3), &mnSrtClass}}},
               {},
               {"&Update Names from VORN Master list", {}, [this] { nmMList_Click(); }, &nmMList},
               {},
               {"Remove &Warrants from List", {}, [this] { mnRmvWar_Click(); }, &mnRmvWar},
               {"Check for Du&plicate Entries", {}, [this] { nmDupE_Click(); }, &nmDupE},
               {"Update Indust.Classifications from underlying stock",
                {},
                [this] { nmIndUp_Click(); },
                &nmIndUp},
               {"&Change Case to Title Case", {}, [this] { nmCngCase_Click(); }, &nmCngCase},
               {"&Clean Optional Details", {}, [this] { nmClean_Click(); }, &nmClean},
               {"&Remove Expired Options", {}, [this] { nmRemExOpt_Click(); }, &nmRemExOpt}}},
         {"&Display", {}, [this] { mnDisp_Click(); }, &mnDisp}});

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedWidth(TwipsToPixelsX(2400));
    ProgressBar1->setVisible(false);
    SS1 = new Grid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->verticalHeader()->setVisible(false);
    SS1->setTextElideMode(Qt::ElideNone);
    Combo1 = new QListWidget(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFixedWidth(TwipsToPixelsX(3600));
    Combo1->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    // The layout only carries the menu bar; the other controls are positioned by hand.
    layout->addStretch(1);  // the controls are placed by PlaceControls

    // The edit is accepted only when SS1_EndEdit returns true; if it throws, ok stays false and
    // the edit is refused.
    SS1->onEndEdit = [this](int row, int col, const std::string& text) {
        bool ok = false;
        Guard([&] { ok = SS1_EndEdit(row, col, text); });
        return ok;
    };
    SS1->installEventFilter(this);
    connect(SS1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { Guard([this, logical] { SS1_HeadingClick(logical + 1); }); });
    connect(SS1, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        Guard([this, row, col] { SS1_CellChanged(row + 1, col + 1); });
    });
    connect(SS1, &QTableWidget::cellClicked, this,
            [this](int row, int col) { Guard([this, row, col] { SS1_CellChanged(row + 1, col + 1); }); });
    connect(Combo1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        Guard([this, item] { Combo1_DblClick(Combo1->row(item)); });
    });
}

NameForm::~NameForm() {
    // An edit still open commits while the grid goes: nothing of this window answers it.
    SS1->onEndEdit = nullptr;
    // Without this, key presses reaching the grid after the window is gone would still be routed
    // to eventFilter.
    SS1->removeEventFilter(this);
}

// Every handler of the window runs through RunGuarded with the window caption.
void NameForm::Guard(const std::function<void()>& run) {
    RunGuarded(ctx_, kCaption, run);
}

// ---- opening --------------------------------------------------------------------

void NameForm::Fit() {
    QtWindowFrame frame(*this);
    ControlBox grid = BoxOf(*SS1), picker = BoxOf(*Combo1);
    FitNameForm(ctx_, frame, grid, picker, BoxOf(*Label1));
    PlaceControls();
}

void NameForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PlaceControls();
}

void NameForm::PlaceControls() {
    // Before the menu bar is shown, its size hint stands in for its height.
    const int top = MenuBar->isVisible() ? MenuBar->height() : MenuBar->sizeHint().height();
    const int w = width(), h = height() - top;
    const int labelHeight = Label1->sizeHint().height() + 4;
    // The label leaves room for the progress bar on its right; std::max keeps every size at least
    // 1 pixel on a very small window.
    Label1->setGeometry(4, top, std::max(1, w - ProgressBar1->width() - 12), labelHeight);
    ProgressBar1->move(w - (ProgressBar1->width() + TwipsToPixelsX(100)), top + 2);
    ProgressBar1->setFixedHeight(std::max(8, labelHeight - 4));
    SS1->setGeometry(0, top + labelHeight, w, std::max(1, h - labelHeight));
    // The picker takes three quarters of the height below the label and sits a tenth of the width
    // from the right edge. For example, with w 1000 and 400 pixels below the label, it is 300 high
    // and its left edge is at 1000 - (its width + 100).
    const int pickerHeight = static_cast<int>(0.75 * (h - labelHeight));
    Combo1->setGeometry(w - (Combo1->width() + w / 10), top + labelHeight, Combo1->width(),
                        std::max(1, pickerHeight));
    Combo1->raise();
}

void NameForm::Form_Load() {
    auto& s = ctx_.shell;
    // Each load starts from a fresh state: FileChanged false and the sort by category.
    state = NameFormState{};
    s.HelpContext = std::to_string(kHelpTopic);
    // The Remove Expired Options item exists only while SwitchGD is set.
    nmRemExOpt->setVisible(s.SwitchGD);
    nmRemExOpt->setEnabled(s.SwitchGD);
    s.ActiveFormName = "NameForm";

    if (s.ChildAreaWidth > 0 && s.ChildAreaHeight > 0) {
        QWidget* outer = this;
        // Inside an MDI subwindow the frame is sized to the child area, so the whole frame fits;
        // otherwise the form itself is sized.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) outer = sub;
        outer->setGeometry(0, 0, std::max(1, TwipsToPixelsX(s.ChildAreaWidth)),
                           std::max(1, TwipsToPixelsY(s.ChildAreaHeight)));
    }
    ProgressBar1->setVisible(true);
    // Shown before PlaceControls, so the placement uses the real size and the visible menu bar.
    show();
    PlaceControls();

    SS1->SetCols(kNameColumns);
    SS1->SetRows(1);
    // One row, and one fields_ entry for it, until ShowNames refills the grid.
    fields_.assign(1, NameRowFields{});
    ApplyStoredWidths();
    const auto& cs = ctx_.chartsettings;
    SS1->SetGridFont(GridFontOf(QApplication::font(), cs.CFont, cs.CFontSize, FontSizeRule::Whole));
    for (int c = 1; c <= kNameColumns; ++c) {
        SS1->SetText(0, c, kNameHeadings[size_t(c - 1)]);
        SS1->horizontalHeaderItem(c - 1)->setForeground(QColor(0, 0, 128));
    }
    // Two heading lines at least: a heading wider than its column wraps.
    SS1->WrapHeadings(2);
    // The Id column is hidden, but ReadRow still reads it like any other.
    SS1->setColumnHidden(namecol::Id - 1, true);
    // The names take the width the columns leave; the widths kept stay the user's own.
    SS1->SetStretchColumn(namecol::Name);
    SS1->SetZoom(s.Zoom);

    Label1->setText(QStringLiteral("LOADING Name File "));
    Label1->repaint();
    // ShowNames fills the grid through this window's own Refill.
    ShowNames(ctx_, *this, state);
    ShowIClass();
    HideProgress();

    std::string label = s.ChtData + "NAMES.DAT";
    if (s.Service() == DataService::WholeMarket)
        label += "         During update a NoTrade record will NOT be added to stock categories 90 "
                 "to 99 ";
    Label1->setText(ToQString(label));
}

void NameForm::ApplyStoredWidths() {
    // The grid width is converted to twips at 100% zoom. For example, 7200 twips at zoom 150 gives
    // 4800, which NameColumnWidths divides up. A width of 0 leaves that column as it is.
    const double gridWidth = PixelsToTwipsX(SS1->width()) * 100.0 / std::max(1.0, SS1->Zoom());
    const auto widths = NameColumnWidths(GetSetting(ctx_, kWidthsValue, ""), gridWidth);
    for (int c = 1; c <= kNameStoredWidths; ++c)
        if (widths[size_t(c - 1)] > 0) SS1->SetColWidthTwips(c, widths[size_t(c - 1)]);
}

void NameForm::StoreWidths() {
    std::array<double, kNameStoredWidths> widths{};
    // The widths are read back in twips, the unit ApplyStoredWidths sets them in.
    for (int c = 1; c <= kNameStoredWidths; ++c) widths[size_t(c - 1)] = SS1->ColWidthTwips(c);
    // The widths are a convenience: a store that cannot be written keeps the old ones.
    TrySaveSetting(ctx_, kWidthsValue, FormatNameColumnWidths(widths));
}

void NameForm::ShowIClass() {
    Combo1->clear();
    // With no class file the picker stays empty, and ShowIc then never shows it.
    if (!ctx_.fs().FileExists(IndClassPath(ctx_))) return;
    for (const std::string& line : ClassPickerLines(ReadIndustryClasses(ctx_)))
        Combo1->addItem(ToQString(line));
    Combo1->setCurrentRow(0);
}

void NameForm::ShowIc(int row, int col) {
    // When no picker line matches the cell's class, the previous line stays selected, but the
    // picker still opens.
    if (Combo1->count() == 0 || row < 1) return;
    const int line = ClassPickerLineFor(
        [&] {
            std::vector<std::string> lines;
            lines.reserve(size_t(Combo1->count()));
            for (int i = 0; i < Combo1->count(); ++i)
                lines.push_back(FromQString(Combo1->item(i)->text()));
            return lines;
        }(),
        SS1->Text(row, col));
    if (line >= 0) Combo1->setCurrentRow(line);
    Combo1->setVisible(true);
    Combo1->raise();
}

// ---- the grid's rows for the procedures -------------------------------------------

int NameForm::RowCount() const {
    return SS1->Rows();
}

std::string NameForm::Text(int row, int col) const {
    return SS1->Text(row, col);
}

void NameForm::SetText(int row, int col, const std::string& text) {
    SS1->SetText(row, col, text);
}

void NameForm::ReadRow(int row, NameGridRow& out) const {
    for (int c = 1; c <= kNameColumns; ++c) out.Cell(c) = SS1->Text(row, c);
    // A row without a fields_ entry, row 0 included, reads default hidden fields.
    out.fields = row >= 1 && size_t(row) <= fields_.size() ? fields_[size_t(row - 1)] : NameRowFields{};
}

void NameForm::DeleteRows(int first, int last) {
    // The fields range is clipped to the entries that exist, then resized to the grid's row count,
    // so the two stay equal even if the grid keeps an empty row. With 5 rows, deleting 4 to 9
    // erases entries 3 and 4.
    SS1->DeleteRows(first, last);
    first = std::max(first, 1);
    last = std::min<int>(last, static_cast<int>(fields_.size()));
    if (first <= last)
        fields_.erase(fields_.begin() + (first - 1), fields_.begin() + last);
    fields_.resize(size_t(SS1->Rows()));
}

void NameForm::FormatRow(int row) {
    const QBrush recFill(QColor(192, 192, 192));
    for (int c = 1; c <= kNameColumns; ++c) {
        QTableWidgetItem* it = SS1->item(row - 1, c - 1);
        // A row added by SetRows has no items yet; creating them here gives the new cells their
        // alignment and the grey Rec fill.
        if (!it) {
            it = new QTableWidgetItem();
            SS1->setItem(row - 1, c - 1, it);
        }
        it->setTextAlignment(ColumnAlignment(c));
        if (c == namecol::Rec) it->setBackground(recFill);
    }
}

void NameForm::Refill(const std::vector<NameGridRow>& rows) {
    const int n = static_cast<int>(rows.size());
    SS1->setUpdatesEnabled(false);
    // The guard turns painting back on at every exit, including an exception.
    const auto on = qScopeGuard([this] { SS1->setUpdatesEnabled(true); });
    SS1->clearContents();
    // An empty list still leaves one blank row with default fields.
    SS1->SetRows(std::max(n, 1));
    fields_.assign(size_t(std::max(n, 1)), NameRowFields{});
    const QBrush recFill(QColor(192, 192, 192));
    for (int r = n; r >= 1; --r) {
        const NameGridRow& row = rows[size_t(r - 1)];
        // Rows fill from the last one up. Each tenth row filled reports the count filled before
        // it: with 25 rows, row 16 is the tenth and reports 9.
        if ((n - r + 1) % 10 == 0) SetProgress(n - r);
        for (int c = kNameColumns; c >= 1; --c) {
            auto* it = new QTableWidgetItem(ToQString(row.Cell(c)));
            it->setTextAlignment(ColumnAlignment(c));
            if (c == namecol::Rec) it->setBackground(recFill);
            SS1->setItem(r - 1, c - 1, it);
        }
        fields_[size_t(r - 1)] = row.fields;
    }
}

void NameForm::SelectCell(int row, int col) {
    // Row 0 and rows past the end are ignored.
    if (row < 1 || row > SS1->Rows()) return;
    SS1->SelectRange(row, col, row, col);
    SS1->SetActiveCell(row, col);
}

void NameForm::ShowProgress(int min, int max) {
    // A range of at least 1 keeps the bar from showing the busy pattern that QProgressBar draws
    // when minimum equals maximum.
    ProgressBar1->setRange(min, std::max(min + 1, max));
    ProgressBar1->setValue(min);
    ProgressBar1->setVisible(true);
}

void NameForm::SetProgress(int value) {
    if (value >= ProgressBar1->minimum() && value <= ProgressBar1->maximum())
        ProgressBar1->setValue(value);
}

void NameForm::HideProgress() {
    ProgressBar1->setVisible(false);
    // Reset to the minimum, so the next display starts empty.
    ProgressBar1->setValue(ProgressBar1->minimum());
}

// ---- handlers -------------------------------------------------------------------

void NameForm::SaveNames() {
    vorn::SaveNames(ctx_, *this, state);
}

void NameForm::nmSave_Click() {
    SaveNames();
}

void NameForm::nmPrint_Click() {
    printCommand.Run([this](IPrintSetupHost& host, const PrinterForCopy& printers) {
        const Grid::Range sel = SS1->Selection();
        // Only the selected rows, top to bottom, are printed.
        PrintNameList(ctx_, host, *this, sel.top, sel.bottom, printers);
    });
}

void NameForm::nmQuit_Click() {
    // close() returns false when the close is refused, and the form name is then kept.
    if (close()) ctx_.shell.ActiveFormName.clear();
}

void NameForm::nmAdd_Click() {
    // The new row gets a fields_ entry, formatting and its number as Rec text, and the cursor goes
    // to its code cell. Past row 15 the view scrolls, so that at n 40 the top row is 25.
    const int n = SS1->Rows() + 1;
    SS1->SetRows(n);
    fields_.resize(size_t(n));
    FormatRow(n);
    SS1->SetText(n, namecol::Rec, CStr(std::int32_t(n)));
    SelectCell(n, namecol::Code);
    if (n > 15) SS1->SetTopRow(n - 15);
    state.FileChanged = true;
}

void NameForm::nmDelete_Click() {
    const Grid::Range sel = SS1->Selection();
    // Changed only when the user confirmed and rows were deleted.
    if (DeleteNameRows(ctx_, *this, sel.top, sel.bottom)) state.FileChanged = true;
}

void NameForm::Sort(std::int16_t mode) {
    state.SortMode = mode;
    SortNames(ctx_, *this, state);
}

void NameForm::nmMList_Click() {
    // The file is marked changed as soon as the master list window is asked for, whatever happens
    // in it.
    if (links_.showMasterList) links_.showMasterList(*this);
    state.FileChanged = true;
}

void NameForm::mnRmvWar_Click() {
    DeleteWarrants(ctx_, *this, state);
}

void NameForm::nmDupE_Click() {
    RemoveDuplicateNames(ctx_, *this, state);
}

void NameForm::nmIndUp_Click() {
    BusyGuard busy(ctx_.busy());
    if (FillClassesFromStock(*this)) state.FileChanged = true;
}

void NameForm::nmCngCase_Click() {
    TitleCaseNames(*this);
    state.FileChanged = true;
}

void NameForm::nmClean_Click() {
    if (CleanOptionalDetails(ctx_, *this)) state.FileChanged = true;
}

void NameForm::nmRemExOpt_Click() {
    BusyGuard busy(ctx_.busy());
    RemoveExpiredOptions(*this);
    state.FileChanged = true;
}

void NameForm::mnDisp_Click() {
    if (links_.chooseZoom) links_.chooseZoom();
    SS1->SetZoom(ctx_.shell.Zoom);
    SS1->viewport()->update();
}

bool NameForm::SS1_EndEdit(int, int col, const std::string& text) {
    // Any finished edit marks the file changed, even one that is then refused.
    state.FileChanged = true;
    const NameEditCheck check = CheckNameEdit(col, text);
    if (!check.accepted) {
        ctx_.messages().MsgBox(check.message, mb::OKOnly, check.caption);
        return false;
    }
    // CheckNameEdit may return a different text; that text replaces what was typed.
    if (check.text != text) SS1->SetEditResult(check.text);
    return true;
}

void NameForm::SS1_HeadingClick(int col) {
    if (col == namecol::Code || col == namecol::Cat || col == namecol::Class) {
        // Headings of Code, Cat and Class sort by those keys. Whatever heading is clicked, the
        // cursor then goes to row 1's Rec cell.
        Sort(col == namecol::Code ? 2 : col == namecol::Cat ? 1 : 3);
    } else {
        for (int key : {Qt::Key_Down, Qt::Key_Up}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(SS1, &press);
        }
    }
    SelectCell(1, namecol::Rec);
}

void NameForm::SS1_CellChanged(int row, int col) {
    // The picker shows only for the Class column of a data row and hides on any other cell.
    if (col == namecol::Class && row >= 1)
        ShowIc(row, col);
    else
        Combo1->setVisible(false);
}

void NameForm::Combo1_DblClick(int line) {
    if (line < 0 || line >= Combo1->count()) return;
    // A line without a class leaves the cell and FileChanged untouched.
    const std::string cls = ClassOfPickerLine(FromQString(Combo1->item(line)->text()));
    if (cls.empty()) return;
    const int row = SS1->ActiveRow();
    if (row >= 1 && row <= SS1->Rows()) SS1->SetText(row, namecol::Class, cls);
    state.FileChanged = true;
}

bool NameForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == SS1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter on a cell not being edited opens the editor, except in column 1 (Rec). Returning
        // true keeps the grid from also handling the key.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !SS1->IsEditing() &&
            SS1->ActiveCol() > 1 && SS1->ActiveRow() >= 1) {
            Guard([this] { SS1->StartEdit(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ---- closing --------------------------------------------------------------------

bool NameForm::Form_QueryUnload() {
    // Widths are stored before the question, so they are kept even when the window stays open.
    StoreWidths();
    if (state.FileChanged) {
        if (ctx_.messages().MsgBox("File has changed. SAVE Changes?", mb::YesNo,
                                   std::string(kCaption)) == mb::Yes) {
            // The window stays open with what was saved or could not be.
            SaveNames();
            return false;
        }
        // After "No", a later close does not ask again.
        state.FileChanged = false;
    }
    ctx_.shell.ActiveFormName.clear();
    if (links_.restoreMenus) links_.restoreMenus();
    return true;
}

void NameForm::Form_Unload() {
    // Runs once, however many close events follow.
    if (unloaded_) return;
    unloaded_ = true;
    auto& s = ctx_.shell;
    s.ActiveFormName.clear();
    s.HelpContext = "99";
    if (s.CallerCode == Caller::None && links_.restoreMenus) links_.restoreMenus();
    s.CallerCode = Caller::None;
}

void NameForm::closeEvent(QCloseEvent* e) {
    // The window stays while its list prints, whatever events run meanwhile.
    if (printCommand.Printing()) {
        e->ignore();
        return;
    }
    // Once unloaded, any later close goes through without the save question.
    if (unloaded_) {
        e->accept();
        return;
    }
    bool close = true;
    // close starts true, so if Form_QueryUnload throws, the window still closes.
    Guard([&] { close = Form_QueryUnload(); });
    if (!close) {
        e->ignore();
        return;
    }
    Guard([this] { Form_Unload(); });
    e->accept();
}

}  // namespace vorn
