/*
 * Implements the list scan window shared by the scan windows. LayOutCriteria builds the criteria
 * grid from cells and wires the buttons. Form_Load restores the stored criteria through the
 * subclass's ShowCriteria, and closeEvent stores them back through StoredCriteria. Command1_Click
 * empties the list and calls the subclass's Scan, which goes through CheckAndRun to RunAndReport.
 * RunAndReport disables input, and closing is refused while running_ is set. ShowScanWindow
 * creates the window through the host and loads it only when a new one was made.
 */
#include "scans/ui/ScanListWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/MenuHost.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "scans/ui/ScanWindowParts.h"
#include "settings/Settings.h"

namespace vorn {

// printCommand is declared before kind_, so it reads kind.caption before kind is moved into kind_.
// The suggested PDF name is the caption plus ".pdf".
ScanListWindow::ScanListWindow(Context& ctx, IMenuHost& host, ScanWindowKind kind, QWidget* parent)
    : QWidget(parent),
      printCommand(ctx, this, QString::fromLatin1(kind.caption) + QStringLiteral(".pdf")),
      ctx_(ctx),
      host_(host),
      kind_(std::move(kind)) {
    setObjectName(QString::fromLatin1(kind_.name));
    setWindowTitle(QString::fromLatin1(kind_.title));
}

ScanListWindow::~ScanListWindow() {
    // Nothing of the window answers the box while it goes.
    delete classFilter_;
}

void ScanListWindow::Form_Load() {
    QWidget* outer = this;
    // Inside an MDI sub-window the frame is moved rather than the inner widget, so the whole child
    // lands at the top left of the child area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) outer = sub;
    outer->move(0, 0);
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    // Clears the shared cancel flag when the window loads.
    ctx_.shell.CancelRequested = false;
    std::string stored;
    try {
        stored = GetSetting(ctx_, kind_.criteriaValue, "");
    } catch (const VbError&) {
        // an unreadable value leaves the starting state
    }
    // Runs even when reading failed; the empty string then goes through the subclass's apply and
    // gives the starting selections.
    ShowCriteria(stored);
}

ScanListWindow::Cell ScanListWindow::Label(const char* name, const char* caption,
                                           Qt::Alignment align) {
    Cell c;
    c.name = name;
    c.caption = caption;
    c.align = align;
    return c;
}

// Rows 0 and 1 hold the headings, so the criteria start at row 2, with the price row first. For
// example, ChtScan3 passes 5 rows, which with the price row fill rows 2 to 7. That leaves row at
// 8, which LayOutScanWindow uses as the stretch row, with the buttons in row 9.
void ScanListWindow::LayOutCriteria(std::vector<Cell> priceRow,
                                    const std::vector<std::vector<Cell>>& rows) {
    auto* criteria = new QGridLayout;
    criteria->setVerticalSpacing(2);
    criteria->addWidget(MakePlainLabel(this, "Label1", "Stock selection criteria:"), 0, 0, 1, 3);
    criteria->addWidget(MakePlainLabel(this, "Label4", "Min"), 1, 1);
    criteria->addWidget(MakePlainLabel(this, "Label5", "Max"), 1, 2);
    std::vector<std::vector<Cell>> all{std::move(priceRow)};
    all.insert(all.end(), rows.begin(), rows.end());
    int row = 2;
    for (const std::vector<Cell>& cells : all) {
        int col = 0;
        for (const Cell& c : cells) {
            QWidget* w = nullptr;
            // A check or entry cell writes the new widget into the window's member through its
            // pointer, so Check1, Text6 and the rest exist only after this loop. A cell without a
            // name adds nothing but still takes a column.
            if (c.check)
                w = *c.check = MakeCheckBox(this, c.name, c.caption);
            else if (c.entry)
                w = *c.entry = MakeEntryBox(this, c.name);
            else if (c.name)
                w = MakePlainLabel(this, c.name, c.caption);
            if (w) criteria->addWidget(w, row, col, c.align);
            ++col;
        }
        ++row;
    }
    // Text6 comes from ClassRow, so the rows passed in are expected to include that row. The box
    // starts disabled until Check4 is ticked or SetSelections enables it.
    Text6->setEnabled(false);
    // The buttons and the list are made after the criteria widgets, which gives a tab order of
    // criteria, then buttons, then list. Wire comes last because it connects widgets made here.
    MakeButtons();
    MakeList();
    LayOutScanWindow(*this, criteria, row, "Label8", kind_.look.listTitle.c_str());
    Wire();
}

void ScanListWindow::MakeList() {
    List1 = new QTreeWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setRootIsDecorated(false);
    QStringList columns;
    for (const std::string& c : kind_.look.columns) columns << ToQString(c);
    List1->setColumnCount(static_cast<int>(columns.size()));
    List1->setHeaderLabels(columns);
    // Every column is sized to its contents, and the count and headings come from the kind's look.
    List1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Each column as wide as its texts: a stretched last column is sized
    // before the vertical scroll bar takes its room, and its right-aligned
    // texts (the move, the direction) end up under the bar, off the view.
    List1->header()->setStretchLastSection(false);
    // The width floor is given in twips and converted for the screen's horizontal resolution.
    List1->setMinimumWidth(TwipsToPixelsX(3800));
}

void ScanListWindow::MakeButtons() {
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Command1 = button("Command1", "Scan Charts");
    Command3 = button("Command3", "Print");
    Command2 = button("Command2", "Close");
}

void ScanListWindow::Wire() {
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kind_.caption, [this] { Command1_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, kind_.caption, [this] { Command3_Click(); }));
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
    connect(Check4, &QCheckBox::toggled, this, [this](bool on) { Text6->setEnabled(on); });
    // The filter takes over the class box's double-click, Enter and focus-out events, and routes
    // them to the picker and the Id check.
    classFilter_ = new ClassBoxFilter(
        ctx_, kind_.caption, Text6, [this] { Text6_DblClick(); }, [this] { Text6_LostFocus(); });
}

// lines_ keeps the raw lines for printing. Each TAB-separated line becomes one row with trimmed
// fields, and every column after the first is right-aligned. For example, "ABC\t1.23\tUP" gives
// the cells "ABC", "1.23" and "UP".
void ScanListWindow::SetLines(const std::vector<std::string>& lines) {
    lines_ = lines;
    List1->clear();
    for (const std::string& line : lines) {
        QStringList cells;
        for (const std::string& field : Split(line, '\t')) cells << ToQString(Trim(field));
        auto* item = new QTreeWidgetItem(List1, cells);
        for (int c = 1; c < List1->columnCount(); ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    List1->scrollToBottom();
}

void ScanListWindow::Command1_Click() {
    // A click that arrives during a run is ignored.
    if (running_) return;
    SetLines({});  // a refused start clears the last results too
    Scan();
}

void ScanListWindow::Refused(const std::string& message, const std::string& caption,
                             QWidget* focus) {
    ctx_.messages().MsgBox(message, mb::OKOnly, caption);
    if (focus) focus->setFocus();
}

// running_ and the enabled state are restored on both paths. If run throws, the exception is
// rethrown after the restore, so the Guarded handler around Command1 receives it with the window
// usable again. The function returns true only after the list is filled and the message is shown.
bool ScanListWindow::RunAndReport(const std::function<ListScanOutcome()>& run) {
    ListScanOutcome outcome;
    running_ = true;
    setEnabled(false);
    try {
        outcome = run();
    } catch (...) {
        running_ = false;
        setEnabled(true);
        throw;
    }
    running_ = false;
    setEnabled(true);
    SetLines(outcome.lines);  // the hits show behind the closing message
    ctx_.messages().MsgBox(ListScanEndMessage(outcome, kind_.look), mb::OKOnly, kind_.look.caption);
    return true;
}

void ScanListWindow::Command3_Click() {
    // The print uses lines_, so it prints the hits of the last run, or an empty list after a
    // refused start.
    printCommand.Run([this](IPrintSetupHost& host, const PrinterForCopy& printers) {
        PrintScanLists(ctx_, host, kind_.look.print, lines_, printers);
    });
}

void ScanListWindow::Text6_DblClick() {
    OpenClassPicker(ctx_, host_, kind_.pickerCode, Text6, Check4);
}

void ScanListWindow::Text6_LostFocus() {
    CheckClassBox(ctx_, Text6);
}

// While a run is in progress the close is ignored.
void ScanListWindow::closeEvent(QCloseEvent* e) {
    if (running_) {  // a run is going on: the progress box's Cancel ends it
        e->ignore();
        return;
    }
    // unloaded_ makes the store happen once even if close events repeat. A failed write keeps the
    // old stored value, and the close still goes ahead.
    if (!unloaded_) {
        unloaded_ = true;
        RunGuarded(ctx_, kind_.caption, [this] {
            try {
                SaveSetting(ctx_, kind_.criteriaValue, StoredCriteria());
            } catch (const VbError&) {
                // a store that cannot be written keeps the old value
            }
        });
        ctx_.shell.HelpContext = "99";
    }
    e->accept();
}

// made stays null when the host brings an already open window forward without calling the maker,
// so Form_Load runs only for a new window.
void ShowScanWindow(IMenuHost& host, const char* name,
                    const std::function<ScanListWindow*()>& make) {
    ScanListWindow* made = nullptr;
    host.ShowForm(
        name,
        [&]() -> QWidget* {
            made = make();
            return made;
        },
        IMenuHost::Place::Child);
    if (made) made->Form_Load();
}

}  // namespace vorn
