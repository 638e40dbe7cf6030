/*
 * Builds the swing settings dialog from four exclusive radio buttons, two X boxes and an OK
 * button, and hands every click to the editor through Event. Opening the editor is the last event
 * of construction, so the controls show its state before Centre sizes the dialog. Take and Refresh
 * copy the two texts and the chosen option between the controls and the editor.
 */
#include "chartsettings/ui/SwingSet.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/QtConvert.h"

namespace vorn {

SwingSet::SwingSet(Context& ctx, QWidget* parent)
    : EditorDialog(ctx, "SwingSet", "Swing Chart Settings", parent) {
    setWindowTitle(QStringLiteral("Swing Chart Settings"));
    const char* captions[] = {"Standard - Daily, Weekly, Monthly",
                              "X - DAY        X=", "X- POINT      X=", "X- POINT  Automatic "};
    group_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // A button's id is its index, the same number SelectOption receives and Refresh looks up
        // from editor_.Option.
        group_->addButton(Option1[i], i);
    }
    Text1 = NewBox("Text1");
    Text2 = NewBox("Text2");
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(Option1[0], 0, 0, 1, 2);
    grid->addWidget(Option1[1], 1, 0);
    grid->addWidget(Text1, 1, 1);
    grid->addWidget(Option1[2], 2, 0);
    grid->addWidget(Text2, 2, 1);
    grid->addWidget(Option1[3], 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(group_, &QButtonGroup::idClicked, this,
            [this](int id) { Event([this, id] { editor_.SelectOption(id); }); });
    connect(Command1, &QPushButton::clicked, this, On(&EditorType::Save));

    Event([this] { editor_.Open(); });
    Centre();
}

void SwingSet::Take() {
    editor_.XDayText = FromQString(Text1->text());
    editor_.XPointText = FromQString(Text2->text());
}

void SwingSet::Refresh() {
    // An Option outside 0 to 3 finds no button and leaves the checks as they were.
    if (QAbstractButton* b = group_->button(editor_.Option)) b->setChecked(true);
    SetBoxText(Text1, editor_.XDayText);
    SetBoxText(Text2, editor_.XPointText);
}

}  // namespace vorn
