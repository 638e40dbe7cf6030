/*
 * Builds the about dialog in code; Form_Load fills its version and notice labels from
 * AboutVersionText and AboutNoticeText. Every way of closing the dialog goes through done,
 * including OK, Escape and the frame. done runs the base class first and then Form_Unload, which
 * restores the main menus and the help topic. The unloaded_ flag makes that restore happen once,
 * even when done is called again.
 */
#include "shell/ui/AbtVorn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/MenuLocking.h"
#include "common/SharedDialogs.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

AbtVorn::AbtVorn(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("AbtVorn"));
    setWindowTitle(QStringLiteral("About VORN"));

    Label1 = new QLabel(QStringLiteral("VORN CHARTING "), this);
    Label2 = new QLabel(QStringLiteral("VORN INVESTOR SOFTWARE"), this);
    Label3 = new QLabel(this);
    Label7 = new QLabel(this);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Command1->setObjectName(QStringLiteral("Command1"));
    for (QLabel* l : {Label1, Label2, Label3, Label7}) {
        // Plain text keeps the version and notice strings from being read as rich-text markup.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignHCenter);
    }
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    Label1->setFont(big);
    Label7->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    // The 240-twip gap before the notice is converted to pixels on the vertical axis.
    layout->addSpacing(TwipsToPixelsY(240));
    layout->addWidget(Label7);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(TwipsToPixelsX(6000));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    // The labels are filled at the end of construction, after every label exists.
    Form_Load();
}

void AbtVorn::Form_Load() {
    Label3->setText(ToQString(AboutVersionText()));
    // The label shows CR LF as one line break.
    Label7->setText(
        ToQString(AboutNoticeText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void AbtVorn::Form_Unload() {
    // The guard stops a second close from restoring the menus twice.
    if (unloaded_) return;
    unloaded_ = true;
    RestoreMainMenus(ctx_);
    // After this, help from the main window opens topic 99, which is also HelpTopicOf's fallback.
    ctx_.shell.HelpContext = "99";
}

void AbtVorn::done(int result) {
    QDialog::done(result);
    Form_Unload();
}

}  // namespace vorn
