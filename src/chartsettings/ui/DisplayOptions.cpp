/*
 * Builds the small chart setting windows, each a thin view over an editor held by EditorDialog.
 * Each constructor lays out its widgets, connects its buttons to editor calls, then opens the
 * editor through Event and places the window. Take copies what the widgets hold into the editor's
 * fields, and Refresh writes the editor's fields back into the widgets. ChoiceDialog serves both
 * VHeight and PLW with three options and a description. GLSpaces, BlankSpc and ChtSp each edit a
 * number in a box with a spinner, and StpLs pairs two options with a percentage box.
 */
#include "chartsettings/ui/DisplayOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <span>

#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

// Option buttons top to bottom, numbered as the editor numbers them.
QButtonGroup* Options(QDialog* d, std::span<QRadioButton*> options,
                      std::initializer_list<const char*> captions, QVBoxLayout* into) {
    // Button ids equal the caption's position, so id i is option i, and each button is named
    // Option1_i. `options` must have room for every caption, because the index is not checked.
    auto* group = new QButtonGroup(d);
    int i = 0;
    for (const char* caption : captions) {
        options[size_t(i)] = new QRadioButton(QString::fromLatin1(caption), d);
        options[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group->addButton(options[size_t(i)], i);
        into->addWidget(options[size_t(i)]);
        ++i;
    }
    return group;
}

// The option checked; `current` while none is.
int CheckedOr(const QButtonGroup* group, int current) {
    // checkedId is -1 while no button is checked, so the current value is kept. A freshly built
    // window therefore leaves the editor's Option untouched.
    return group->checkedId() < 0 ? current : group->checkedId();
}

void Check(QButtonGroup* group, int id) {
    // An id with no button, for example 3 in a group of three, changes nothing and leaves any
    // earlier check in place.
    if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

QLabel* Description(QDialog* d, const char* name) {
    auto* label = new QLabel(d);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The 3600-twip minimum width keeps wrapped descriptions from being squeezed into a narrow
    // column.
    label->setMinimumWidth(TwipsToPixelsX(3600));
    return label;
}

QLabel* Heading(QDialog* d, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), d);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The way out: its button at the bottom right.
QPushButton* OkButton(QDialog* d, const char* text, QVBoxLayout* into) {
    auto* b = new QPushButton(QString::fromLatin1(text), d);
    b->setObjectName(QStringLiteral("Command1"));
    // As the default button it is pressed by Enter. Every window names it Command1.
    b->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(b);
    into->addLayout(row);
    return b;
}

QHBoxLayout* Row(QWidget* label, QLayout* box) {
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addLayout(box);
    // The trailing stretch keeps the label and box at the left as the window widens.
    row->addStretch();
    return row;
}

}  // namespace

// ---- VHeight and PLW --------------------------------------------------------

template <class E>
ChoiceDialog<E>::ChoiceDialog(Context& ctx, const char* name, const char* caption,
                              const std::array<const char*, 3>& options, QWidget* parent)
    : EditorDialog<E>(ctx, name, caption, parent) {
    auto* layout = new QVBoxLayout(this);
    // The three captions are taken in array order, so options[0] is id 0.
    group_ = Options(this, Option1, {options[0], options[1], options[2]}, layout);
    Label1 = Description(this, "Label1");
    layout->addWidget(Label1);
    Command1 = OkButton(this, "OK", layout);
    // Saving goes through On, which is given the editor's Save member.
    this->connect(Command1, &QPushButton::clicked, this, this->On(&E::Save));
    // The editor is opened only after every widget exists, then the window is centred.
    this->Event([this] { this->editor_.Open(); });
    this->Centre();
}

template <class E>
void ChoiceDialog<E>::Take() {
    // Only the checked option moves into the editor; with none checked, the editor keeps its
    // Option.
    this->editor_.Option = CheckedOr(group_, this->editor_.Option);
}

template <class E>
void ChoiceDialog<E>::Refresh() {
    // The option is set before the description, and an Option with no matching button leaves the
    // checks unchanged.
    Check(group_, this->editor_.Option);
    Label1->setText(ToQString(this->editor_.Description));
}

// The template's members are defined only in this file, so these two instantiations are the ones
// other files can link against.
template class ChoiceDialog<VolumeHeightEditor>;
template class ChoiceDialog<PrintLineWidthEditor>;

VHeight::VHeight(Context& ctx, QWidget* parent)
    : ChoiceDialog(ctx, "VHeight", "Volume Height", {"Maximum", "Medium", "Mimimum"}, parent) {}

PLW::PLW(Context& ctx, QWidget* parent)
    : ChoiceDialog(ctx, "PLW", "Line Width", {"Light", "Medium", "Heavy"}, parent) {}

// ---- GLSpaces ---------------------------------------------------------------

GLSpaces::GLSpaces(Context& ctx, QWidget* parent)
    : EditorDialog(ctx, "GLSpaces", "Grid Line Spacing", parent) {
    Text1 = NewBox("Text1");
    Check1 = new QCheckBox(QStringLiteral("Show intermediate lines"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Label2 = Description(this, "Label2");
    auto* note = new QLabel(
        QStringLiteral("To show grid with month set spacing to 0   Applies to daily charts only."),
        this);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(this, "VERTICAL GRID LINES"));
    // The spinner's up and down handlers call SpinUp and SpinDown on the editor directly.
    layout->addLayout(Row(new QLabel(QStringLiteral("Spacing (in periods )"), this),
                          WithSpinner(
                              Text1, UpDown1Up, UpDown1Down, [this] { editor_.SpinUp(); },
                              [this] { editor_.SpinDown(); })));
    layout->addWidget(note);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addWidget(Heading(this, "HORIZONTAL GRID LINES"));
    layout->addWidget(Check1);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addWidget(Label2);
    Command1 = OkButton(this, "OK", layout);
    // After Save, the spacing box gets focus only when the editor sets FocusSpacingBox.
    connect(Command1, &QPushButton::clicked, this, [this] {
        Event([this] { editor_.Save(); });
        if (editor_.FocusSpacingBox) Text1->setFocus();
    });
    Event([this] { editor_.Open(); });
    Centre();
}

void GLSpaces::Take() {
    // The box text goes to the editor as a string, unparsed, and the check box gives the
    // intermediate-lines flag.
    editor_.SpacingText = FromQString(Text1->text());
    editor_.ShowMidGrid = Check1->isChecked();
}

void GLSpaces::Refresh() {
    SetBoxText(Text1, editor_.SpacingText);
    // repaint draws the box at once, rather than waiting for the next paint pass.
    Text1->repaint();
    Check1->setChecked(editor_.ShowMidGrid);
    Label2->setText(ToQString(editor_.Description));
}

// ---- BlankSpc ---------------------------------------------------------------

BlankSpc::BlankSpc(Context& ctx, QWidget* parent)
    : EditorDialog(ctx, "BlankSpc", "Blank Spaces", parent) {
    Text1 = NewBox("Text1");
    Label2 = Description(this, "Label2");
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The slider covers kWeekSliderMin to kWeekSliderMax, and a page step of 1 makes a click in
    // the trough move it by one.
    HScroll1->setRange(kWeekSliderMin, kWeekSliderMax);
    HScroll1->setPageStep(1);
    HScroll1->setMinimumWidth(TwipsToPixelsX(3000));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setMinimumWidth(TwipsToPixelsX(400));
    auto* note = new QLabel(
        QStringLiteral("Some monitors will not display weelky charts correctly. Use this fine "
                       "tune to adjust the length of weekly charts. 1=maximum blank space, 26 is "
                       "minimum, normal =16"),
        this);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Row(new QLabel(QStringLiteral("Screen points  (pixels)"), this),
                          WithSpinner(
                              Text1, UpDown1Up, UpDown1Down, [this] { editor_.SpinUp(); },
                              [this] { editor_.SpinDown(); })));
    layout->addWidget(Label2);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addWidget(Heading(this, "Weekly chart fine tune (def 16)"));
    auto* slider = new QHBoxLayout;
    slider->addWidget(HScroll1, 1);
    slider->addWidget(Label4);
    layout->addLayout(slider);
    layout->addWidget(note);
    Command1 = OkButton(this, "OK", layout);
    // A setValue from Refresh emits valueChanged as well, which hands the editor's own value back
    // to SetWeekSlider.
    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this](int p) { Event([this, p] { editor_.SetWeekSlider(p); }); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        Event([this] { editor_.Save(); });
        // After Save, the blank box gets focus only when the editor sets FocusBlankBox.
        if (editor_.FocusBlankBox) Text1->setFocus();
    });
    Event([this] { editor_.Open(); });
    Centre();
}

void BlankSpc::Take() {
    editor_.BlankText = FromQString(Text1->text());
}

void BlankSpc::Refresh() {
    SetBoxText(Text1, editor_.BlankText);
    Text1->repaint();
    Label2->setText(ToQString(editor_.Description));
    // The slider is only moved when it differs from the editor's value, so an unchanged value
    // fires no signal.
    if (HScroll1->value() != editor_.WeekSlider) HScroll1->setValue(editor_.WeekSlider);
    Label4->setText(ToQString(editor_.WeekSliderText));
}

// ---- ChtSp ------------------------------------------------------------------

ChtSp::ChtSp(Context& ctx, QWidget* parent) : EditorDialog(ctx, "ChtSp", "Chart Spacing", parent) {
    Text3 = NewBox("Text3");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Row(new QLabel(QStringLiteral("Chart Spacing"), this),
                          WithSpinner(
                              Text3, UpDown1Up, UpDown1Down, [this] { editor_.SpinUp(); },
                              [this] { editor_.SpinDown(); })));
    Command1 = OkButton(this, "OK", layout);
    // CheckSpacing is given to WatchFocus for the spacing box.
    WatchFocus(Text3, false, [this] { editor_.CheckSpacing(); });
    // textEdited fires only on user typing, never on setText, so Refresh writing the box does not
    // call SpacingEdited.
    connect(Text3, &QLineEdit::textEdited, this, [this] { editor_.SpacingEdited(); });
    connect(Command1, &QPushButton::clicked, this, On(&EditorType::Save));
    Event([this] { editor_.Open(); });
    // The text is selected so typing replaces it. This window is sized to its contents and not
    // centred.
    Text3->selectAll();
    adjustSize();
}

void ChtSp::Take() {
    editor_.SpacingText = FromQString(Text3->text());
}

void ChtSp::Refresh() {
    SetBoxText(Text3, editor_.SpacingText);
    Text3->repaint();
}

// ---- StpLs ------------------------------------------------------------------

StpLs::StpLs(Context& ctx, QWidget* parent)
    : EditorDialog(ctx, "StpLs", "Stop Loss Setting", parent) {
    setWindowTitle(QStringLiteral("Stop Loss Setting"));
    auto* layout = new QVBoxLayout(this);
    // Id 0 is "Show Stop Loss on Chart" and id 1 is "Stop Loss OFF"; Option1 must hold at least
    // two buttons.
    group_ = Options(this, Option1, {"Show Stop Loss on Chart", "Stop Loss OFF"}, layout);
    Text1 = NewBox("Text1");
    auto* percent = new QHBoxLayout;
    percent->addWidget(new QLabel(QStringLiteral("Stop Loss percentage"), this));
    percent->addWidget(Text1);
    percent->addStretch();
    layout->addLayout(percent);
    Command1 = OkButton(this, "Save", layout);
    connect(Command1, &QPushButton::clicked, this, On(&EditorType::Save));
    Event([this] { editor_.Open(); });
    Centre();
}

void StpLs::Take() {
    editor_.Option = CheckedOr(group_, editor_.Option);
    // The percentage goes to the editor as the raw box text.
    editor_.PercentText = FromQString(Text1->text());
}

void StpLs::Refresh() {
    // The option is checked before the percentage box is written.
    Check(group_, editor_.Option);
    SetBoxText(Text1, editor_.PercentText);
}

}  // namespace vorn
