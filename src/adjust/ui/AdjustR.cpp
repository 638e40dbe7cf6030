/*
 * Shows the "Remove Adjustment" window: two boxed notes and the Proceed and Close buttons. The
 * window reaches the adjustment window only through IAdjustWindows, and it works on that window's
 * shared ManualAdjustState. Both clicks run inside Guarded under the window's title. Because
 * WA_DeleteOnClose is set, each close() here leads to the window being deleted.
 */
#include "adjust/ui/AdjustR.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "adjust/ui/AdjustLinks.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

AdjustR::AdjustR(Context& ctx, IAdjustWindows& windows)
    : QWidget(nullptr, Qt::Window), ctx_(ctx), windows_(windows) {
    setObjectName(QStringLiteral("AdjustR"));
    setWindowTitle(QStringLiteral("Remove Adjustment"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The shell's help context is switched when the window is built, not when it later gains
    // focus.
    ctx_.shell.HelpContext = "380";
    auto text = [this](const char* name, const QString& t) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        l->setFrameShape(QFrame::Box);
        l->setMinimumWidth(TwipsToPixelsX(4200));
        return l;
    };
    Text1 = text("Text1", QStringLiteral("This procedure removes the most recent adjustment made to "
                                         "the security."));
    Text2 = text("Text2", QStringLiteral("The corrected trading figures may vary from the original "
                                         "by fractions of a cent due to rounding during calculation"));
    Command1 = new QPushButton(QStringLiteral("Proceed"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Text1, 0, 0, 1, 2);
    grid->addWidget(Text2, 1, 0, 1, 2);
    grid->addWidget(Command1, 2, 0);
    grid->addWidget(Command2, 2, 1);
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Remove Adjustment", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Remove Adjustment", [this] { Command2_Click(); }));
}

// TakeTypedCode may first search a code that was typed but not yet searched. When it returns
// false, nothing is removed and the window stays open.
void AdjustR::Command1_Click() {
    // Only the security the code box names.
    if (!windows_.TakeTypedCode()) return;
    // The removal acts on the state shared by the adjustment windows, so it applies to the
    // security the adjustment window shows, not to anything held here.
    RemoveAdjustments(ctx_, windows_.State());
    close();
}

// Unlike Proceed, Close also ends the adjustment window itself. The IAdjustWindows contract says
// that closes every window it opened.
void AdjustR::Command2_Click() {
    close();
    windows_.CloseAdjust();
}

}  // namespace vorn
