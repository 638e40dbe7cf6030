/*
 * A window for combining price files when a security's code changes. The user types the old and
 * new codes, and CHANGE/COMBINE passes both texts to ChangeCode together with a callback that
 * writes progress to the status line Label4. ChangeCode's result then says which box, if any,
 * takes the focus back. Enter in either box moves on as Tab does. The help context is set when the
 * window is built and set back to "99" when it is destroyed.
 */
#include "adjust/ui/ASXChg.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "adjust/CodeChange.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowFrame.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {
constexpr const char* kTitle = "Code Changed - Combine Files";
}

ASXChg::ASXChg(Context& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("ASXChg"));
    setWindowTitle(QString::fromLatin1(kTitle));
    // Closing deletes the widget, so the destructor runs and the help context is set back each
    // time the window closes.
    setAttribute(Qt::WA_DeleteOnClose);
    ctx_.shell.HelpContext = "375";

    Label1 = new QLabel(ToQString(CodeChangeExplanation()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(TwipsToPixelsX(5600));
    Label2 = new QLabel(QStringLiteral("Old ASX Code"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label3 = new QLabel(QStringLiteral("New ASX Code"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    // The filter lets eventFilter see the key presses of both boxes.
    for (QLineEdit* box : {Text1, Text2}) {
        box->setMaximumWidth(TwipsToPixelsX(1200));
        box->installEventFilter(this);
    }
    Command2 = new QPushButton(QStringLiteral("CHANGE/COMBINE"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));

    // Row 0 holds the explanation across four columns, row 1 the captions, row 2 the boxes and
    // both buttons, and row 3 the status line. Column 3 and the empty row 4 take up any extra
    // room.
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 4);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Text1, 2, 0);
    grid->addWidget(Text2, 2, 1);
    grid->addWidget(Command2, 2, 2);
    grid->addWidget(Command1, 2, 3);
    // The status line keeps its place while the run writes to it.
    KeepLinePlace(*Label4, TwipsToPixelsX(5600));
    grid->addWidget(Label4, 3, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command2);
    setTabOrder(Command2, Command1);

    // Both handlers run through Guarded under the window title.
    connect(Command2, &QPushButton::clicked, this, Guarded(ctx_, kTitle, [this] { Command2_Click(); }));
    connect(Command1, &QPushButton::clicked, this, Guarded(ctx_, kTitle, [this] { Command1_Click(); }));
    Text1->setFocus();
}

ASXChg::~ASXChg() {
    ctx_.shell.HelpContext = "99";
}

bool ASXChg::eventFilter(QObject* watched, QEvent* event) {
    // Only Return and Enter in the two boxes are consumed; every other event goes to the base
    // filter.
    if ((watched == Text1 || watched == Text2) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();  // Enter moves on as Tab does
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ASXChg::Command2_Click() {
    const auto status = [this](const std::string& s) {
        Label4->setText(ToQString(s));
        // repaint() paints at once, without waiting for the event loop, so each status text shows
        // while ChangeCode is still running.
        Label4->repaint();
    };
    // The outcome names the box whose text needs correcting; None leaves the focus where it is.
    switch (ChangeCode(ctx_, FromQString(Text1->text()), FromQString(Text2->text()), status)) {
        case CodeChangeFocus::OldCode:
            Text1->setFocus();
            break;
        case CodeChangeFocus::NewCode:
            Text2->setFocus();
            break;
        case CodeChangeFocus::None:
            break;
    }
}

void ASXChg::Command1_Click() {
    // The busy state is cleared before the window closes.
    ctx_.busy().SetBusy(false);
    close();
}

}  // namespace vorn
