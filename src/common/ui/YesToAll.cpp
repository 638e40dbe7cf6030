/*
 * Builds the four-button question in its constructor: two word-wrapped plain-text labels over a
 * row of buttons. Each button is wired through Guarded to Command1_Click with its own index.
 * Form_Load then sizes and centres the dialog and makes Yes the default. The chosen index is left
 * in ctx.shell.YesToAllAnswer, and reject does nothing, so only a button ends the modal run.
 */
#include "common/ui/YesToAll.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

YesToAll::YesToAll(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("YesToAll"));
    // CustomizeWindowHint with only the title hint leaves a title bar with no close, minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());

    Label2 = new QLabel(this);
    Label1 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setObjectName(QStringLiteral("Label1"));
    for (QLabel* l : {Label1, Label2}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
    }
    QFont heading = Label2->font();
    heading.setBold(true);
    Label2->setFont(heading);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    auto* row = new QHBoxLayout;
    // The button's index becomes the answer: 0 Yes, 1 Yes to All, 2 No, 3 Cancel.
    const char* captions[] = {"Yes", "Yes to All", "No", "Cancel"};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this,
                Guarded(ctx_, kAppTitle, [this, i] { Command1_Click(i); }));
        row->addWidget(Command1[i]);
    }
    layout->addLayout(row);
    setMinimumWidth(TwipsToPixelsX(5400));
    Form_Load();
}

void YesToAll::Form_Load() {
    adjustSize();
    CentreForm(ctx_, *this);
    Command1[0]->setDefault(true);
}

void YesToAll::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Command1[0]->setFocus();  // "Yes" has the focus first
}

void YesToAll::Command1_Click(int index) {
    ctx_.shell.YesToAllAnswer = static_cast<std::int16_t>(index);
    accept();
}

void YesToAll::reject() {
    // Escape and the window system's close do not answer: only a button
    // closes the question (a close refused here leaves the dialog shown).
}

}  // namespace vorn
