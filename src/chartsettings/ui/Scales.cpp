/*
 * Two dialogs over editors, built on one pattern: Scales with three boxes and a label of the high
 * and low on file, and ChtBands with two boxes. Each builds its widgets, wires OK to the editor's
 * Save and Close to Cancel, hands the editor's Open to Event and centres itself. Take copies the
 * boxes' text into the editor's string fields and Refresh writes those fields back.
 */
#include "chartsettings/ui/Scales.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* close) {
    // OK is the default button, so Enter in any box presses it; Close never becomes the default on
    // focus.
    ok->setDefault(true);
    close->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    // The stretch pushes both buttons to the right.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(close);
    return row;
}

}  // namespace

// ---- Scales -----------------------------------------------------------------

Scales::Scales(Context& ctx, QWidget* parent)
    : EditorDialog(ctx, "Scales", "Change Scales", parent) {
    Text1 = NewBox("Text1", 1300);
    Text2 = NewBox("Text2", 1300);
    Text3 = NewBox("Text3", 1300);
    Label7 = new QLabel(QStringLiteral("Actual high and low data on file"), this);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    // Plain text, so the high and low text is never read as rich text.
    Label5->setTextFormat(Qt::PlainText);
    Label5->setFrameShape(QFrame::Panel);
    Label5->setFrameShadow(QFrame::Sunken);
    Command1 = Button(this, "Command1", "OK");
    Command2 = Button(this, "Command2", "Close");

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Chart Base"), Text1);
    boxes->addRow(QStringLiteral("Chart Ceiling"), Text2);
    boxes->addRow(QStringLiteral("P/F Increment"), Text3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addWidget(Label7);
    layout->addWidget(Label5);
    layout->addLayout(ButtonRow(Command1, Command2));

    // OK runs the editor's Save and Close runs its Cancel.
    connect(Command1, &QPushButton::clicked, this, On(&EditorType::Save));
    connect(Command2, &QPushButton::clicked, this, On(&EditorType::Cancel));

    Event([this] { editor_.Open(); });
    Centre();
}

void Scales::Take() {
    editor_.BaseText = FromQString(Text1->text());
    editor_.CeilingText = FromQString(Text2->text());
    editor_.IncrementText = FromQString(Text3->text());
}

void Scales::Refresh() {
    // The title comes from the editor on each refresh, while ChtBands sets a fixed title in its
    // constructor.
    setWindowTitle(ToQString(editor_.Caption));
    SetBoxText(Text1, editor_.BaseText);
    SetBoxText(Text2, editor_.CeilingText);
    SetBoxText(Text3, editor_.IncrementText);
    // Label5 is only written here; Take never reads it back.
    Label5->setText(ToQString(editor_.HighLowText));
}

// ---- ChtBands ---------------------------------------------------------------

ChtBands::ChtBands(Context& ctx, QWidget* parent)
    : EditorDialog(ctx, "ChtBands", "Percentage Bands", parent) {
    setWindowTitle(QStringLiteral("Percentage Bands"));
    Text1 = NewBox("Text1", 1300);
    Text2 = NewBox("Text2", 1300);
    Command1 = Button(this, "Command1", "OK");
    Command2 = Button(this, "Command2", "Close");

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("% Above"), Text1);
    boxes->addRow(QStringLiteral("% Below"), Text2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(ButtonRow(Command1, Command2));
    WatchFocus(Text1, true, nullptr);

    connect(Command1, &QPushButton::clicked, this, On(&EditorType::Save));
    connect(Command2, &QPushButton::clicked, this, On(&EditorType::Cancel));

    Event([this] { editor_.Open(); });
    Centre();
}

void ChtBands::Take() {
    // The two boxes are copied as typed; parsing is left to the editor.
    editor_.AboveText = FromQString(Text1->text());
    editor_.BelowText = FromQString(Text2->text());
}

void ChtBands::Refresh() {
    SetBoxText(Text1, editor_.AboveText);
    SetBoxText(Text2, editor_.BelowText);
}

}  // namespace vorn
