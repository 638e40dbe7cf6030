/*
 * Runs the snapshot window: a tab widget of editable grids, one per saved list, with menus for
 * saving, page setup, printing, rows, zoom and the price fetch. Form_Load reads the day's fetch
 * counter and fills each grid from its saved list. Edits, sorts, added rows and deleted rows set
 * the current tab's ListChanged flag, and closeEvent uses those flags to save before the window
 * goes. The menu, edit and heading handlers run inside Guarded or RunGuarded under the "Snapshot"
 * title. GridSnapSheet wraps a grid so the fetch, sort, save and print functions can read and
 * write its cells.
 */
#include "details/ui/ChtSnap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/GridFont.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

constexpr double kColumnWidth = 1000;  // twips
constexpr int kRowNumberWidth = 700;   // twips
const char* const kTitle = "Snapshot";

QColor ColourOf(Colour c) {
    // Colour holds red in the low byte, then green, then blue, so RGB(0, 0, 0) is black.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

void GridSnapSheet::SetMoveColour(int row, Colour colour) {
    if (row < 1 || row > g_.Rows()) return;
    QTableWidgetItem* it = g_.item(row - 1, snapcol::Move - 1);
    if (!it) {
        // A cell with no item gets one by writing its own text back, so the colour has an item to
        // go on.
        g_.SetText(row, snapcol::Move, g_.Text(row, snapcol::Move));
        it = g_.item(row - 1, snapcol::Move - 1);
    }
    if (it) it->setForeground(ColourOf(colour));
}

ChtSnap::ChtSnap(Context& ctx, SnapshotLinks links, QWidget* parent)
    : QWidget(parent),
      printCommand(ctx, this, QStringLiteral("Snapshot.pdf")),
      ctx_(ctx),
      links_(std::move(links)) {
    setObjectName(QStringLiteral("ChtSnap"));
    setWindowTitle(ToQString(SnapOpeningCaption(0)));

    MenuBar = new QMenuBar(this);
    csFile = MenuBar->addMenu(QStringLiteral("&File"));
    smSave = csFile->addAction(QStringLiteral("&Save List "));
    csFile->addSeparator();
    csPage = csFile->addAction(QStringLiteral("Pa&ge Setup"));
    csPnt = csFile->addAction(QStringLiteral("&Print"));
    csPnt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    csFile->addSeparator();
    csExit = csFile->addAction(QStringLiteral("&Close"));
    csExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    csEdit = MenuBar->addMenu(QStringLiteral("&Edit"));
    csAdd = csEdit->addAction(QStringLiteral("&Add Row"));
    csAdd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    cdDel = csEdit->addAction(QStringLiteral("&Delete Row"));
    cdDel->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    csDisp = MenuBar->addAction(QStringLiteral("&Display"));
    csDrbSnap = MenuBar->addAction(QStringLiteral("&Get Snapshot Prices (Derbo On-line)"));
    // With this shortcut context and the actions added to the window itself, the key shortcuts
    // work while the focus is in any of its grids.
    for (QAction* a : {csPnt, csExit, csAdd, cdDel})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addActions({csPnt, csExit, csAdd, cdDel});

    SS1 = new QTabWidget(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->setTabPosition(QTabWidget::South);
    for (int n = 0; n < kSnapLists; ++n) {
        auto* g = new Grid(SS1);
        g->setObjectName(QStringLiteral("Sheet%1").arg(n + 1));
        Sheets[size_t(n)] = g;
        SS1->addTab(g, QString::fromLatin1(kSnapSheetNames[size_t(n)]));
        g->onEndEdit = [this](int row, int col, const std::string& text) {
            bool ok = false;
            // The grid is told whether to keep the typed text; a guarded failure leaves `ok`
            // false, so the edit is rejected.
            RunGuarded(ctx_, kTitle, [&] { ok = SS1_EndEdit(row, col, text); });
            return ok;
        };
        g->installEventFilter(this);
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
            // The header reports 0-based sections, while the handler takes 1-based columns.
            RunGuarded(ctx_, kTitle, [this, logical] { SS1_HeadingClick(logical + 1); });
        });
    }

    auto guarded = [this](void (ChtSnap::*handler)()) {
        return Guarded(ctx_, kTitle, [this, handler] { (this->*handler)(); });
    };
    connect(smSave, &QAction::triggered, this, guarded(&ChtSnap::smSave_Click));
    connect(csPage, &QAction::triggered, this, guarded(&ChtSnap::csPage_Click));
    connect(csPnt, &QAction::triggered, this, guarded(&ChtSnap::csPnt_Click));
    connect(csExit, &QAction::triggered, this, guarded(&ChtSnap::csExit_Click));
    connect(csAdd, &QAction::triggered, this, guarded(&ChtSnap::csAdd_Click));
    connect(cdDel, &QAction::triggered, this, guarded(&ChtSnap::cdDel_Click));
    connect(csDisp, &QAction::triggered, this, guarded(&ChtSnap::csDisp_Click));
    connect(csDrbSnap, &QAction::triggered, this, guarded(&ChtSnap::csDrbSnap_Click));
}

ChtSnap::~ChtSnap() {
    for (Grid* g : Sheets) {
        // The grids are child widgets that are deleted after this destructor has run. The
        // callbacks and filters that point back at the window are removed first so they cannot
        // reach it once it is partly destroyed.
        g->onEndEdit = nullptr;
        g->removeEventFilter(this);
    }
}

const IClock& ChtSnap::ClockInUse() const {
    // A clock set in `Clock` takes the place of the host's clock for the counter and the fetch
    // stamp.
    return Clock ? *Clock : hostClock_;
}

int ChtSnap::Current() const {
    // currentIndex is -1 when there are no tabs; this clamp keeps ListChanged indexing in range.
    return std::max(0, SS1->currentIndex());
}

void ChtSnap::ShowSheet(int n) {
    SS1->setCurrentIndex(n);
}

// ---- opening ----------------------------------------------------------------------

void ChtSnap::Form_Load() {
    auto& s = ctx_.shell;
    s.HelpContext = std::to_string(kHelpTopic);
    s.ActiveFormName = "ChtSnap";
    if (s.ChildAreaWidth > 0 && s.ChildAreaHeight > 0)
        PlaceInChildArea(*this, s.ChildAreaHeight, s.ChildAreaWidth);

    fetch_ = {};
    // The counter is read again on each load, so a day's count carries over between openings
    // through the counter file.
    fetch_.counter = ReadSnapCounter(ctx_.fs(), ctx_.shell.DownloadSystemFolder, ClockInUse());
    setWindowTitle(ToQString(SnapOpeningCaption(fetch_.counter.count)));
    BusyGuard busy(ctx_.busy());
    for (int n = 0; n < kSnapLists; ++n) {
        Grid& g = *Sheets[size_t(n)];
        SetUpSheet(g);
        const std::vector<SnapRow> rows = ReadSnapList(ctx_.fs(), ctx_.shell.System, n);
        // An empty or missing list still gets one blank row to type into.
        g.SetRows(std::max<int>(1, static_cast<int>(rows.size())));
        for (int r = 1; r <= g.Rows(); ++r) {
            // Items are created and aligned before the text is set, so loaded cells keep this
            // alignment.
            FormatRow(g, r, false);
            if (r <= static_cast<int>(rows.size())) {
                g.SetText(r, snapcol::Code, rows[size_t(r - 1)].code);
                g.SetText(r, snapcol::Tag, rows[size_t(r - 1)].type);
            }
        }
        FitColumns(g);
        g.scrollToTop();
        g.SelectRange(1, 1, 1, 1);
        g.SetActiveCell(1, 1);
    }
    ShowSheet(0);
    // Filling the grids does not count as a change, so the flags are cleared after loading.
    ListChanged = {};
    show();
}

void ChtSnap::SetUpSheet(Grid& g) {
    const auto& cs = ctx_.chartsettings;
    g.SetGridFont(GridFontOf(QApplication::font(), cs.CFont, cs.CFontSize, FontSizeRule::Rounded));
    g.SetCols(kSnapColumns);
    g.SetDefaultColWidthTwips(kColumnWidth);
    for (int c = 1; c <= kSnapColumns; ++c)
        g.SetText(0, c,
                  FromQString(ToQString(kSnapHeadings[size_t(c - 1)])
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    // The header is made two rows tall because the headings are split onto two lines.
    g.horizontalHeader()->setMinimumHeight(2 * g.verticalHeader()->defaultSectionSize());
    g.verticalHeader()->setMinimumWidth(TwipsToPixelsX(kRowNumberWidth));
}

void ChtSnap::FormatRow(Grid& g, int row, bool added) {
    for (int c = 1; c <= kSnapColumns; ++c) {
        auto* it = g.item(row - 1, c - 1);
        if (!it) {
            it = new QTableWidgetItem;
            g.setItem(row - 1, c - 1, it);
        }
        Qt::Alignment h = Qt::AlignRight;
        if (c <= snapcol::Tag) h = Qt::AlignHCenter;
        // Only rows added by hand left-align the trade time; loaded rows keep it right-aligned.
        if (c == snapcol::LastTrade && added) h = Qt::AlignLeft;
        it->setTextAlignment(h | Qt::AlignVCenter);
        it->setForeground(QColor(Qt::black));
    }
}

void ChtSnap::FitColumns(Grid& g) {
    g.resizeColumnsToContents();
}

void ChtSnap::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int top = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), top);
    SS1->setGeometry(0, top, static_cast<int>(width() * 0.97),
                     static_cast<int>((height() - top) * 0.90));
}

// ---- editing ----------------------------------------------------------------------

void ChtSnap::MarkChanged() {
    ListChanged[size_t(Current())] = true;
}

bool ChtSnap::SS1_EndEdit(int row, int col, const std::string& text) {
    // The tab is marked changed even when the edit is then refused.
    MarkChanged();
    Grid& g = CurrentGrid();
    const SnapEdit e = CheckSnapEdit(col, text);
    if (e.verdict == SnapEdit::Verdict::Refuse) {
        ctx_.messages().MsgBox(e.message, mb::OKOnly, std::string(kTitle));
        return false;
    }
    // An empty verdict shows its message but still accepts the edit.
    if (e.verdict == SnapEdit::Verdict::Empty)
        ctx_.messages().MsgBox(e.message, mb::OKOnly, std::string(kTitle));
    if (e.text == text) return true;
    // The cell keeps the text as the check left it.
    g.CancelEdit();
    g.SetText(row, col, e.text);
    return false;
}

void ChtSnap::SS1_HeadingClick(int col) {
    Grid& g = CurrentGrid();
    if (col == snapcol::Code) {
        GridSnapSheet sheet(g);
        const std::vector<int> order = SnapSortOrder(sheet);
        std::vector<std::vector<QTableWidgetItem*>> rows;
        for (int r : order) {
            auto& items = rows.emplace_back();
            // takeItem removes each item and takes its ownership without deleting it, so items are
            // collected in sorted order and then put back row by row.
            for (int c = 1; c <= g.Cols(); ++c) items.push_back(g.takeItem(r - 1, c - 1));
        }
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
            for (int c = 1; c <= g.Cols(); ++c)
                g.setItem(r - 1, c - 1, rows[size_t(r - 1)][size_t(c - 1)]);
        MarkChanged();
    }
    g.SelectRange(1, 1, 1, 1);
    g.SetActiveCell(1, 1);
}

void ChtSnap::csAdd_Click() {
    Grid& g = CurrentGrid();
    // A new row is refused once the grid already has kSnapMaxRows rows.
    if (g.Rows() > kSnapMaxRows - 1) {
        ctx_.messages().MsgBox("Maximum number of stocks for snapshot is 15", mb::OKOnly,
                               std::string(kTitle));
        return;
    }
    g.SetRows(g.Rows() + 1);
    const int row = g.Rows();
    FormatRow(g, row, true);
    g.SelectRange(row, 1, row, 1);
    g.SetActiveCell(row, 1);
    g.scrollToItem(g.item(row - 1, 0));
    MarkChanged();
    g.setFocus();
    g.StartEdit();
}

void ChtSnap::cdDel_Click() {
    Grid& g = CurrentGrid();
    const Grid::Range sel = g.Selection();
    // With no selection, the top reads 0 and the active row is deleted alone; a first row below 1
    // means there is nothing to delete.
    const int first = sel.top > 0 ? sel.top : g.ActiveRow();
    const int last = sel.bottom > 0 ? sel.bottom : first;
    if (first < 1) return;
    if (ctx_.messages().MsgBox(DeleteRowsQuestion(first, last), mb::OKCancel,
                               std::string("Delete Rows")) != mb::OK) {
        g.SetActiveCell(1, 1);
        g.setFocus();
        return;
    }
    g.DeleteRows(first, last);
    // A sheet is never left with no rows; one blank row is put back and formatted as an added row.
    if (g.Rows() < 1) {
        g.SetRows(1);
        FormatRow(g, 1, true);
    }
    MarkChanged();
}

bool ChtSnap::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        auto* g = qobject_cast<Grid*>(watched);
        if (g && (key == Qt::Key_Return || key == Qt::Key_Enter) && !g->IsEditing() &&
            g->ActiveRow() >= 1) {
            // Enter edits the active cell in place, keeping its text.
            RunGuarded(ctx_, kTitle, [g] {
                g->StartEdit();
                // The line editor only exists after StartEdit. Moving its cursor to the end
                // without a selection means typing adds to the text instead of replacing it.
                for (auto* line : g->viewport()->findChildren<QLineEdit*>()) {
                    if (!line->isVisible()) continue;
                    line->deselect();
                    line->end(false);
                }
            });
            // The key is consumed so the grid does not also handle Enter by moving to the next
            // cell.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ---- saving, display, fetch and print -------------------------------------------------

bool ChtSnap::SaveList() {
    std::array<GridSnapSheet, kSnapLists> sheets = {
        GridSnapSheet(*Sheets[0]), GridSnapSheet(*Sheets[1]), GridSnapSheet(*Sheets[2])};
    return SaveSnapLists(ctx_.fs(), ctx_.messages(), ctx_.notice(), ctx_.shell.System,
                         {&sheets[0], &sheets[1], &sheets[2]}, ListChanged,
                         [this](int n) { ShowSheet(n); });
}

void ChtSnap::smSave_Click() {
    SaveList();
}

void ChtSnap::csDisp_Click() {
    if (links_.chooseZoom) links_.chooseZoom();
    for (Grid* g : Sheets) {
        // The zoom is applied to every sheet, whether or not the zoom dialog changed it.
        g->SetZoom(ctx_.shell.Zoom);
        g->viewport()->update();
    }
}

void ChtSnap::csPage_Click() {
    if (links_.pageSetup) links_.pageSetup();
}

void ChtSnap::csDrbSnap_Click() {
    Grid& g = CurrentGrid();
    GridSnapSheet sheet(g);
    const bool answered = FetchSnapshotPrices(ctx_, sheet, ClockInUse(), fetch_);
    // A fetch that failed before any caption was set leaves the title as it was. A fetch with no
    // answer still shows the caption kept from an earlier fetch.
    if (!fetch_.caption.empty()) setWindowTitle(ToQString(fetch_.caption));
    if (answered) {
        FitColumns(g);
        g.viewport()->update();
    }
}

void ChtSnap::csPnt_Click() {
    printCommand.Run([this](IPrintSetupHost& host, const PrinterForCopy& printers) {
        Grid& g = CurrentGrid();
        GridSnapSheet sheet(g);
        // The window title is printed as the report's caption, so the count shown in it appears on
        // paper.
        PrintSnapshotSheet(ctx_, host, sheet, FromQString(windowTitle()), printers);
        if (g.Rows() >= 1) g.SetActiveCell(g.Rows(), g.Cols());
    });
}

// ---- closing ------------------------------------------------------------------------

void ChtSnap::csExit_Click() {
    // close() returns false when closeEvent kept the window open, and then the shell state is left
    // alone.
    if (close()) {
        ctx_.shell.ActiveFormName.clear();
        ctx_.busy().SetBusy(false);
    }
}

void ChtSnap::closeEvent(QCloseEvent* e) {
    bool keep = false;
    RunGuarded(ctx_, kTitle, [&] {
        // The first changed list triggers one save of all lists; the loop breaks there, so the
        // question is asked once at most.
        for (bool changed : ListChanged)
            if (changed) {
                // A list that cannot be written keeps the window, unless the
                // user lets it go.
                if (!SaveList() &&
                    ctx_.messages().MsgBox("Close the snapshot without saving the lists?",
                                           mb::YesNo, std::string(kTitle)) != mb::Yes)
                    keep = true;
                break;
            }
        ctx_.busy().SetBusy(false);
    });
    if (keep) {
        e->ignore();
        return;
    }
    // The shell state is reset only once, however many times a close is accepted.
    if (!unloaded_) {
        unloaded_ = true;
        ctx_.shell.ActiveFormName.clear();
        ctx_.shell.HelpContext = "99";
    }
    e->accept();
}

}  // namespace vorn
