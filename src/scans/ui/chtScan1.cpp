/*
 * Builds the first chart scan window: criteria check boxes with their entry boxes, Proceed, Close
 * and Print buttons, and a results grid. ShowChartScan1 creates it through the menu host and calls
 * Form_Load only on a new window, which restores column widths and criteria from settings. Proceed
 * checks the selections with CheckScanSelections, and on success RunScan runs RunChartScan and
 * fills the grid. Right-clicks on headings sort, and on rows delete after a prompt. Print turns
 * the grid text into a ScanReport. running_ blocks Proceed, right-clicks and closing while a scan
 * runs. At the first accepted close, the hits (when NoHits is false), the widths and the criteria
 * are saved once, guarded by unloaded_.
 */
#include "scans/ui/chtScan1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "common/ColumnWidths.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/GridFont.h"
#include "common/ui/MenuHost.h"
#include "common/ui/QtWindowFrame.h"
#include "common/ui/QtWindowPlacement.h"
#include "datafiles/ui/IndClass.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtConvert.h"
#include "pricedata/PriceGrid.h"
#include "scans/ChartScanResults.h"
#include "scans/ChartScanRun.h"
#include "scans/ui/ScanWindowParts.h"
#include "settings/ChartSettingsLoad.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Caption under which Guarded and RunGuarded report failures of this window's handlers.
const char* const kCaption = "Chart Scan";
// Setting names: one holds the column widths, the other the criteria text that FormatScan1Other
// writes and ApplyScan1Other reads back.
const char* const kWidthsValue = "Scan1_Form";
const char* const kCriteriaValue = "Scan1_Other";
// Eight headings for grid columns 1 to 8, written by SetHeadings into row 0.
const char* const kHeadings[] = {"Code",        "Last $", "% +/ -",   "Stochastic",
                                 "Williams %R", "ROC",    "Momentum", "R.S.I"};
const QColor kNavy(0, 0, 128);
const QColor kDarkRed(192, 0, 0);
// A 1-based grid column ("% +/ -"). QTableWidget calls such as item() and setItem() take
// kPercentColumn - 1.
constexpr int kPercentColumn = 3;
// Used for the starting window width and as the grid width that ApplyStoredWidths falls back on
// before the grid is laid out.
constexpr double kDesignWidth = 10500;  // twips

}  // namespace

// Only builds the controls and layouts. Settings, fonts and headings are applied later by
// Form_Load.
chtScan1::chtScan1(Context& ctx, IMenuHost& host, QWidget* parent)
    : QWidget(parent),
      printCommand(ctx, this, QStringLiteral("Chart Scan.pdf")),
      ctx_(ctx),
      host_(host) {
    setObjectName(QStringLiteral("chtScan1"));
    setWindowTitle(QString());

    Label1 = MakePlainLabel(this, "Label1",
                            "Indicates rises and falls over a selected magnitude and new buy/sell "
                            "signals from selected indicators");
    auto* label2 = MakePlainLabel(this, "Label2", "Scan Selections");
    QFont bold = label2->font();
    bold.setBold(true);
    label2->setFont(bold);

    Check7 = MakeCheckBox(this, "Check7", "By closing price range");
    Text3 = MakeEntryBox(this, "Text3", 800);
    Text2 = MakeEntryBox(this, "Text2", 800);
    Check1 = MakeCheckBox(this, "Check1", "Percentage Rise");
    Text1 = MakeEntryBox(this, "Text1", 600);
    Check15 = MakeCheckBox(this, "Check15", "Percentage Fall");
    Text6 = MakeEntryBox(this, "Text6", 600);
    Check8 = MakeCheckBox(this, "Check8", "Check only Category ");
    Text4 = MakeEntryBox(this, "Text4", 600);
    Check14 = MakeCheckBox(this, "Check14", "Check only Industry Class ");
    Text5 = MakeEntryBox(this, "Text5", 600);
    Check16 = MakeCheckBox(this, "Check16", "Do not check warrants");
    Check2 = MakeCheckBox(this, "Check2", "Stochastic ");
    Check3 = MakeCheckBox(this, "Check3", "Williams %R");
    Check5 = MakeCheckBox(this, "Check5", "Rate of Change");
    Check6 = MakeCheckBox(this, "Check6", "Momentum");
    Check13 = MakeCheckBox(this, "Check13", "RSI");
    Check9 = MakeCheckBox(this, "Check9", "OB (over bought)");
    Check12 = MakeCheckBox(this, "Check12", "Cut OB (up or down)");
    Check10 = MakeCheckBox(this, "Check10", "OS (over sold)");
    Check11 = MakeCheckBox(this, "Check11", "Cut OS (up or down) ");
    Command1 = new QPushButton(QStringLiteral("Proceed"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Print"), this);
    Command3->setObjectName(QStringLiteral("Command3"));

    // Three columns of criteria with the buttons on their right.
    auto* criteria = new QGridLayout;
    // 120 twips between criteria columns, converted to pixels for the screen.
    criteria->setHorizontalSpacing(TwipsToPixelsX(120));
    criteria->setVerticalSpacing(2);
    // Packs a check box, its entry box and a unit label to the left. The trailing stretch keeps
    // them together when the row is wider.
    auto boxRow = [](std::initializer_list<QWidget*> ws) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        for (QWidget* w : ws) row->addWidget(w);
        row->addStretch(1);
        return row;
    };
    auto* minLabel = MakePlainLabel(this, "Label6", "Min");
    auto* maxLabel = MakePlainLabel(this, "Label5", "Max");
    auto* priceBoxes = new QGridLayout;
    priceBoxes->setSpacing(2);
    priceBoxes->addWidget(minLabel, 0, 0);
    priceBoxes->addWidget(maxLabel, 0, 1);
    priceBoxes->addWidget(Text3, 1, 0);
    priceBoxes->addWidget(Text2, 1, 1);
    priceBoxes->setColumnStretch(2, 1);
    auto* priceRow = new QVBoxLayout;
    priceRow->setSpacing(0);
    priceRow->addWidget(Check7);
    priceRow->addLayout(priceBoxes);
    // The price criterion spans grid rows 0 and 1 of column 0, so the rise row starts at row 2.
    criteria->addLayout(priceRow, 0, 0, 2, 1);
    criteria->addLayout(boxRow({Check1, Text1, MakePlainLabel(this, "Label3", "%")}), 2, 0);
    criteria->addLayout(boxRow({Check15, Text6, MakePlainLabel(this, "Label11", "%")}), 3, 0);
    criteria->addLayout(boxRow({Check8, Text4, MakePlainLabel(this, "Label7", "stocks")}), 4, 0);
    criteria->addLayout(boxRow({Check14, Text5, MakePlainLabel(this, "Label10", "stocks")}), 5, 0);
    criteria->addWidget(Check16, 6, 0);
    // Oscillators start at row 1, leaving row 0 of column 1 empty. Row 0 of column 2 holds the
    // "Notify" label above the signal kinds.
    int r = 1;
    for (QCheckBox* c : {Check2, Check3, Check5, Check6, Check13}) criteria->addWidget(c, r++, 1);
    criteria->addWidget(MakePlainLabel(this, "Label9", "Notify"), 0, 2);
    r = 1;
    for (QCheckBox* c : {Check9, Check12, Check10, Check11}) criteria->addWidget(c, r++, 2);
    criteria->addWidget(Command1, 1, 3);
    criteria->addWidget(Command2, 2, 3);
    criteria->addWidget(Command3, 4, 3);
    // The empty column 4 takes all spare width, so the criteria and buttons keep their natural
    // widths.
    criteria->setColumnStretch(4, 1);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));

    auto* label4 = MakePlainLabel(this, "Label4", "ANALYSIS RESULTS        Date:");
    Label8 = MakePlainLabel(this, "Label8", "");
    auto* results = new QHBoxLayout;
    results->addWidget(label4);
    results->addWidget(Label8);
    results->addStretch(1);

    SS1 = new Grid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->verticalHeader()->setVisible(false);
    SS1->setTextElideMode(Qt::ElideNone);
    // The grid cannot be edited. Rows change only through a scan, a sort or a delete.
    SS1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The content scrolls when the child area is smaller than it.
    auto* layout = new QVBoxLayout(ScrollingContent(*this));
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(Label1);
    layout->addWidget(label2);
    layout->addLayout(criteria);
    layout->addWidget(line);
    layout->addLayout(results);
    layout->addWidget(SS1, 1);
    // 10500 by 7200 twips converted to pixels. Form_Load then places the window in the child area.
    resize(TwipsToPixelsX(kDesignWidth), TwipsToPixelsY(7200));

    // Proceed and Print run through Guarded with kCaption. Close calls close() directly, and
    // closeEvent wraps its own saving in RunGuarded.
    auto guarded = [this](auto fn) { return Guarded(ctx_, kCaption, fn); };
    connect(Command1, &QPushButton::clicked, this, guarded([this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
    connect(Command3, &QPushButton::clicked, this, guarded([this] { Command3_Click(); }));
    // Any toggle of a box that owns an entry box re-runs EnableBoxes, so each entry box is enabled
    // only while its check box is ticked.
    for (QCheckBox* c : {Check7, Check1, Check15, Check8, Check14})
        connect(c, &QCheckBox::toggled, this, [this] { EnableBoxes(); });
    // Handles Text5's double-click and focus loss through the two callbacks. The window owns it
    // and deletes it in the destructor.
    classFilter_ = new ClassBoxFilter(
        ctx_, kCaption, Text5, [this] { Text5_DblClick(); }, [this] { Text5_LostFocus(); });
    SS1->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SS1->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) {
                // logicalIndexAt gives -1 outside any section, so col becomes 0. SS1_RClick then
                // matches no sort but still sends the repaint keys.
                const int col = SS1->horizontalHeader()->logicalIndexAt(pos) + 1;
                RunGuarded(ctx_, kCaption, [&] { SS1_RClick(0, col); });
            });
    SS1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SS1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // rowAt gives -1 below the last row, making row 0. The return stops that click from being
        // taken as a heading click.
        const int row = SS1->rowAt(pos.y()) + 1;
        const int col = SS1->columnAt(pos.x()) + 1;
        if (row < 1) return;
        RunGuarded(ctx_, kCaption, [&] { SS1_RClick(row, col); });
    });
}

chtScan1::~chtScan1() {
    // Nothing of the window answers the box while it goes.
    delete classFilter_;
}

// ---- loading ----------------------------------------------------------------

QFont chtScan1::ChartFont() const {
    const auto& cs = ctx_.chartsettings;
    // Uses the chart settings' font name and size, sized by the Rounded rule; SS1's own font is
    // passed to GridFontOf as well. Used for result rows, the re-sorted percent cells and the
    // header.
    return GridFontOf(SS1->font(), cs.CFont, cs.CFontSize, FontSizeRule::Rounded);
}

void chtScan1::Form_Load() {
    auto& s = ctx_.shell;
    // At the child area's top left, as tall as the area and no wider.
    PlaceInChildArea(*this, s.ChildAreaHeight, 0);
    // Help topic 500 while the window is loaded. Form_Unload puts "99" back.
    s.HelpContext = std::to_string(kHelpTopic);
    s.ActiveFormName = "Scan1";

    // The grid gets Arial 8 here; ChartFont styles the rows and the header later.
    SS1->SetGridFont(QFont(QStringLiteral("Arial"), 8));
    SS1->SetCols(kScanColumns);
    SS1->SetRows(1);
    ApplyStoredWidths();
    SS1->SetZoom(s.Zoom);
    SetHeadings();
    // Set before any scan, so closing without a run leaves the saved scan list untouched.
    NoHits = true;

    Scan1Selections sel;
    try {
        // Fills sel from the stored criteria text. A VbError keeps the default selections.
        ApplyScan1Other(GetSettingOr(ctx_, kCriteriaValue, ""), sel);
    } catch (const VbError&) {
        // an unreadable value leaves the starting state
    }
    // The industry class criterion is never restored, even when stored, so Check14 starts unticked
    // and Text5 disabled.
    sel.indClass = false;
    sel.indClassId.clear();
    SetSelections(sel);
    Text1->selectAll();
    // Print stays off until RunScan finishes a run.
    Command3->setEnabled(false);
}

void chtScan1::ApplyStoredWidths() {
    const std::string stored = GetSettingOr(ctx_, kWidthsValue, "");
    // A grid of 100 pixels or less is taken as not laid out yet, and the 10500-twip design width
    // is used instead. That width sets the default column width passed to ParseScan1Form.
    const double gridWidth =
        PixelsToTwipsX(SS1->width() > 100 ? SS1->width() : TwipsToPixelsX(kDesignWidth));
    const ScanColumnWidths w = ParseScan1Form(stored, DefaultScanColumnWidth(gridWidth));
    // The parse yields an optional width per column. Only columns that have one get their width
    // set.
    for (int c = 1; c <= kScanColumns; ++c)
        if (w[size_t(c - 1)]) SS1->SetColWidthTwips(c, *w[size_t(c - 1)]);
}

void chtScan1::SetHeadings() {
    for (int c = 1; c <= 8; ++c) {
        SS1->SetText(0, c, kHeadings[c - 1]);
        SS1->horizontalHeaderItem(c - 1)->setForeground(kNavy);
    }
    QFont f = ChartFont();
    // Header font scaled by the grid zoom. For example, a 10 pt chart font at zoom 150 gives 15
    // pt.
    f.setPointSizeF(f.pointSizeF() * SS1->Zoom() / 100.0);
    SS1->horizontalHeader()->setFont(f);
    // Hides the last grid column. Its cells still hold text that Text() can read.
    SS1->setColumnHidden(kScanColumns - 1, true);
}

void chtScan1::Fit() {
    QtWindowFrame frame(*this);
    ControlBox grid = BoxOf(*SS1);
    FitScan1(ctx_, frame, grid);  // the layout gives the grid the new height
}

Scan1Selections chtScan1::Selections() const {
    Scan1Selections s;
    auto text = [](const QLineEdit* t) { return FromQString(t->text()); };
    s.priceRange = Check7->isChecked();
    s.minPrice = text(Text3);
    s.maxPrice = text(Text2);
    s.rise = Check1->isChecked();
    s.risePct = text(Text1);
    s.fall = Check15->isChecked();
    s.fallPct = text(Text6);
    s.category = Check8->isChecked();
    s.categoryNo = text(Text4);
    s.indClass = Check14->isChecked();
    s.indClassId = text(Text5);
    s.skipWarrants = Check16->isChecked();
    s.stoch = Check2->isChecked();
    s.wms = Check3->isChecked();
    s.roc = Check5->isChecked();
    s.mom = Check6->isChecked();
    s.rsi = Check13->isChecked();
    // Order OB, Cut OB, OS, Cut OS, matching the kinds fields that SetSelections reads.
    s.kinds = {Check9->isChecked(), Check12->isChecked(), Check10->isChecked(),
               Check11->isChecked()};
    return s;
}

void chtScan1::SetSelections(const Scan1Selections& s) {
    Check7->setChecked(s.priceRange);
    Text3->setText(ToQString(s.minPrice));
    Text2->setText(ToQString(s.maxPrice));
    Check1->setChecked(s.rise);
    Text1->setText(ToQString(s.risePct));
    Check15->setChecked(s.fall);
    Text6->setText(ToQString(s.fallPct));
    Check8->setChecked(s.category);
    Text4->setText(ToQString(s.categoryNo));
    Check14->setChecked(s.indClass);
    Text5->setText(ToQString(s.indClassId));
    Check16->setChecked(s.skipWarrants);
    Check2->setChecked(s.stoch);
    Check3->setChecked(s.wms);
    Check5->setChecked(s.roc);
    Check6->setChecked(s.mom);
    Check13->setChecked(s.rsi);
    Check9->setChecked(s.kinds.OB);
    Check12->setChecked(s.kinds.CutOB);
    Check10->setChecked(s.kinds.OS);
    Check11->setChecked(s.kinds.CutOS);
    // setChecked emits toggled only when the state changes, so the entry boxes are refreshed here
    // explicitly.
    EnableBoxes();
}

void chtScan1::EnableBoxes() {
    Text3->setEnabled(Check7->isChecked());
    Text2->setEnabled(Check7->isChecked());
    Text1->setEnabled(Check1->isChecked());
    Text6->setEnabled(Check15->isChecked());
    Text4->setEnabled(Check8->isChecked());
    Text5->setEnabled(Check14->isChecked());
}

// ---- Proceed and the run ------------------------------------------------------

void chtScan1::Command1_Click() {
    // A second Proceed during a run does nothing.
    if (running_) return;
    // A non-empty message means the selections failed. check.focus then names the box at fault,
    // and check.criteria is used only on success.
    const ProceedCheck check = CheckScanSelections(Selections(), ScanPeriodsOf(ctx_.chartsettings));
    if (!check.message.empty()) {
        ctx_.messages().MsgBox(check.message, mb::OKOnly, std::string("Analysis"));
        QLineEdit* focus = nullptr;
        switch (check.focus) {
            case ScanBox::MinPrice:
                focus = Text3;
                break;
            case ScanBox::MaxPrice:
                focus = Text2;
                break;
            case ScanBox::RisePct:
                focus = Text1;
                break;
            case ScanBox::FallPct:
                focus = Text6;
                break;
            case ScanBox::CategoryNo:
                focus = Text4;
                break;
            case ScanBox::IndClassId:
                focus = Text5;
                break;
            case ScanBox::None:
                break;
        }
        // ScanBox::None leaves focus where it was, after the message box.
        if (focus) focus->setFocus();
        return;
    }
    RunScan(check.criteria);
}

void chtScan1::RunScan(const ScanCriteria& c) {
    // The grid is emptied to one blank row.
    SS1->SetRows(1);
    // The grid is cut to one row and that row's cells are cleared, so old hits never mix with new
    // ones.
    SS1->ClearRange(1, 1, 1, kScanColumns);
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    Command2->setEnabled(false);
    // While running_ is set, closeEvent ignores close requests and SS1_RClick and Command1_Click
    // return at once.
    running_ = true;
    NoHits = true;
    ScanOutcome outcome;
    try {
        outcome = RunChartScan(ctx_, c, ScanPeriodsOf(ctx_.chartsettings));
    } catch (...) {
        running_ = false;
        Command1->setEnabled(true);
        Command2->setEnabled(true);
        Command3->setEnabled(true);
        throw;
    }
    running_ = false;

    const int n = static_cast<int>(outcome.hits.size());
    SS1->setUpdatesEnabled(false);
    // At least one row is kept even with no hits, so the grid keeps its blank row.
    SS1->SetRows(std::max(1, n));
    for (int row = 1; row <= n; ++row) {
        const ScanHit& hit = outcome.hits[size_t(row - 1)];
        const auto texts = ScanRowTexts(hit);
        for (int col = 1; col <= kScanColumns; ++col)
            if (col != kPercentColumn || hit.percent != 0)
                SS1->SetText(row, col, texts[size_t(col - 1)]);
        FmtRow(row);
        // FmtRow has just set every cell black, so the dark red must come after it.
        if (hit.percent < 0) SS1->item(row - 1, kPercentColumn - 1)->setForeground(kDarkRed);
    }
    SS1->setUpdatesEnabled(true);
    // With no hits, Label8 keeps its earlier date and NoHits stays true, so closing saves no list.
    if (n > 0) {
        Label8->setText(ToQString(ScanDateText(outcome.hitDate)));
        // The last hit is shown while the end message is up. After the message is dismissed, the
        // grid goes back to the first row.
        SS1->SetActiveCell(n, 1);
        SS1->scrollToItem(SS1->item(n - 1, 0));
        NoHits = false;
    }

    Command1->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    ctx_.messages().MsgBox(ScanEndMessage(c, outcome), mb::OKOnly, std::string(kScanCaption));
    if (n > 0) {
        SS1->SetActiveCell(1, 1);
        SS1->scrollToTop();
    }
    raise();
    Command2->setFocus();
}

void chtScan1::FmtRow(int row) {
    // Rows outside 1..Rows() are ignored.
    if (row < 1 || row > SS1->Rows()) return;
    const QFont font = ChartFont();
    for (int col = 1; col <= SS1->Cols(); ++col) {
        QTableWidgetItem* it = SS1->item(row - 1, col - 1);
        // Empty cells get an item, so every cell in the row takes the font, colour and alignment.
        if (!it) {
            it = new QTableWidgetItem;
            SS1->setItem(row - 1, col - 1, it);
        }
        it->setFont(font);
        it->setForeground(Qt::black);
        // Column 1, the code, is left-aligned; all other columns are right-aligned.
        it->setTextAlignment((col == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    SS1->SelectRange(row, 1, row, 1);
}

// ---- sorting and deleting -------------------------------------------------------

void chtScan1::SS1_RClick(int row, int col) {
    if (running_) return;
    // Row 0 is a heading click. Column 1 sorts column 2 then column 1, both ascending as text.
    // Column 2 sorts column 1 as text, then itself descending as a number. The percent column has
    // its own sort.
    if (row == 0) {
        if (col == 1) {
            SS1->Sort(2, true, Grid::SortAs::Text);
            SS1->Sort(1, true, Grid::SortAs::Text);
        } else if (col == 2) {
            SS1->Sort(1, true, Grid::SortAs::Text);
            SS1->Sort(2, false, Grid::SortAs::Number);
        } else if (col == kPercentColumn) {
            SortByPercentage();
        }
        // The cursor steps down and back, which repaints the grid.
        for (int key : {Qt::Key_Down, Qt::Key_Up}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(SS1, &press);
        }
        return;
    }

    const Grid::Range sel = SS1->Selection();
    int r1 = sel.top, r2 = sel.bottom;
    // Without a selection, the clicked row alone is deleted.
    if (r1 < 1) r1 = r2 = row;
    // A start row past the grid's last row deletes nothing.
    if (r1 > SS1->Rows()) return;
    r2 = std::min(r2, SS1->Rows());
    std::string prompt;
    // One row: the prompt names the text of the active column, or column 1 when none is active.
    // Several rows: it names their codes from column 1.
    if (r1 == r2) {
        const int c = std::max(1, SS1->ActiveCol());
        SS1->SetActiveCell(r1, c);
        prompt = DeleteRowsPrompt({SS1->Text(r1, c)}, true);
    } else {
        std::vector<std::string> codes;
        for (int r = r1; r <= r2; ++r) codes.push_back(SS1->Text(r, 1));
        SS1->SetActiveCell(r2, 1);
        prompt = DeleteRowsPrompt(codes, false);
    }
    // Only OK deletes. Cancel, or closing the box, keeps the rows.
    if (ctx_.messages().MsgBox(prompt, mb::OKCancel, std::string("Delete Rows")) != mb::OK) return;
    SS1->DeleteRows(r1, r2);
}

void chtScan1::SortByPercentage() {
    const int n = SS1->Rows();
    // With one row or none there is nothing to order.
    if (n <= 1) return;
    BusyGuard busy(ctx_.busy());
    std::vector<std::string> keys;
    // takeItem lifts every item out of the grid and keeps it in rows. The items are then put back
    // in the new order, so no cell text is copied.
    std::vector<std::vector<QTableWidgetItem*>> rows(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r) {
        keys.push_back(SS1->Text(r, kPercentColumn));
        for (int c = 0; c < SS1->Cols(); ++c)
            rows[size_t(r - 1)].push_back(SS1->takeItem(r - 1, c));
    }
    // order[r] is the 0-based source row that goes to row r.
    const std::vector<std::int32_t> order = PercentSortOrder(keys);
    const QFont font = ChartFont();
    for (int r = 0; r < n; ++r) {
        auto& from = rows[size_t(order[size_t(r)])];
        for (int c = 0; c < SS1->Cols(); ++c)
            if (from[size_t(c)]) SS1->setItem(r, c, from[size_t(c)]);
        QTableWidgetItem* pct = SS1->item(r, kPercentColumn - 1);
        if (!pct) {
            pct = new QTableWidgetItem;
            SS1->setItem(r, kPercentColumn - 1, pct);
        }
        // Text that TryVal cannot read, such as a blank cell, counts as 0 and is drawn black.
        const double v = TryVal(FromQString(pct->text())).value_or(0);
        pct->setFont(font);
        pct->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pct->setForeground(v < 0 ? kDarkRed : QColor(Qt::black));
    }
    // Leaves the top percent cell selected.
    SS1->SelectRange(1, kPercentColumn, 1, kPercentColumn);
}

// ---- printing -------------------------------------------------------------------

void chtScan1::Command3_Click() {
    ScanReport report;
    // The report's date is the one Label8 shows from the last scan with hits.
    report.date = FromQString(Label8->text());
    for (size_t k = 0; k < report.headings.size(); ++k)
        report.headings[k] = SS1->Text(0, static_cast<int>(k) + 1);
    for (int r = 1; r <= SS1->Rows(); ++r) {
        ScanPrintRow row;
        for (size_t k = 0; k < row.size(); ++k) row[k] = SS1->Text(r, static_cast<int>(k) + 1);
        // The blank row of a grid without hits is no record.
        if (SS1->Rows() == 1 && Trim(row[0]).empty()) break;
        report.rows.push_back(row);
    }
    // printCommand runs its dialogs, and the callback prints one report for the printers it hands
    // over.
    printCommand.Run([&](IPrintSetupHost& host, const PrinterForCopy& printers) {
        PrintScanResults(ctx_, host, report, printers);
    });
}

// ---- the industry class box -------------------------------------------------

void chtScan1::Text5_DblClick() {
    // Opens the industry class picker for this scan with Text5 and Check14.
    OpenClassPicker(ctx_, host_, IndClass::kScanOne, Text5, Check14);
}

void chtScan1::Text5_LostFocus() {
    // Checks what was typed into Text5 when it loses focus.
    CheckClassBox(ctx_, Text5);
}

// ---- closing --------------------------------------------------------------------

void chtScan1::Form_QueryUnload() {
    // Only a grid filled by a scan with hits is saved: each row's column 1 and column 9 text.
    if (!NoHits) {
        std::vector<ScanListRow> rows;
        for (int r = 1; r <= SS1->Rows(); ++r) rows.push_back({SS1->Text(r, 1), SS1->Text(r, 9)});
        BusyGuard busy(ctx_.busy());
        SaveScan(ctx_.fs(), ctx_.messages(), ctx_.notice(), ctx_.shell.ChtData, rows);
    }
    // Widths are stored at every close, with or without hits.
    std::array<double, kScanColumns> widths{};
    for (int c = 1; c <= kScanColumns; ++c) widths[size_t(c - 1)] = SS1->ColWidthTwips(c);
    TrySaveSetting(ctx_, kWidthsValue,
                   FormatColumnWidths(std::vector<double>(widths.begin(), widths.end())));
    // The criteria are saved with the industry class, but Form_Load clears that class on the next
    // load.
    TrySaveSetting(ctx_, kCriteriaValue, FormatScan1Other(Selections()));
}

void chtScan1::Form_Unload() {
    // Help goes back to topic "99" and no form is named active.
    ctx_.shell.HelpContext = "99";
    ctx_.shell.ActiveFormName.clear();
}

void chtScan1::closeEvent(QCloseEvent* e) {
    if (running_) {  // a run is going on: the progress box's Cancel ends it
        e->ignore();
        return;
    }
    // unloaded_ makes the saving and unloading happen once, even if the window gets more close
    // events.
    if (!unloaded_) {
        unloaded_ = true;
        // The saving runs through RunGuarded with the caption. Form_Unload follows it, and the
        // close is accepted.
        RunGuarded(ctx_, kCaption, [this] { Form_QueryUnload(); });
        Form_Unload();
    }
    e->accept();
}

void ShowChartScan1(Context& ctx, IMenuHost& host) {
    // Chart settings' oscillator periods are reloaded first, so the scan uses current values.
    LoadOscDefaults(ctx);
    chtScan1* made = nullptr;
    // made stays null when ShowForm does not call the factory, so Form_Load runs only for a window
    // made here.
    host.ShowForm(
        "chtScan1",
        [&]() -> QWidget* {
            made = new chtScan1(ctx, host);
            return made;
        },
        IMenuHost::Place::Child);
    if (made) made->Form_Load();
}

}  // namespace vorn
