/*
 * The code selection window: CodeBox is a line edit that hands Enter to onEnter and, after each
 * key, selects from the caret to the end. EnterCode lists the codes of a CodeSelection, mirrors
 * the chosen code in the box and the name and file name in the labels, and passes the chosen
 * security to the links. The constructor builds and wires the widgets and then runs Form_Load,
 * which locks the main menus and creates codes_; every handler after that reads codes_. Closing
 * runs Form_Unload once, which restores the menus.
 */
#include "pricedata/ui/EnterCode.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

void CodeBox::keyPressEvent(QKeyEvent* e) {
    // Enter never reaches QLineEdit; the selection is reset after every key, Enter included: for
    // "AB    " with the caret at 2, the four spaces are selected.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!enter) QLineEdit::keyPressEvent(e);
    if (enter && onEnter) onEnter();
    const int pos = cursorPosition();
    setSelection(pos, static_cast<int>(text().size()) - pos);
}

EnterCode::EnterCode(Context& ctx, PriceDataLinks links, QWidget* parent)
    : QWidget(parent), ctx_(ctx), links_(std::move(links)) {
    setObjectName(QStringLiteral("EnterCode"));
    setWindowTitle(QStringLiteral("Code Selection"));

    GetCode = new CodeBox(this);
    GetCode->setObjectName(QStringLiteral("GetCode"));
    // Codes are at most six characters.
    GetCode->setMaxLength(6);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // Eight columns of codes that run top to bottom, then on to the next column.
    List1->setFlow(QListView::TopToBottom);
    List1->setWrapping(true);
    List1->setResizeMode(QListView::Adjust);
    List1->setUniformItemSizes(true);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    List1->setFont(fixed);
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFrameShape(QFrame::Box);
    Label4->setTextFormat(Qt::PlainText);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);
    Command1 = new QPushButton(QStringLiteral("Show Data"), this);
    Command3 = new QPushButton(QStringLiteral("Select"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setVisible(false);
    Command3->setEnabled(false);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Code"), this), 0, 0);
    fields->addWidget(GetCode, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Name"), this), 1, 0);
    fields->addWidget(Label4, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("FileName"), this), 2, 0);
    fields->addWidget(Label3, 2, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(List1, 1);
    layout->addLayout(buttons);
    const QFontMetrics fm(fixed);
    // Room for eight columns of eight-character codes plus 40 pixels, 4800 twips high.
    resize(fm.horizontalAdvance(QStringLiteral("XXXXXXXX")) * 8 + 40, TwipsToPixelsY(4800));

    GetCode->onEnter = [this] { RunGuarded(ctx_, "Code Selection", [this] { GetCode_Enter(); }); };
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        RunGuarded(ctx_, "Code Selection", [this, row] { List1_Click(row); });
    });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this] { RunGuarded(ctx_, "Code Selection", [this] { List1_DblClick(); }); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { RunGuarded(ctx_, "Code Selection", [this] { Command1_Click(); }); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { RunGuarded(ctx_, "Code Selection", [this] { Command3_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
    Form_Load();
}

void EnterCode::Form_Load() {
    if (links_.lockMenus) links_.lockMenus();
    codes_ = std::make_unique<CodeSelection>(ctx_);
    // The blocker stays in scope for the whole load, so neither the fill nor setCurrentRow runs
    // List1_Click; it is called once, explicitly, below.
    const QSignalBlocker block(List1);
    List1->clear();
    for (int i = 0; i < codes_->Count(); ++i) List1->addItem(ToQString(codes_->Code(i)));
    const QFontMetrics fm(List1->font());
    List1->setGridSize(QSize(fm.horizontalAdvance(QStringLiteral("XXXXXXXX")), fm.height() + 2));
    // With no codes, nothing is selected and the labels stay empty.
    if (codes_->Count() == 0) return;
    const int index = codes_->Chosen();
    List1->setCurrentRow(index);
    List1_Click(index);
}

QSize EnterCode::sizeHint() const {
    const QFontMetrics fm(List1->font());
    const int width = fm.horizontalAdvance(QStringLiteral("XXXXXXXX")) * 8 + 50;
    return {std::max(width, QWidget::sizeHint().width()), TwipsToPixelsY(4800)};
}

void EnterCode::ShowLabels(const CodeSelection::Labels& labels) {
    Label4->setText(ToQString(labels.name));
    Label3->setText(ToQString(labels.fileName));
}

void EnterCode::List1_Click(int index) {
    // Ignores the -1 sent when the list has no current row.
    if (index < 0 || index >= codes_->Count()) return;
    // The padded code stands selected, so a code typed next replaces it.
    GetCode->setText(ToQString(codes_->Code(index)));
    GetCode->selectAll();
    ShowLabels(codes_->Choose(index));
}

void EnterCode::GetCode_Enter() {
    const CodeSelection::Typed typed = codes_->Enter(FromQString(GetCode->text()));
    if (typed.index >= 0) {
        // Without the blocker, currentRowChanged would run List1_Click a second time.
        const QSignalBlocker block(List1);
        List1->setCurrentRow(typed.index);
        List1_Click(typed.index);
    }
    // The labels follow a found code even when it has no list index.
    if (typed.found) ShowLabels(typed.labels);
}

void EnterCode::Command1_Click() {
    if (links_.bringMainToFront) links_.bringMainToFront();
    if (links_.showGrid) links_.showGrid(ctx_.data.DataFile, FromQString(Label4->text()));
}

void EnterCode::Command3_Click() {
    // Chosen() is 0-based; the link takes the 1-based position.
    if (links_.addToChartList) links_.addToChartList(ctx_.data.NameRec, codes_->Chosen() + 1);
}

void EnterCode::List1_DblClick() {
    // While the chart list editor has a list open, the code goes to that list.
    if (ctx_.data.Lists.Editor && links_.addToChartList)
        Command3_Click();
    else
        Command1_Click();
}

void EnterCode::Form_Unload() {
    // A second call does nothing, so the menus are restored once.
    if (unloaded_) return;
    unloaded_ = true;
    ctx_.shell.HelpContext = "99";
    if (links_.restoreMenus) links_.restoreMenus();
}

void EnterCode::closeEvent(QCloseEvent* e) {
    RunGuarded(ctx_, "Code Selection", [this] { Form_Unload(); });
    e->accept();
}

}  // namespace vorn
