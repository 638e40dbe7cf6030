/*
 * Shows the top movers window: a grid of movers by percentage, a stock filter, a top count, a
 * progress bar with Cancel, and menus for page setup, print, zoom and updating. Update Statistics
 * runs the mover pass only when StatsReady is false, then lays out the results for the requested
 * count. Choosing a filter clears StatsReady, so the next update runs the pass again. The window
 * passes itself to the pass, and its Show, SetLabel, SetRange, SetValue, Close and IsShown drive
 * the bar and the label. Closing during a pass asks it to cancel; otherwise the column widths are
 * stored.
 */
#include "scans/ui/Statistics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ColumnWidths.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ListReport.h"
#include "common/PrintMargins.h"
#include "common/ui/GridFont.h"
#include "common/ui/QtWindowPlacement.h"
#include "common/ui/WindowMenus.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// The default column width, in twips.
constexpr double kDefaultWidth = 650;
const char* const kCaption = "Top Movers by Percentage";

// The chart font at its size, plain.
QFont ChartFontOf(const Context& ctx) {
    const auto& cs = ctx.chartsettings;
    return GridFontOf(QApplication::font(), cs.CFont, cs.CFontSize);
}

// The list margins as the grid's page margins, for the printer's page as it
// is turned.
GridMargins GridMarginsOf(const ChartSettingsState& cs, const IPrinter& printer) {
    // The right and bottom margins are whatever the print area leaves, never negative. For
    // example, a page 11906 wide with left 720 and width 10000 leaves a right margin of 1186.
    const double pageW = printer.PageWidthTwips(), pageH = printer.PageHeightTwips();
    const ListPrintArea a = ListPrintAreaOf(cs, pageW, pageH);
    return {a.left, a.top, std::max(0.0, pageW - a.left - a.width),
            std::max(0.0, pageH - a.top - a.height)};
}

}  // namespace

Statistics::Statistics(Context& ctx, StatisticsLinks links, QWidget* parent)
    : QWidget(parent),
      printCommand(ctx, this, QStringLiteral("Top Movers.pdf")),
      ctx_(ctx),
      links_(std::move(links)) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(QString::fromLatin1(kCaption));

    MenuBar = MakeMenuBar(ctx_, *this, "Statistics",
                          {{.caption = "&File",
                            .menu = &nmFile,
                            .items = {{"Pa&ge Setup", {}, [this] { nfPage_Click(); }, &nfPage},
                                      {"&Print", {}, [this] { nmPrint_Click(); }, &nmPrint},
                                      {},
                                      {"&Close", {}, [this] { nmQuit_Click(); }, &nmQuit}}},
                           {"&Display", {}, [this] { mnDisp_Click(); }, &mnDisp},
                           {"&Update Statistics", {}, [this] { mnUpStats_Click(); }, &mnUpStats}});

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QGridLayout(Frame1);
    const char* const captions[] = {"Check ALL stocks", "Check only FP shares",
                                    "Do NOT check Warrants", "Check Warrants only"};
    for (int i = 0; i < 4; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), Frame1);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // (0) above (1) on the left, (2) above (3) on the right.
        options->addWidget(Option1[size_t(i)], i % 2, i / 2);
    }
    // Option 1 starts checked, which matches the FullyPaid filter that Form_Load sets.
    Option1[1]->setChecked(true);

    Label2 = new QLabel(QStringLiteral("Top"), this);
    Text1 = new QLineEdit(QStringLiteral("20"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaximumWidth(60);
    Label1 = new QLabel(QStringLiteral("Checking Statistics"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The label, the bar and Cancel stay hidden until an update runs.
    Label1->setVisible(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumWidth(220);
    ProgressBar1->setVisible(false);
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setVisible(false);

    SS1 = new Grid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->setTextElideMode(Qt::ElideNone);

    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addSpacing(12);
    top->addWidget(Label2);
    top->addWidget(Text1);
    top->addStretch(1);
    top->addWidget(Label1);
    top->addWidget(ProgressBar1);
    top->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setMenuBar(MenuBar);
    layout->addLayout(top);
    layout->addWidget(SS1, 1);

    // Wraps a member handler so that its errors are reported under "Statistics".
    auto guarded = [this](void (Statistics::*handler)()) {
        return Guarded(ctx_, "Statistics", [this, handler] { (this->*handler)(); });
    };
    for (int i = 0; i < 4; ++i)
        connect(Option1[size_t(i)], &QRadioButton::clicked, this,
                Guarded(ctx_, "Statistics", [this, i] { Option1_Click(i); }));
    // Cancel only sets the shared flag; the running pass sees it and stops.
    connect(Command1, &QPushButton::clicked, this, [this] { ctx_.shell.CancelRequested = true; });
    connect(SS1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            guarded(&Statistics::SS1_HeadingClick));
}

Statistics::~Statistics() = default;

// ---- loading --------------------------------------------------------------------

void Statistics::Form_Load() {
    auto& s = ctx_.shell;
    s.HelpContext = std::to_string(kHelpTopic);
    s.ActiveFormName = "Statistics";
    // Placement is skipped while the child area's size is unknown.
    if (s.ChildAreaWidth > 0 && s.ChildAreaHeight > 0)
        PlaceInChildArea(*this, s.ChildAreaHeight, s.ChildAreaWidth);
    // With StatsReady false, the first update always runs the pass.
    StatsReady = false;
    Filter = StatsFilter::FullyPaid;
    SetUpGrid();
    show();
    ApplyStoredWidths();
    ProgressBar1->setVisible(false);
    ProgressBar1->setValue(ProgressBar1->minimum());
    ctx_.busy().SetBusy(false);
}

void Statistics::SetUpGrid() {
    SS1->SetZoom(ctx_.shell.Zoom);
    SS1->SetCols(kMoverColumns);
    // The grid API counts rows and columns from 1, while the Qt items below are indexed from 0.
    SS1->SetRows(20);
    SS1->SetDefaultColWidthTwips(kDefaultWidth);
    const QFont font = ChartFontOf(ctx_);
    SS1->SetGridFont(font);
    for (int c = 1; c <= kMoverColumns; ++c) {
        auto* head = new QTableWidgetItem(ToQString(kMoverHeadings[size_t(c - 1)]).replace(
            QStringLiteral("\r\n"), QStringLiteral("\n")));
        head->setForeground(QColor(0, 0, 128));
        SS1->setHorizontalHeaderItem(c - 1, head);
    }
    // Two heading lines: the heading row twice the height of a row.
    SS1->horizontalHeader()->setMinimumHeight(2 * SS1->verticalHeader()->defaultSectionSize());
}

void Statistics::ApplyStoredWidths() {
    const std::vector<std::optional<double>> widths =
        ParseColumnWidths(GetSetting(ctx_, kStatisticsWidthsValue, ""), kMoverColumns);
    // With no usable stored widths the columns fit their contents. A column whose stored entry is
    // empty keeps its default width.
    if (widths.empty()) {
        SS1->resizeColumnsToContents();
        return;
    }
    for (int c = 1; c <= kMoverColumns; ++c)
        if (const auto& w = widths[size_t(c - 1)]) SS1->SetColWidthTwips(c, *w);
}

void Statistics::StoreWidths() {
    std::vector<double> widths;
    for (int c = 1; c <= kMoverColumns; ++c) widths.push_back(SS1->ColWidthTwips(c));
    // TrySaveSetting is used for the store, so the close does not depend on the write.
    TrySaveSetting(ctx_, kStatisticsWidthsValue, FormatColumnWidths(widths));
}

// ---- the pass and the display -----------------------------------------------------

void Statistics::mnUpStats_Click() {
    if (running_) return;
    // The top count is read from Text1 when the click is handled.
    const int topCount = TopCountOf(FromQString(Text1->text()));
    Label1->setText(QStringLiteral("Checking Statistics"));
    Label1->setVisible(true);
    ShowStats(topCount);
    // Runs after ShowStats whether the pass finished or was cancelled; in both cases the bar is
    // hidden and busy is cleared.
    SS1->resizeColumnsToContents();
    ProgressBar1->setVisible(false);
    ProgressBar1->setValue(ProgressBar1->minimum());
    ctx_.busy().SetBusy(false);
}

void Statistics::ShowStats(int topCount) {
    ProgressBar1->setVisible(true);
    // BusyGuard keeps the busy state while the pass and the fill run.
    BusyGuard busy(ctx_.busy());
    if (!StatsReady) {
        // While running_ is set, Update and Print do nothing and a close turns into a cancel
        // request.
        running_ = true;
        Command1->setVisible(true);
        const bool done = RunMoverPass(ctx_, Filter, *this, pass_);
        Command1->setVisible(false);
        running_ = false;
        if (!done) {
            // Cancelled or failed: the grid keeps what it showed.
            Label1->setText(ctx_.shell.CancelRequested ? QStringLiteral("CANCELLED")
                                                       : QString());
            return;
        }
    }
    // LayOutMovers turns the pass results into rows for the top count, using the name files for
    // the security names.
    const MoverTable table = LayOutMovers(pass_, topCount, NameFileNames(ctx_));
    // Repainting is held off while every cell is replaced.
    SS1->setUpdatesEnabled(false);
    // The old cells are cleared before the row count changes to the new table's.
    SS1->ClearRange(1, 1, SS1->Rows(), kMoverColumns);
    SS1->SetRows(table.rows);
    const QFont font = ChartFontOf(ctx_);
    const QColor darkRed(192, 0, 0);
    for (int r = 1; r <= table.rows; ++r) {
        for (int c = 1; c <= kMoverColumns; ++c) {
            auto* it = new QTableWidgetItem(ToQString(table.At(r, c)));
            Qt::Alignment h = Qt::AlignHCenter;
            // Columns 2 and 9 are left-aligned, 5 and 12 are right-aligned, and every other column
            // is centred. Column 12 is shown in dark red.
            if (c == 2 || c == 9) h = Qt::AlignLeft;
            if (c == 5 || c == 12) h = Qt::AlignRight;
            it->setTextAlignment(h | Qt::AlignTop);
            it->setFont(font);
            it->setForeground(c == 12 ? darkRed : QColor(Qt::black));
            SS1->setItem(r - 1, c - 1, it);
        }
    }
    SS1->setUpdatesEnabled(true);
    // The first row's second cell becomes the active cell.
    if (SS1->Rows() >= 1) {
        SS1->SelectRange(1, 2, 1, 2);
        SS1->SetActiveCell(1, 2);
    }
    Label1->setText(QStringLiteral("COMPLETED"));
    Label1->repaint();
    StatsReady = true;
}

void Statistics::Option1_Click(int index) {
    // A new filter makes the next update run the pass again.
    StatsReady = false;
    Filter = StatsFilterOfOption(index);
}

// ---- the bar behind the pass ------------------------------------------------------

void Statistics::Show(const std::string&) {
    ProgressBar1->setVisible(true);
}

void Statistics::SetLabel(int index, const std::string& text) {
    // Only label index 1 is shown; other labels the pass sets are ignored.
    if (index != 1) return;
    Label1->setText(ToQString(text));
    Label1->repaint();
}

void Statistics::SetRange(int min, int max) {
    // The maximum is kept above the minimum; for example, SetRange(0, 0) gives 0 to 1. This keeps
    // the bar out of Qt's busy indicator mode, which it enters when minimum equals maximum.
    ProgressBar1->setRange(min, std::max(min + 1, max));
}

void Statistics::SetValue(int value) {
    ProgressBar1->setValue(value);
}

void Statistics::Close() {
    ProgressBar1->setVisible(false);
}

bool Statistics::IsShown() const {
    // The pass learns whether its progress display is up from the bar's visibility.
    return ProgressBar1->isVisible();
}

// ---- menus --------------------------------------------------------------------------

void Statistics::mnDisp_Click() {
    if (links_.chooseZoom) links_.chooseZoom();
    // The zoom the chooser leaves in the shell state is applied to the grid afterwards.
    SS1->SetZoom(ctx_.shell.Zoom);
    SS1->viewport()->update();
}

void Statistics::nfPage_Click() {
    if (links_.pageSetup) links_.pageSetup();
}

void Statistics::nmPrint_Click() {
    // Printing is refused while a pass is running.
    if (running_) return;
    printCommand.Run([this](IPrintSetupHost&, const PrinterForCopy& printers) {
        GridPrint print;
        print.caption = kCaption;
        print.copies = CopyCount::One;
        print.printCopy = [this](IPrinter& printer) { PrintCopy(printer); };
        PrintGridSelection(ctx_, print, printers);
    });
}

void Statistics::PrintCopy(IPrinter& printer) {
    const auto& cs = ctx_.chartsettings;
    // If printing fails, the document is abandoned; Finish completes it only after the grid has
    // printed.
    PrintDocument document(printer, FailedDocument::Abandoned);
    BeginListDocument(cs, printer);
    // The grid prints plain, in the print font or 8 points.
    printer.SetFont(
        FontSpec{Trim(cs.CFont), Val(cs.CFontSize) > 0 ? Val(cs.CFontSize) : 8, false, false});
    // The grid prints without its grid lines, inside the margins of the list print area.
    SS1->Print(printer, false, GridMarginsOf(cs, printer), kCaption);
    document.Finish();
}

void Statistics::SS1_HeadingClick() {
    // The active cell steps one row down and back, leaving one cell selected.
    for (int key : {Qt::Key_Down, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(SS1, &press);
    }
}

// ---- closing ------------------------------------------------------------------------

void Statistics::nmQuit_Click() {
    close();
}

void Statistics::closeEvent(QCloseEvent* e) {
    if (running_) {
        // A pass ends at its next security; the window goes after it.
        ctx_.shell.CancelRequested = true;
        e->ignore();
        return;
    }
    // Storing the widths and unloading run as one guarded block, and the close is then accepted.
    RunGuarded(ctx_, "Statistics", [this] {
        StoreWidths();
        ctx_.shell.ActiveFormName.clear();
        ctx_.busy().SetBusy(false);
        Form_Unload();
    });
    e->accept();
}

void Statistics::Form_Unload() {
    // unloaded_ makes the reset happen once. Clearing pass_ drops the results, so a later load
    // starts fresh.
    if (unloaded_) return;
    unloaded_ = true;
    ctx_.shell.ActiveFormName.clear();
    ctx_.shell.HelpContext = "99";
    ctx_.shell.CallerCode = Caller::None;
    pass_ = {};
}

}  // namespace vorn
