/*
 * Builds the "MMA Settings" dialog over the MMAEditor held by EditorDialog: a grid of period boxes
 * in a "Short Group" and a "Long Group" column, with Save, Close and Default buttons. The editor
 * works on strings; Take copies every box's text into editor_.Periods and Refresh writes Periods
 * back into the boxes, so the dialog only moves text between the widgets and the editor. The
 * editor's Open is handed to Event once the widgets exist, and the window is then placed from its
 * adjusted size.
 */
#include "chartsettings/ui/MMASet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/Numbers.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

MMASet::MMASet(Context& ctx, QWidget* parent)
    : EditorDialog(ctx, "MMASet", "MMA Settings", parent) {
    setWindowTitle(QStringLiteral("MMA Settings"));
    auto* grid = new QGridLayout;
    const char* headings[] = {"Short Group", "Long Group"};
    for (int g = 0; g < 2; ++g) {
        Label1[g] = new QLabel(QString::fromLatin1(headings[g]), this);
        Label1[g]->setAlignment(Qt::AlignCenter);
        // Each heading spans two grid columns, the label column g * 2 and the box column g * 2 + 1
        // of its group.
        grid->addWidget(Label1[g], 0, g * 2, 1, 2);
    }
    for (int i = 0; i < kMMABoxes; ++i) {
        // Box i sits in group i / 6, grid row i % 6 + 1; for example box 7 is group 1, row 1, so
        // it shows as "Ave 2" in the long group.
        const int group = i / 6, row = i % 6;
        auto* label = new QLabel(QStringLiteral("Ave %1").arg(row + 1), this);
        Text1[i] = NewBox(("Text1_" + std::to_string(i)).c_str());
        grid->addWidget(label, row + 1, group * 2);
        grid->addWidget(Text1[i], row + 1, group * 2 + 1);
        WatchFocus(Text1[i], true, [this, i] { editor_.CheckPeriod(i); });
        // textEdited fires for the user's edits, not for text set by code.
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { editor_.PeriodEdited(i); });
    }
    // Column 2 is the long group's label column, so its minimum width opens a gap of 900 twips
    // between the two groups.
    grid->setColumnMinimumWidth(2, TwipsToPixelsX(900));

    Command1 = new QPushButton(QStringLiteral("Save"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command3 = new QPushButton(QStringLiteral("Default"), this);
    const char* names[] = {"Command1", "Command2", "Command3"};
    QPushButton* buttons[] = {Command1, Command2, Command3};
    auto* row = new QHBoxLayout;
    for (int b = 0; b < 3; ++b) {
        buttons[b]->setObjectName(QString::fromLatin1(names[b]));
        // No button becomes the default when it has focus, so Enter does not press whichever
        // button was last focused.
        buttons[b]->setAutoDefault(false);
        row->addWidget(buttons[b]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addLayout(row);

    // Save runs SaveAndClose, Close runs Cancel and Default runs UseDefaults on the editor.
    connect(Command1, &QPushButton::clicked, this, On(&EditorType::SaveAndClose));
    connect(Command2, &QPushButton::clicked, this, On(&EditorType::Cancel));
    connect(Command3, &QPushButton::clicked, this, On(&EditorType::UseDefaults));

    Event([this] { editor_.Open(); });
    // Centred across the screen, a little above the middle.
    adjustSize();
    QtWindowPlacement placement(*this);
    const double sw = ctx_.host().ScreenWidthTwips(), sh = ctx_.host().ScreenHeightTwips();
    // The window's centre ends at 95% of half the screen height; for example sh = 12000 and a
    // height of 3000 give 5700 - 1500 = 4200, with both coordinates rounded half to even.
    placement.Move(RoundHalfEven((sw - placement.Width()) / 2),
                   RoundHalfEven(sh * 0.95 / 2 - placement.Height() / 2));
}

void MMASet::Take() {
    // The text is copied as it stands; parsing is left to the editor.
    for (int i = 0; i < kMMABoxes; ++i) editor_.Periods[i] = FromQString(Text1[i]->text());
}

void MMASet::Refresh() {
    for (int i = 0; i < kMMABoxes; ++i) SetBoxText(Text1[i], editor_.Periods[i]);
}

}  // namespace vorn
