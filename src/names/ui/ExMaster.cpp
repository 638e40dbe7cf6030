/*
 * Builds the window that updates the name grid from the master list: five tick boxes, a note, a
 * progress bar and Update, Close and Help buttons. Update reads the ticks into a MasterKeep in box
 * order and runs UpdateNamesFromMaster on the name form's grid, passed through GridWithBar so that
 * progress shows on this window's own bar. After Update the window closes itself, whether the
 * update finishes or throws. Close only closes, and Help opens the help file at topic 345, the
 * same topic that Form_Load sets as the help context.
 */
#include "names/ui/ExMaster.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "names/MasterUpdate.h"
#include "names/NameRows.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Update Name File from VORN Master List";
const int kHelpTopic = 345;

// The name grid with this window's progress bar in place of its own.
class GridWithBar : public INameGrid {
public:
    // Holds references only, so it must not outlive the grid or the bar; Command1_Click keeps it
    // on its own stack for the length of one update.
    GridWithBar(INameGrid& grid, QProgressBar& bar) : grid_(grid), bar_(bar) {}
    int RowCount() const override { return grid_.RowCount(); }
    std::string Text(int row, int col) const override { return grid_.Text(row, col); }
    void SetText(int row, int col, const std::string& text) override {
        grid_.SetText(row, col, text);
    }
    void ReadRow(int row, NameGridRow& out) const override { grid_.ReadRow(row, out); }
    void DeleteRows(int first, int last) override { grid_.DeleteRows(first, last); }
    void Refill(const std::vector<NameGridRow>& rows) override { grid_.Refill(rows); }
    void SelectCell(int row, int col) override { grid_.SelectCell(row, col); }
    // Only the three progress calls differ from the wrapped grid, which never receives them, so
    // its own bar stays as it was.
    void ShowProgress(int min, int max) override {
        bar_.setRange(min, max);
        bar_.setVisible(true);
    }
    void SetProgress(int value) override { bar_.setValue(value); }
    void HideProgress() override { bar_.setVisible(false); }

private:
    INameGrid& grid_;
    QProgressBar& bar_;
};

}  // namespace

ExMaster::ExMaster(Context& ctx, INameGrid& grid, QWidget* parent)
    : QWidget(parent), ctx_(ctx), grid_(grid) {
    setObjectName(QStringLiteral("ExMaster"));
    setWindowTitle(QString::fromLatin1(kCaption));
    const char* items[] = {"Type", "Category", "Industry Classification", "Name",
                           "Other Details"};
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    auto* boxes = new QVBoxLayout;
    boxes->setContentsMargins(12, 0, 0, 0);
    for (int i = 0; i < 5; ++i) {
        // Box i feeds keep.keep[i] in Command1_Click, so items must keep the order Type, Category,
        // Industry Classification, Name, Other Details; the object names run from Check1_0 to
        // Check1_4.
        Check1[i] = new QCheckBox(QString::fromLatin1(items[i]), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        boxes->addWidget(Check1[i]);
    }
    outer->addLayout(boxes);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    outer->addWidget(Label2);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setVisible(false);
    outer->addWidget(ProgressBar1);
    Command1 = new QPushButton(QStringLiteral("Update"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command3 = new QPushButton(QStringLiteral("Help"), this);
    auto* buttons = new QHBoxLayout;
    int n = 1;
    // n counts up in list order, so the buttons are named Command1, Command2 and Command3,
    // matching their members.
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setObjectName(QStringLiteral("Command%1").arg(n++));
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // Update and Help run through Guarded with the window's caption; Close calls close() directly.
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command3_Click(); }));
    setMinimumWidth(TwipsToPixelsX(5400));
}

ExMaster::~ExMaster() = default;

void ExMaster::Form_Load() {
    // The parent, not this widget, moves to the top left corner, so when the window sits in a
    // frame, the frame is what moves.
    if (parentWidget()) parentWidget()->move(0, 0);
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    Label2->setText(QStringLiteral(
                        "Regular updates of the Master List are available for download from our "
                        "client web site    ") +
                    QString::fromLatin1(kClientWebSite));
    Label1->setText(QStringLiteral("Tick the items that you DO NOT want changed unless empty"));
}

void ExMaster::Command1_Click() {
    MasterKeep keep;
    // A ticked box sets its keep flag to true.
    for (int i = 0; i < 5; ++i) keep.keep[i] = Check1[i]->isChecked();
    GridWithBar grid(grid_, *ProgressBar1);
    try {
        UpdateNamesFromMaster(ctx_, grid, keep);
    } catch (...) {
        ProgressBar1->setVisible(false);
        close();
        throw;
    }
    ProgressBar1->setVisible(false);
    close();
}

void ExMaster::Command2_Click() {
    close();
}

void ExMaster::Command3_Click() {
    ctx_.host().ShowHelp(ctx_.shell.System + "vgrhlp32.hlp", kHelpTopic);
}

}  // namespace vorn
