/*
 * Builds the "Fonts Selection" window and wires it to a ChartFontsDialog, which holds the font
 * state and does the work. The constructor lays out the labels, the two samples, four buttons and
 * two radio buttons. Each button is connected to one dialog call run through Guarded, and each
 * radio button turning on is connected to the matching list choice. The dialog answers through two
 * callbacks: onChanged redraws the samples and the radio choice via Show, and close accepts the
 * window. done tells the dialog once that the window has closed.
 */
#include "chartsettings/ui/ChtFonts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"
#include "settings/ui/PrintSetupHost.h"

namespace vorn {

namespace {

// Plain text format makes captions show exactly as typed, never as rich text, and the object name
// lets the label be found by name.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The white background only paints because autoFillBackground is on; the minimum size of 2400 by
// 420 twips is converted to pixels so the sample box keeps its size on any screen.
QLabel* MakeSample(QWidget* parent, const char* name) {
    QLabel* l = MakeLabel(parent, name, "");
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumSize(TwipsToPixelsX(2400), TwipsToPixelsY(420));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A sample shows its font's name in that font; a font the toolkit cannot
// give is shown in the nearest it has.
void ShowSample(QLabel* label, const FontSample& sample) {
    // Starts from the label's current font, so whatever the sample leaves unset keeps the label's
    // own: an empty name keeps the family, and a size of 0 or less keeps the point size.
    QFont f = label->font();
    if (!sample.fontName.empty()) f.setFamily(ToQString(sample.fontName));
    if (sample.size > 0) f.setPointSizeF(sample.size);
    label->setFont(f);
    label->setText(ToQString(sample.caption));
}

}  // namespace

ChtFonts::ChtFonts(Context& ctx, QWidget* parent, IPrintSetupHost* fontDialog)
    : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ChtFonts"));
    setWindowTitle(QStringLiteral("Fonts Selection"));
    setModal(true);
    // With no host given, the window makes its own and keeps it in ownHost_. This must come before
    // dialog_ is built, because the dialog takes the host by reference.
    if (!fontDialog) {
        ownHost_ = std::make_unique<QtPrintSetupHost>(ctx, this);
        fontDialog = ownHost_.get();
    }
    // ownHost_ is declared before dialog_, so dialog_ is destroyed first and the host it refers to
    // outlives it.
    dialog_ = std::make_unique<ChartFontsDialog>(ctx, *fontDialog);

    Label12 = MakeLabel(this, "Label12",
                        "Selects Fonts to be used on charts, printouts and spreadsheets.\n"
                        "Click Select Font 1 or 2 to display list of available fonts.\n"
                        "Both fonts must be selected.");
    Label3 = MakeLabel(this, "Label3", "Current Selections");
    Label4 = MakeLabel(this, "Label4", "FONT 1");
    Label5 = MakeLabel(this, "Label5", "FONT 2");
    Label2 = MakeLabel(this, "Label2", "Standard text used on charts ( eg Arial  9)");
    Label1 = MakeLabel(this, "Label1", " Small text used on charts   ( eg  Arial 6)");
    Label8 = MakeSample(this, "Label8");
    Label10 = MakeSample(this, "Label10");
    Command1 = new QPushButton(QStringLiteral("Select Font 1"), this);
    Command2 = new QPushButton(QStringLiteral("Select Font 2"), this);
    Option2 = new QRadioButton(QStringLiteral("List only fonts supported by your printer"), this);
    Option1 = new QRadioButton(QStringLiteral("List all fonts available"), this);
    Command3 = new QPushButton(QStringLiteral("SAVE"), this);
    Command4 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    // With auto-default off, Enter in the window does not press whichever button last had focus.
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->setAutoDefault(false);
    // The group keeps the two options exclusive, so only one of them can be checked.
    auto* group = new QButtonGroup(this);
    group->addButton(Option2);
    group->addButton(Option1);

    // Column 0 holds the font number, 1 what it is for, 2 the sample and 3 its Select button; row
    // 0 carries only the heading over the samples.
    auto* fonts = new QGridLayout;
    fonts->addWidget(Label3, 0, 2);
    fonts->addWidget(Label4, 1, 0);
    fonts->addWidget(Label2, 1, 1);
    fonts->addWidget(Label8, 1, 2);
    fonts->addWidget(Command1, 1, 3);
    fonts->addWidget(Label5, 2, 0);
    fonts->addWidget(Label1, 2, 1);
    fonts->addWidget(Label10, 2, 2);
    fonts->addWidget(Command2, 2, 3);
    fonts->setHorizontalSpacing(TwipsToPixelsX(180));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label12);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addLayout(fonts);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addWidget(Option2);
    layout->addWidget(Option1);
    layout->addLayout(buttons);

    const std::string caption = "Fonts Selection";
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, caption, [this] { dialog_->SelectFont1(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, caption, [this] { dialog_->SelectFont2(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, caption, [this] { dialog_->Save(); }));
    connect(Command4, &QPushButton::clicked, this,
            Guarded(ctx_, caption, [this] { dialog_->Cancel(); }));
    // toggled fires for the button going off as well as on, so only the on edge calls the dialog,
    // giving one call per switch. Show's setChecked also emits toggled when it changes the choice,
    // so a change made by the dialog comes back through here.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) dialog_->ListAllFontsChosen();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) dialog_->ListPrinterFontsChosen();
    });

    // Both callbacks are set before Open, so the values Open produces are shown at once and a
    // close request from the dialog already works.
    dialog_->onChanged = [this] { Show(); };
    dialog_->close = [this] { accept(); };
    dialog_->Open();
    CentreForm(ctx_, *this);
}

ChtFonts::~ChtFonts() = default;

void ChtFonts::Show() {
    ShowSample(Label8, dialog_->Font1Sample);
    ShowSample(Label10, dialog_->Font2Sample);
    (dialog_->ListAllFonts ? Option1 : Option2)->setChecked(true);
}

void ChtFonts::done(int result) {
    // done can be reached more than once, for example through accept from the close callback and
    // again on Esc or the title bar. The flag keeps OnClosed to a single call.
    if (!unloaded_) {
        unloaded_ = true;
        dialog_->OnClosed();
    }
    QDialog::done(result);
}

}  // namespace vorn
