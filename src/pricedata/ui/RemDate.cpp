/*
 * Builds the Remove Specific Date window and passes its folder, date and chosen mode to
 * RemoveDate, which reports back through the IRemDateView methods here. The Remove Date button is
 * disabled for the length of a run, and closeEvent reads that state to refuse closing while a run
 * is going on. The main menus are locked in the constructor and restored on the first accepted
 * close only, which unloaded_ guards.
 */
#include "pricedata/ui/RemDate.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/MenuLocking.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

RemDate::RemDate(Context& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QStringLiteral("RemDate"));
    setWindowTitle(QStringLiteral("Remove Specific Date"));

    auto* intro = new QLabel(QStringLiteral("Removes data for a date, as specified, from all the "
                                            "charting data files in the directory indicated"),
                             this);
    intro->setObjectName(QStringLiteral("Label2_1"));
    intro->setAlignment(Qt::AlignCenter);
    intro->setWordWrap(true);
    intro->setFrameShape(QFrame::Box);
    auto* folderLabel =
        new QLabel(QStringLiteral("Charting Data File Path  eg.  c:\\vornwin\\data\\  "), this);
    folderLabel->setObjectName(QStringLiteral("Label2_0"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    auto* dateLabel = new QLabel(QStringLiteral("Date to remove (d/m/yy)  eg. 1/12/97"), this);
    dateLabel->setObjectName(QStringLiteral("Label3"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Option1_0 =
        new QRadioButton(QStringLiteral("Remove only the LATEST instance of that date"), this);
    Option1_1 = new QRadioButton(QStringLiteral("Remove ALL instances of that date"), this);
    Option1_0->setObjectName(QStringLiteral("Option1_0"));
    Option1_1->setObjectName(QStringLiteral("Option1_1"));
    Option1_0->setChecked(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red"));
    Command1 = new QPushButton(QStringLiteral("Remove Date"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Text1->setMinimumWidth(TwipsToPixelsX(4000));

    auto* grid = new QGridLayout(this);
    grid->addWidget(intro, 0, 0, 1, 2);
    grid->addWidget(folderLabel, 1, 0, 1, 2);
    grid->addWidget(Text1, 2, 0, 1, 2);
    grid->addWidget(dateLabel, 3, 0);
    grid->addWidget(Text2, 3, 1);
    grid->addWidget(Option1_0, 4, 0, 1, 2);
    grid->addWidget(Option1_1, 5, 0, 1, 2);
    grid->addWidget(Label1, 6, 0, 1, 2);
    grid->addWidget(Command1, 7, 0);
    grid->addWidget(Command2, 7, 1);

    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Remove Specific Date", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });

    LockMainMenus(ctx_);
    // The folder field starts from the shell's chart data path, trimmed.
    Text1->setText(ToQString(Trim(ctx_.shell.ChtData)));
}

void RemDate::Command1_Click() {
    // A disabled button is how a running removal is marked; closeEvent checks it.
    Command1->setEnabled(false);
    try {
        RemoveDate(ctx_, *this, FromQString(Text1->text()), FromQString(Text2->text()),
                   Option1_0->isChecked() ? RemoveDateMode::Latest : RemoveDateMode::All);
    } catch (...) {
        Command1->setEnabled(true);
        throw;
    }
    Command1->setEnabled(true);
}

void RemDate::SetStatus(const std::string& text) {
    Label1->setText(ToQString(text));
    // Repainted at once so that each progress line is drawn without waiting for the event loop.
    Label1->repaint();
}

void RemDate::FocusFolder() {
    Text1->setFocus();
}
void RemDate::FocusDate() {
    Text2->setFocus();
}
void RemDate::FocusClose() {
    Command2->setFocus();
}

void RemDate::closeEvent(QCloseEvent* e) {
    if (!Command1->isEnabled()) {  // a run is going on: its Cancel ends it
        e->ignore();
        return;
    }
    // unloaded_ limits the help context reset and the menu restore to the first accepted close,
    // even if closeEvent is delivered again.
    if (!unloaded_) {
        unloaded_ = true;
        ctx_.shell.HelpContext = "99";
        RestoreMainMenus(ctx_);
    }
    e->accept();
}

}  // namespace vorn
