#include "scans/ui/ScanListWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/MenuHost.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "scans/ui/ScanWindowParts.h"

namespace vorn {

ScanListWindow::ScanListWindow(Context& ctx, IMenuHost& host, const char* caption,
                               Caller pickerCode, QStringList columns, QString pdfName,
                               QWidget* parent)
    : QWidget(parent),
      printCommand(ctx, this, std::move(pdfName)),
      ctx_(ctx),
      host_(host),
      caption_(caption),
      pickerCode_(pickerCode),
      columns_(std::move(columns)) {}

ScanListWindow::~ScanListWindow() {
    // Nothing of the window answers the box while it goes.
    delete classFilter_;
}

void ScanListWindow::MakeClassBox() {
    Check4 = new QCheckBox(QStringLiteral("Check only Industry Class"), this);
    Check4->setObjectName(QStringLiteral("Check4"));
    Text6 = new QLineEdit(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setFixedWidth(TwipsToPixelsX(800));
    Text6->setEnabled(false);
}

void ScanListWindow::MakeList() {
    List1 = new QTreeWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setRootIsDecorated(false);
    List1->setColumnCount(static_cast<int>(columns_.size()));
    List1->setHeaderLabels(columns_);
    List1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Each column as wide as its texts: a stretched last column is sized
    // before the vertical scroll bar takes its room, and its right-aligned
    // texts (the move, the direction) end up under the bar, off the view.
    List1->header()->setStretchLastSection(false);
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
            Guarded(ctx_, caption_, [this] { Command1_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, caption_, [this] { Command3_Click(); }));
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
    connect(Check4, &QCheckBox::toggled, this, [this](bool on) { Text6->setEnabled(on); });
    classFilter_ = new ClassBoxFilter(
        ctx_, caption_, Text6, [this] { Text6_DblClick(); }, [this] { Text6_LostFocus(); });
}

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
    if (running_) return;
    SetLines({});  // a refused start clears the last results too
    Scan();
}

void ScanListWindow::WhileRunning(const std::function<void()>& run) {
    running_ = true;
    setEnabled(false);
    try {
        run();
    } catch (...) {
        running_ = false;
        setEnabled(true);
        throw;
    }
    running_ = false;
    setEnabled(true);
}

void ScanListWindow::Command3_Click() {
    printCommand.Run(
        [this](IPrintSetupHost& host, const PrinterForCopy& printers) { Print(host, printers); });
}

void ScanListWindow::Text6_DblClick() {
    OpenClassPicker(ctx_, host_, pickerCode_, Text6, Check4);
}

void ScanListWindow::Text6_LostFocus() {
    CheckClassBox(ctx_, Text6);
}

void ScanListWindow::closeEvent(QCloseEvent* e) {
    if (running_) {  // a run is going on: the progress box's Cancel ends it
        e->ignore();
        return;
    }
    if (!unloaded_) {
        unloaded_ = true;
        RunGuarded(ctx_, caption_, [this] { StoreCriteria(); });
        ctx_.shell.HelpContext = "99";
    }
    e->accept();
}

}  // namespace vorn
