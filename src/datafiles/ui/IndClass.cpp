/*
 * Builds the Industry Classifications window: a two-column grid of class Ids and names, with menu
 * actions to close, add, delete and sort rows and to choose the grid zoom. The constructor reads
 * the shell state and loads the table through ShowIndClass. Any add, delete, sort or non-blank
 * edit sets changed_, and then Unload writes every grid row back when the window closes. When the
 * caller code on opening is one of the four picker callers, a click on a data row hands its
 * trimmed Id to onPick_ and closes the window. PickIndustryClass runs that picker modally in its
 * own event loop and returns what was picked.
 */
#include "datafiles/ui/IndClass.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/GridFont.h"
#include "common/ui/MenuHost.h"
#include "common/ui/QtWindowPlacement.h"
#include "datafiles/IndustryClasses.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtConvert.h"
#include "settings/ui/F1Size.h"

namespace vorn {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kDarkRed(192, 0, 0);
const QColor kBlack(0, 0, 0);

constexpr const char* kCaption = "Industry Classifications";
constexpr double kIdWidth = 1280, kNameWidth = 4352;  // twips

}  // namespace

IndClass::IndClass(Context& ctx, IMenuHost& host, std::function<void(const std::string& id)> onPick,
                   QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), host_(host), onPick_(std::move(onPick)) {
    setObjectName(QStringLiteral("IndClass"));
    setWindowTitle(QString::fromLatin1(kCaption));

    MenuBar = new QMenuBar(this);
    icSave = MenuBar->addAction(QStringLiteral("&Close"));
    icSave->setObjectName(QStringLiteral("icSave"));
    QMenu* edit = MenuBar->addMenu(QStringLiteral("&Edit"));
    icAddRow = edit->addAction(QStringLiteral("&Add Row"));
    icAddRow->setObjectName(QStringLiteral("icAddRow"));
    icDelRw = edit->addAction(QStringLiteral("&Delete Row"));
    icDelRw->setObjectName(QStringLiteral("icDelRw"));
    edit->addSeparator();
    icSrtIC = edit->addAction(QStringLiteral("&Sort List"));
    icSrtIC->setObjectName(QStringLiteral("icSrtIC"));
    icDisp = MenuBar->addAction(QStringLiteral("&Display"));
    icDisp->setObjectName(QStringLiteral("icDisp"));

    SS1 = new Grid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(SS1);

    // Turns a member function pointer into a slot that runs it inside Guarded with the window's
    // caption.
    auto guarded = [this](void (IndClass::*fn)()) {
        return Guarded(ctx_, kCaption, [this, fn] { (this->*fn)(); });
    };
    connect(icSave, &QAction::triggered, this, [this] { close(); });
    connect(icAddRow, &QAction::triggered, this, guarded(&IndClass::icAddRow_Click));
    connect(icDelRw, &QAction::triggered, this, guarded(&IndClass::icDelRw_Click));
    connect(icSrtIC, &QAction::triggered, this, guarded(&IndClass::SortIC));
    connect(icDisp, &QAction::triggered, this, guarded(&IndClass::icDisp_Click));
    // Qt counts rows and columns from 0, while the handlers use the grid's numbering with the
    // heading at row 0. A click on Qt cell (0, 0) therefore reaches SS1_Click as row 1, column 1.
    connect(SS1, &QTableWidget::cellClicked, this, [this](int row, int col) {
        RunGuarded(ctx_, kCaption, [&] { SS1_Click(row + 1, col + 1); });
    });
    connect(SS1, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        RunGuarded(ctx_, kCaption, [&] { SS1_DblClick(row + 1, col + 1); });
    });
    connect(SS1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            guarded(&IndClass::SS1_HeadingClick));
    // ok starts false, so the edit is accepted only when SS1_EndEdit ran and returned true.
    SS1->onEndEdit = [this](int row, int col, const std::string& text) {
        bool ok = false;
        RunGuarded(ctx_, kCaption, [&] { ok = SS1_EndEdit(row, col, text); });
        return ok;
    };
    // Column 1 shows its numbers with the format "000", centred.
    connect(SS1, &QTableWidget::itemChanged, this, [](QTableWidgetItem* it) {
        // Only the Id column is reformatted. Text and alignment are set only when they differ,
        // because each set raises itemChanged again for the same item.
        if (it->column() != 0) return;
        const std::string text = FromQString(it->text());
        const std::string shown = FormatClassId(text);
        if (shown != text) it->setText(ToQString(shown));
        if (it->textAlignment() != int(Qt::AlignCenter)) it->setTextAlignment(Qt::AlignCenter);
    });
    // The filter handles Return and Enter outside an edit; the destructor removes it again.
    SS1->installEventFilter(this);

    // The load.
    auto& s = ctx_.shell;
    s.HelpContext = std::to_string(kHelpTopic);
    changed_ = false;
    // The previous active form name is kept so that Unload can put it back.
    activeBefore_ = s.ActiveFormName;
    s.ActiveFormName = "IndClass";
    const Caller caller = s.CallerCode;
    // Any other caller code leaves caller_ at None, and the window opens as a plain editor.
    if (caller == kChartSelection || caller == kScanTwoThree || caller == kScanOne ||
        caller == kScanThree)
        caller_ = caller;
    // The chart selection picker gets a grid whose cells cannot be edited.
    if (caller_ == kChartSelection) SS1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The grid gets two columns and a single row for the headings; ShowIndClass then resizes it to
    // the table.
    SS1->SetCols(2);
    SS1->SetRows(1);
    SS1->SetColWidthTwips(1, kIdWidth);
    SS1->SetColWidthTwips(2, kNameWidth);
    SS1->SetText(0, 1, "Class Id");
    SS1->SetText(0, 2, "Industry Classification");
    const auto& cs = ctx_.chartsettings;
    SS1->SetGridFont(GridFontOf(SS1->font(), cs.CFont, cs.CFontSize, FontSizeRule::AsWritten,
                                cs.CFontBold, cs.CFontItalic));
    SS1->SetZoom(s.Zoom);
    QPalette palette = SS1->palette();
    palette.setColor(QPalette::Text, kNavy);
    SS1->setPalette(palette);
    ShowIndClass();
    SS1->SetActiveCell(1, 1);
    SS1->SelectRange(1, 1, 1, 1);
    ctx_.busy().SetBusy(false);
}

IndClass::~IndClass() {
    // Detaches the grid's edit hook and event filter so the grid, still alive as a child, cannot
    // call into this object after its destructor has begun.
    SS1->onEndEdit = nullptr;
    SS1->removeEventFilter(this);
}

void IndClass::Fit() {
    // The window takes the child area's full height and 60% of its width; for example, a width of
    // 1000 gives 600.
    PlaceInChildArea(*this, ctx_.shell.ChildAreaHeight, 0.6 * ctx_.shell.ChildAreaWidth);
}

void IndClass::SetRow(int row, const IndustryClass& c, const QColor& colour) {
    // Grid rows count from 1 under the heading, so Qt's cell for grid row r is item(r - 1, col).
    SS1->SetText(row, 1, FormatClassId(c.Id));
    SS1->SetText(row, 2, c.Name);
    // Group classes always show in dark red, whatever colour the caller passed.
    const QColor& shown = IsGroupClass(c.Id) ? kDarkRed : colour;
    for (int col = 0; col < 2; ++col)
        if (QTableWidgetItem* it = SS1->item(row - 1, col)) it->setForeground(shown);
}

void IndClass::ShowIndClass() {
    const std::vector<IndustryClass> rows = ReadIndustryClasses(ctx_);
    // The grid is sized to one more than the number of table entries, and entry r goes to grid row
    // r + 1, drawn in navy.
    SS1->SetRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) SetRow(static_cast<int>(r) + 1, rows[r], kNavy);
}

void IndClass::SortIC() {
    changed_ = true;
    std::vector<IndustryClass> rows;
    // Rows are read back from the grid, so the sort includes edits not yet written. The sorted
    // rows are redrawn in black.
    for (int r = 1; r <= SS1->Rows(); ++r) rows.push_back({SS1->Text(r, 1), SS1->Text(r, 2)});
    SortIndustryClasses(rows);
    for (std::size_t r = 0; r < rows.size(); ++r) SetRow(static_cast<int>(r) + 1, rows[r], kBlack);
    if (SS1->Rows() > 0) {
        SS1->SetActiveCell(1, 1);
        SS1->SelectRange(1, 1, 1, 1);
    }
}

void IndClass::icAddRow_Click() {
    // Adds a blank row (a default IndustryClass) and makes its Id cell active, ready to type into.
    const int row = SS1->Rows() + 1;
    SS1->SetRows(row);
    SetRow(row, IndustryClass{}, kBlack);
    SS1->SetActiveCell(row, 1);
    SS1->SelectRange(row, 1, row, 1);
    changed_ = true;
}

void IndClass::icDelRw_Click() {
    Grid::Range sel = SS1->Selection();
    // A selection whose top is the heading row (0) falls back to the active row alone. Rows
    // outside 1..Rows() are not deleted.
    if (sel.top == 0) sel.top = sel.bottom = SS1->ActiveRow();
    if (sel.top >= 1 && sel.top <= SS1->Rows()) SS1->DeleteRows(sel.top, sel.bottom);
    changed_ = true;
    ctx_.busy().SetBusy(false);
}

void IndClass::icDisp_Click() {
    // The zoom dialog leaves its choice in the shell's Zoom, which the grid then takes before
    // repainting.
    ChooseGridZoom(ctx_, host_);
    SS1->SetZoom(ctx_.shell.Zoom);
    SS1->viewport()->update();
}

bool IndClass::SS1_EndEdit(int, int col, const std::string& text) {
    // A blank edit does not count as a change. Any other verdict marks the table changed, but only
    // Accepted keeps the text; otherwise the edit is cancelled and focus returns to the grid.
    const ClassEdit verdict = CheckClassEdit(ctx_, col, text);
    if (verdict == ClassEdit::Blank) return true;
    changed_ = true;
    if (verdict == ClassEdit::Accepted) return true;
    SS1->CancelEdit();
    SS1->setFocus();
    return false;
}

void IndClass::Pick(int row) {
    // The Id is trimmed before it is handed on, and the window closes even when no callback was
    // given.
    const std::string id = Trim(SS1->Text(row, 1));
    if (onPick_) onPick_(id);
    close();
}

void IndClass::SS1_Click(int row, int) {
    // In any picker mode, a single click on a data row picks it; clicks outside rows 1..Rows() are
    // ignored.
    if (IsPicker() && row >= 1 && row <= SS1->Rows()) Pick(row);
}

void IndClass::SS1_DblClick(int row, int) {
    // Only the chart selection also picks on a double click.
    if (caller_ == kChartSelection && row >= 1 && row <= SS1->Rows()) Pick(row);
}

void IndClass::SS1_HeadingClick() {
    // The heading row picks nothing: the active cell steps down and back.
    for (int key : {Qt::Key_Down, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(SS1, &press);
    }
}

void IndClass::SS1_Enter() {
    // Enter in a name goes on to the Id of the next row.
    const int row = SS1->ActiveRow();
    // Moves only from column 2 and not from the last row. The filter consumes the key in every
    // case.
    if (SS1->ActiveCol() != 2 || row >= SS1->Rows()) return;
    SS1->SetActiveCell(row + 1, 1);
    SS1->SelectRange(row + 1, 1, row + 1, 1);
}

bool IndClass::eventFilter(QObject* watched, QEvent* e) {
    // While a cell is being edited, the key passes on untouched to the edit.
    if (watched == SS1 && e->type() == QEvent::KeyPress && !SS1->IsEditing()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunGuarded(ctx_, kCaption, [this] { SS1_Enter(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void IndClass::Unload() {
    // unloaded_ makes the write and the shell reset happen only once.
    if (unloaded_) return;
    unloaded_ = true;
    if (changed_) {
        std::vector<IndustryClass> rows;
        // Rows are written in grid order, including added rows that were left blank.
        for (int r = 1; r <= SS1->Rows(); ++r) rows.push_back({SS1->Text(r, 1), SS1->Text(r, 2)});
        RunGuarded(ctx_, kCaption, [&] { WriteIndustryClasses(ctx_, rows); });
    }
    // The caller code is cleared on every close, picker or not, so PickIndustryClass returns with
    // it at None.
    ctx_.shell.CallerCode = Caller::None;
    ctx_.shell.HelpContext = "99";
    // The window it was opened over (a scan) is fitted on a resize again.
    if (ctx_.shell.ActiveFormName == "IndClass") ctx_.shell.ActiveFormName = activeBefore_;
}

void IndClass::closeEvent(QCloseEvent* e) {
    Unload();
    e->accept();
}

std::optional<std::string> PickIndustryClass(Context& ctx, IMenuHost& host, QWidget* parent) {
    // The caller code must be set before construction, because the constructor reads it to become
    // a read-only picker.
    ctx.shell.CallerCode = IndClass::kChartSelection;
    std::optional<std::string> picked;
    auto* w = new IndClass(
        ctx, host, [&picked](const std::string& id) { picked = id; }, parent);
    // WA_DeleteOnClose makes close destroy the window, and its destroyed signal quits the local
    // loop, so the function returns only once the window is gone.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    loop.exec();
    return picked;
}

}  // namespace vorn
