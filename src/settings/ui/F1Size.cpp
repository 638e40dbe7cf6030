/*
 * Modal grid zoom dialog with eight radio options in two columns of four, SAVE and Close.
 * Form_Load checks the option matching the current Zoom; SAVE copies the checked option's percent
 * into Zoom, closes the dialog and writes Zoom to the settings file; Close leaves Zoom alone.
 * ChooseGridZoom builds it over the host's frame and shows it through the host.
 */
#include "settings/ui/F1Size.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/SharedDialogs.h"
#include "common/ui/MenuHost.h"
#include "platform/Numbers.h"
#include "settings/Settings.h"

namespace vorn {

F1Size::F1Size(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("F1Size"));
    setWindowTitle(QStringLiteral("Spreadsheet Display"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* options = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(kZoomCaptions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // i % 4 is the row and i / 4 the column: options 0 to 3 fill the first column, 4 to 7 the
        // second, so option 5 sits at row 1, column 1.
        options->addWidget(Option1[i], i % 4, i / 4);
    }
    layout->addLayout(options);
    Command1 = new QPushButton(QStringLiteral("SAVE"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    Command1->setDefault(true);

    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Spreadsheet Display", [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, "Spreadsheet Display", [this] { Command2_Click(); }));
    Form_Load();
}

void F1Size::Form_Load() {
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    // ZoomOptionIndex must give 0 to 7, since it indexes Option1 directly.
    Option1[ZoomOptionIndex(ctx_.shell.Zoom)]->setChecked(true);
}

void F1Size::Command1_Click() {
    // With no option checked Zoom keeps its value and is still written.
    for (size_t i = 0; i < Option1.size(); ++i) {
        if (Option1[i]->isChecked()) {
            ctx_.shell.Zoom = kZoomPercents[i];
            break;
        }
    }
    accept();
    WriteIni(ctx_, "ChartForms", "Zoom", CStrDouble(ctx_.shell.Zoom));
}

void F1Size::Command2_Click() {
    reject();
}

void ChooseGridZoom(Context& ctx, IMenuHost& host) {
    F1Size dialog(ctx, host.Frame());
    host.ShowModal("F1Size", dialog);
}

}  // namespace vorn
