/*
 * Builds the modal Data Modification dialog, which scales one price column of the grid's selected
 * rows by ten or a hundred, up or down. The item ticks act as a single choice, with none allowed,
 * kept in ItemColumn, and the factor buttons keep FactorIndex. PROCESS passes both, with the
 * selected row range from the shared price data state, to ScaleGridRows. Form_Load runs at the end
 * of the constructor, reads that row range and preselects a column. Every way of closing goes
 * through done, which sets the help context.
 */
#include "pricedata/ui/VolMod.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"
#include "pricedata/DataModification.h"

namespace vorn {

VolMod::VolMod(Context& ctx, IPriceGrid& grid, QWidget* parent)
    : QDialog(parent), ctx_(ctx), grid_(grid) {
    setObjectName(QStringLiteral("VolMod"));
    setWindowTitle(QStringLiteral("Data Modification"));
    setModal(true);

    Label4 = new QLabel(QStringLiteral("Item to adjust"), this);
    const char* items[] = {"Open", "High", "Low", "Close", "Volume"};
    auto* itemBox = new QVBoxLayout;
    itemBox->addWidget(Label4);
    for (int i = 0; i < 5; ++i) {
        // Index i stands for column pricecol::Open + i, so this order must match the column order
        // that Check1_Click relies on.
        Check1[size_t(i)] = new QCheckBox(QString::fromLatin1(items[i]), this);
        Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        itemBox->addWidget(Check1[size_t(i)]);
    }
    itemBox->addStretch();

    const char* factors[] = {"x 10", "x 100", "/ 10", "/ 100"};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromLatin1(factors[i]), this);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Button ids follow the factors array (0 x 10, 1 x 100, 2 / 10, 3 / 100), and FactorIndex
        // takes that index; the grid below sets the multiplies in one column and the divides in
        // the other.
        group->addButton(Option1[size_t(i)], i);
    }
    auto* factorBox = new QGridLayout;
    factorBox->addWidget(new QLabel(QStringLiteral("Multiply "), this), 0, 0);
    factorBox->addWidget(new QLabel(QStringLiteral("Divide"), this), 0, 1);
    factorBox->addWidget(Option1[0], 1, 0);
    factorBox->addWidget(Option1[2], 1, 1);
    factorBox->addWidget(Option1[1], 2, 0);
    factorBox->addWidget(Option1[3], 2, 1);

    Label2 = new QLabel(QStringLiteral("Record/s selected"), this);
    Label3 = new QLabel(QString::fromLatin1(kNoRowsText), this);
    Label1 = new QLabel(QString::fromLatin1(kFirstItemDescription), this);
    for (QLabel* l : {Label1, Label2, Label3, Label4}) l->setTextFormat(Qt::PlainText);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(TwipsToPixelsX(3600));
    Label1->setMinimumHeight(TwipsToPixelsY(900));
    Label1->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    Command1 = new QPushButton(QStringLiteral("PROCESS"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // Neither button becomes the dialog's default, so pressing Enter presses neither PROCESS nor
    // Close.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    auto* right = new QVBoxLayout;
    right->addLayout(factorBox);
    right->addSpacing(TwipsToPixelsY(120));
    right->addWidget(Label2);
    right->addWidget(Label3);
    right->addWidget(Label1);
    auto* top = new QHBoxLayout;
    top->addLayout(itemBox);
    top->addSpacing(TwipsToPixelsX(240));
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // The design state: "Volume" ticked and "x 10" chosen, before any handler runs.
    Check1[4]->setChecked(true);
    Option1[0]->setChecked(true);
    // Ticks and options changed by the program run their handling too.
    for (int i = 0; i < 5; ++i)
        connect(Check1[size_t(i)], &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(Option1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option1_Click(i);
        });
    // Tab goes down the items, along the factors row by row, then the buttons.
    QWidget* order[] = {Check1[0],  Check1[1],  Check1[2],  Check1[3], Check1[4], Option1[0],
                        Option1[2], Option1[1], Option1[3], Command1,  Command2};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Data Modification", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Form_Load();
}

void VolMod::Form_Load() {
    adjustSize();
    CentreForm(ctx_, *this);
    // Reset to 0 to match "x 10", which the constructor ticks.
    FactorIndex = 0;
    auto& p = ctx_.pricedata;
    // A first or last row of 0 means no selection: the row label keeps its no-rows text and the
    // ticks keep their design state.
    if (p.SelFirstRow == 0 || p.SelLastRow == 0) return;
    // A last row of -1 stands for a single row, e.g. first 7 and last -1 become rows 7 to 7; the
    // shared value is rewritten, so PROCESS uses the filled range too.
    if (p.SelLastRow == -1) p.SelLastRow = p.SelFirstRow;
    Label3->setText(ToQString(ModifyRowsText(p.SelFirstRow, p.SelLastRow)));
    const int column = PreselectedColumn(p.AdjustColumn);
    // Ticking the preselected box runs Check1_Click through toggled, which unticks Volume and sets
    // the description.
    Check1[size_t(column - pricecol::Open)]->setChecked(true);
    // "Volume" is ticked already and keeps the first description.
    ItemColumn = column;
}

void VolMod::Check1_Click(int index) {
    // An unticked box leaves no item chosen: ItemColumn 0 and the no-item description.
    if (!Check1[size_t(index)]->isChecked()) {
        Label1->setText(QString::fromLatin1(kNoItemDescription));
        ItemColumn = 0;
    } else {
        // Unticking the others fires their toggled handlers, each taking the unticked branch and
        // writing the no-item text and 0, so the ticked box's description and column are written
        // after this loop.
        for (int i = 0; i < 5; ++i)
            if (i != index) Check1[size_t(i)]->setChecked(false);
        Label1->setText(ToQString(ItemDescription(index)));
        ItemColumn = index + pricecol::Open;
    }
    Label1->repaint();
}

void VolMod::Option1_Click(int index) {
    FactorIndex = index;
}

void VolMod::Command1_Click() {
    const auto& p = ctx_.pricedata;
    // The row range comes from the shared state that Form_Load filled, not from the dialog's own
    // controls.
    ScaleGridRows(ctx_, grid_, p.SelFirstRow, p.SelLastRow, ItemColumn, FactorIndex);
}

void VolMod::Command2_Click() {
    close();
}

void VolMod::done(int result) {
    // done runs for every close path, including the Close button through close().
    ctx_.shell.HelpContext = "300";
    QDialog::done(result);
}

}  // namespace vorn
