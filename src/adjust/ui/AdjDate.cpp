/*
 * A list window that shows an AdjustDatePick's lines and reports the chosen line's index to the
 * `choose` callback. Fill fills the list with signals blocked, so emptying and adding lines never
 * calls the callback. It then selects the found record's line and calls the callback once itself.
 */
#include "adjust/ui/AdjDate.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "adjust/PriceAdjust.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

AdjDate::AdjDate(Context& ctx, std::function<void(int)> choose)
    : QWidget(nullptr, Qt::Window), choose_(std::move(choose)) {
    setObjectName(QStringLiteral("AdjDate"));
    setWindowTitle(QStringLiteral("Exercise Date"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The constructor keeps `ctx` by reference in the row handler, so the Context must outlive
    // this window.
    ctx.shell.HelpContext = "380";
    Label1 = new QLabel(QStringLiteral("If Date and Price  incorrect select date required"), this);
    Label2 = new QLabel(QStringLiteral("Date"), this);
    Label3 = new QLabel(QStringLiteral("Price"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Combo1 = new QListWidget(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The lines line up their columns by blanks.
    Combo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Combo1->setMinimumSize(TwipsToPixelsX(3600), TwipsToPixelsY(2800));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Combo1, 2, 0, 1, 2);
    connect(Combo1, &QListWidget::currentRowChanged, this,
            [this, &ctx](int row) {
                // Emptying the list reports row -1, which is ignored here.
                if (row >= 0) RunGuarded(ctx, "Exercise Date", [this, row] { choose_(row); });
            });
}

void AdjDate::Fill(const AdjustDatePick& pick) {
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    for (const std::string& line : pick.lines) Combo1->addItem(ToQString(line));
    // When no record was found, no line is selected and `choose_` is not called.
    if (pick.found == 0) return;
    const int index = pick.found - pick.first;
    Combo1->setCurrentRow(index);
    Combo1->scrollToItem(Combo1->item(index));
    // The signals are still blocked here, so the choice is passed on directly.
    choose_(index);
}

}  // namespace vorn
