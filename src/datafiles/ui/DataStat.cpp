/*
 * Hosts the data check's report window and opens it from the menu. The constructor builds a label,
 * progress bar, message list and buttons, and wraps each click in Guarded with the window's
 * caption. WireDataCheckMenu shows the window and calls RunCheck, and CheckData then fills it
 * through the IDataStatView methods up to CheckEnded. running_ keeps the window from closing until
 * CheckEnded clears it. After the check, Edit List turns on editMode_ so clicked lines are
 * dropped, and Remove hands the remaining list to RemoveListedSecurities. Unload restores the main
 * menus once, whichever path closes the window.
 */
#include "datafiles/ui/DataStat.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/MenuLocking.h"
#include "common/ui/MenuHost.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Checking Data Files";

}  // namespace

DataStat::DataStat(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window),
      printCommand(ctx, this, QStringLiteral("Data Check.pdf")),
      ctx_(ctx) {
    setObjectName(QStringLiteral("DataStat"));
    setWindowTitle(QStringLiteral("Checking Data Files"));

    Label1 = new QLabel(this);
    ProgressBar1 = new QProgressBar(this);
    List1 = new QListWidget(this);
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command2 = new QPushButton(QStringLiteral("Print Messages List"), this);
    Command3 = new QPushButton(QStringLiteral("Edit List"), this);
    Command4 = new QPushButton(QStringLiteral("Remove"), this);
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    List1->setObjectName(QStringLiteral("List1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Cancel->setObjectName(QStringLiteral("Cancel"));
    // The four action buttons start disabled. CheckEnded enables Close, and also Print and Edit
    // List when lines were listed. Remove waits for Edit List.
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->setEnabled(false);
    Cancel->hide();
    ProgressBar1->setTextVisible(false);
    List1->setMinimumSize(TwipsToPixelsX(7200), TwipsToPixelsY(3600));
    Label1->setMinimumWidth(TwipsToPixelsX(7200));

    auto* buttons = new QHBoxLayout;
    QWidget* previous = List1;
    // The layout order differs from creation order (Cancel and Close come last), and chaining
    // setTabOrder from List1 makes Tab follow that order.
    for (QPushButton* b : {Command2, Command3, Command4, Cancel, Command1}) {
        buttons->addWidget(b);
        setTabOrder(previous, b);  // Tab follows the buttons as they stand
        previous = b;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(List1, 1);
    layout->addLayout(buttons);

    // Turns a member function pointer into a slot that runs it inside Guarded with this window's
    // caption.
    auto guarded = [this](void (DataStat::*fn)()) {
        return Guarded(ctx_, kCaption, [this, fn] { (this->*fn)(); });
    };
    connect(Command1, &QPushButton::clicked, this, guarded(&DataStat::Command1_Click));
    connect(Command2, &QPushButton::clicked, this, guarded(&DataStat::Command2_Click));
    connect(Command3, &QPushButton::clicked, this, guarded(&DataStat::Command3_Click));
    connect(Command4, &QPushButton::clicked, this, guarded(&DataStat::Command4_Click));
    // Cancel is not guarded and only sets the shell's CancelRequested flag; nothing here stops the
    // check directly.
    connect(Cancel, &QPushButton::clicked, this, [this] { ctx_.shell.CancelRequested = true; });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The clicked item is turned back into its row index; List1_Click ignores a negative row.
        RunGuarded(ctx_, kCaption, [this, item] { List1_Click(List1->row(item)); });
    });

    // The window's help topic holds while it is open; Unload sets it back to "99".
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
}

DataStat::~DataStat() = default;

void DataStat::RunCheck() {
    // Setting running_ before the check makes closeEvent refuse to close until CheckEnded clears
    // it.
    running_ = true;
    Cancel->show();
    try {
        CheckData(ctx_, *this);
    } catch (...) {
        // Without CheckEnded here, running_ would stay true and every close would be ignored. The
        // exception is then rethrown to the caller.
        CheckEnded(false);  // the window can be closed after an error
        throw;
    }
}

void DataStat::Command1_Click() {
    // Clears the caller code before closing; close goes through closeEvent and so through Unload.
    ctx_.shell.CallerCode = Caller::None;
    close();
}

void DataStat::Command2_Click() {
    std::vector<std::string> lines;
    // The lines are copied into a vector of strings, so the print job works on the list as it
    // stood when Print was clicked.
    for (int i = 0; i < List1->count(); ++i) lines.push_back(Line(i));
    printCommand.Run([&](IPrintSetupHost& host, const PrinterForCopy& printers) {
        // printers(1) may give no printer, in which case nothing is printed.
        const std::unique_ptr<IPrinter> printer = printers(1);
        if (printer) PrintMessagesList(ctx_, host, *printer, lines);
    });
}

void DataStat::Command3_Click() {
    ctx_.messages().MsgBox(
        "With this procedure you can delete both the Name File entries and data files for all "
        "stocks in the Check Data File list.\r\n\r\nClick any stocks that you DON'T want "
        "deleted.\r\nThis will remove them from the list.\r\nThe remaining stocks can be removed "
        "by clicking the REMOVE button",
        mb::OKOnly, std::string("Edit List and Remove"));
    // Remove is enabled after the explanation is shown, and editMode_ lets List1_Click delete
    // lines from then on.
    Command4->setEnabled(true);
    editMode_ = true;
}

void DataStat::Command4_Click() {
    // Declined disables Remove again but keeps edit mode, NoNames leaves everything as it is, and
    // Done closes the window, which runs Unload.
    switch (RemoveListedSecurities(ctx_, *this)) {
        case RemovalResult::Declined:
            Command4->setEnabled(false);
            break;
        case RemovalResult::NoNames:
            break;
        case RemovalResult::Done:
            close();
            break;
    }
}

void DataStat::List1_Click(int row) {
    // A click deletes a line only in edit mode and not while printing. takeItem detaches the row's
    // item and it is then freed.
    if (!editMode_ || printCommand.Printing() || row < 0) return;
    delete List1->takeItem(row);
}

void DataStat::SetStatus(const std::string& text) {
    Label1->setText(ToQString(text));
}

void DataStat::SetProgressRange(int min, int max) {
    ProgressBar1->setRange(min, max);
}

void DataStat::SetProgress(int value) {
    ProgressBar1->setValue(value);
}

void DataStat::AddLine(const std::string& line) {
    List1->addItem(ToQString(line));
}

int DataStat::LineCount() const {
    return List1->count();
}

std::string DataStat::Line(int index) const {
    // index must be a valid row, since the item returned for it is dereferenced.
    return FromQString(List1->item(index)->text());
}

void DataStat::SetTopIndex(int index) {
    // An index outside the list gives no item, and the call then does nothing.
    if (QListWidgetItem* item = List1->item(index))
        List1->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

// listed says whether the check left lines, and only then are printing and editing offered. raise
// and activateWindow bring the window forward when the check ends.
void DataStat::CheckEnded(bool listed) {
    running_ = false;
    Cancel->hide();
    Command1->setEnabled(true);
    Command2->setEnabled(listed);
    Command3->setEnabled(listed);
    raise();
    activateWindow();
}

void DataStat::Unload() {
    // unloaded_ makes Unload run only once even when close is requested again.
    if (unloaded_) return;
    unloaded_ = true;
    ctx_.shell.HelpContext = "99";
    RestoreMainMenus(ctx_);
}

void DataStat::closeEvent(QCloseEvent* e) {
    // While the check runs the window stays; its Cancel ends the run.
    if (running_) {
        e->ignore();
        return;
    }
    Unload();
    e->accept();
}

void WireDataCheckMenu(Context& ctx, IMenuHost& host) {
    // The menus are locked before the question is asked. If no day count comes back, they are
    // restored and no window opens.
    host.SetHandler(MenuId::mnuDataCk, [&ctx, &host] {
        LockMainMenus(ctx);
        const auto days = AskNoVolumeDays(ctx);
        if (!days) {
            RestoreMainMenus(ctx);
            return;
        }
        ctx.data.NoVolumeDays = *days;
        QWidget* w = host.ShowForm(
            "DataStat", [&] { return new DataStat(ctx, host.Frame()); }, IMenuHost::Place::Child);
        // ShowForm may return no window or one that is not a DataStat. Only a DataStat gets its
        // parent widget moved to 0,0 and the check started.
        if (auto* report = qobject_cast<DataStat*>(w)) {
            if (QWidget* frame = report->parentWidget()) frame->move(0, 0);
            // RunCheck calls CheckData directly, so the check runs within this handler; the menus
            // stay locked until Unload restores them on close.
            report->RunCheck();
        }
    });
}

}  // namespace vorn
