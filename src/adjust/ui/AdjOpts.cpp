/*
 * Shows the maintenance list options as a modal dialog: four radio buttons for how dividends enter
 * the list, and a check box that leaves short names out. The constructor shows the current
 * ctx_.adjust values, and only then connects the controls, so setting up the display writes
 * nothing. After that, each click writes straight into ctx_.adjust, and done() saves the settings
 * once, whichever way the dialog closes.
 */
#include "adjust/ui/AdjOpts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "adjust/AdjustOptions.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"

namespace vorn {

namespace {
const char* const kCaption = "Adjustments";
}

AdjOpts::AdjOpts(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("AdjOpts"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Sets - how and if dividends are included in Adjustments "
                                       "list when new items are added to list"),
                        this);
    Label2 = new QLabel(QStringLiteral("Sets your preference to include or exclude Short Names "
                                       "(NI) in the Adjustments list."),
                        this);
    for (QLabel* l : {Label1, Label2}) {
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
    }
    // Slot 0 stays null so that indexes 1 to 4 match the stored Divs values; captions[0] is never
    // shown.
    Option1[0] = nullptr;
    const char* captions[] = {"", "Do not include dividends in list",
                              "Include dividends - Set ADJ indicator to Y",
                              "Include dividends - Set ADJ indicator to N",
                              "Include dividends - Set ADJ indicator to D"};
    for (int i = 1; i <= 4; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    }
    Check1 = new QCheckBox(QStringLiteral("Do NOT include Short Names ( NI's)"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    for (int i = 1; i <= 4; ++i) layout->addWidget(Option1[i]);
    layout->addSpacing(10);
    layout->addWidget(Label2);
    layout->addWidget(Check1);
    layout->addSpacing(6);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    setMinimumWidth(420);

    // Form_Load: the current settings; the shown option is the value from now on.
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    // The index that ShownDivsOption returns is used on Option1, whose slot 0 is null, so here it
    // has to be 1 to 4.
    Option1[ShownDivsOption(ctx_.adjust.Divs)]->setChecked(true);
    // Divs is overwritten with the shown option, so closing the dialog without a click still saves
    // a value that one of the buttons stands for.
    ctx_.adjust.Divs = static_cast<std::int16_t>(ShownDivsOption(ctx_.adjust.Divs));
    Check1->setChecked(ctx_.adjust.NoShortNames);

    for (int i = 1; i <= 4; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) RunGuarded(ctx_, kCaption, [this, i] { Option1_Click(i); });
        });
    connect(Check1, &QCheckBox::toggled, this, Guarded(ctx_, kCaption, [this] { Check1_Click(); }));
    connect(Command1, &QPushButton::clicked, this, Guarded(ctx_, kCaption, [this] { accept(); }));

    adjustSize();
    CentreForm(ctx_, *this);
}

void AdjOpts::Option1_Click(int index) {
    ctx_.adjust.Divs = static_cast<std::int16_t>(index);
}

void AdjOpts::Check1_Click() {
    ctx_.adjust.NoShortNames = Check1->isChecked();
}

void AdjOpts::done(int result) {
    // Every way of closing (OK, the close box, Escape) saves.
    if (!saved_) {
        // The flag is raised before the save runs, so a later done() call does not write the
        // settings a second time.
        saved_ = true;
        RunGuarded(ctx_, kCaption, [this] { ChtSaveSettings(ctx_); });
    }
    QDialog::done(result);
}

}  // namespace vorn
