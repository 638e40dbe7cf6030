/*
 * Offers four ticks for record types 1, 2, 4 and 5. "Proceed" reads the ticks in box order and
 * hands them to ProceedRecordTypes, closing with accept only when that returns true. "Close" marks
 * the caller code as cancelled and rejects. Both buttons run through Guarded under the dialog's
 * caption.
 */
#include "datafiles/ui/RTypeCk.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "datafiles/ADTotals.h"

namespace vorn {

RTypeCk::RTypeCk(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("RTypeCk"));
    setWindowTitle(QStringLiteral("Record Types to Check"));
    auto* layout = new QVBoxLayout(this);
    // Index i pairs Check[i] with types[i], so Check[2] is record type 4, and the ticked array
    // passed on keeps that order.
    const char* const types[] = {"1", "2", "4", "5"};
    for (int i = 0; i < 4; ++i) {
        Check[i] =
            new QCheckBox(QStringLiteral("Record Type ") + QString::fromLatin1(types[i]), this);
        // Object names count boxes, not types: "Check3" is "Record Type 4".
        Check[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        layout->addWidget(Check[i]);
    }
    layout->addWidget(new QLabel(QStringLiteral("Note: Record Type 3 cannot be checked"), this));
    Command1 = new QPushButton(QStringLiteral("Proceed"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Record Types to Check", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Record Types to Check", [this] { Command2_Click(); }));
    adjustSize();
    CentreForm(ctx_, *this);
}

void RTypeCk::Command1_Click() {
    std::array<bool, 4> ticked{};
    for (int i = 0; i < 4; ++i) ticked[i] = Check[i]->isChecked();
    // When ProceedRecordTypes returns false the dialog stays open with the ticks as they are.
    if (ProceedRecordTypes(ctx_, ticked)) accept();
}

void RTypeCk::Command2_Click() {
    // Tells the caller the dialog ended without proceeding.
    ctx_.shell.CallerCode = Caller::RecordTypesCancelled;
    reject();
}

}  // namespace vorn
