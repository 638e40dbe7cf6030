/*
 * Builds the data-service settings window and keeps its controls as a view of one ServiceForm.
 * Each handler copies what the user typed into form_, calls the form's rule for that event, and
 * then ShowState redraws every control from the form. Form_Load has to run once before the window
 * is used, because it opens the form and shows its first state. Handlers run inside RunGuarded or
 * Guarded with the window's caption, and the two links open the package settings and the update
 * list window.
 */
#include "download/ui/ModDetails.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {
const char* const kHelpTopic = "325";
}

ModDetails::ModDetails(Context& ctx, ModDetailsLinks links, QWidget* parent)
    : QWidget(parent), ctx_(ctx), links_(std::move(links)), form_(ctx) {
    setObjectName(QStringLiteral("ModDetails"));
    setWindowTitle(QString::fromLatin1(kModDetailsCaption));

    auto* label1 = new QLabel(QStringLiteral("Data Service"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The items go in kServiceTexts order, so a combo index is the service position handed to the
    // form.
    for (const char* t : kServiceTexts) Combo1->addItem(ToQString(t));
    auto* label2 = new QLabel(QStringLiteral("Downloaded Data"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    auto* label3 = new QLabel(QStringLiteral("Charting Data"), this);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFrameShape(QFrame::Panel);
    Label5->setFrameShadow(QFrame::Sunken);
    Label6 = new QLabel(QStringLiteral("Filename Format"), this);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (const char* t : kFormatTexts) Combo2->addItem(ToQString(t));
    Label7 = new QLabel(QStringLiteral("Divide volumes by"), this);
    Text2 = new QLineEdit(QStringLiteral("100"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setToolTip(QStringLiteral(
        "The volumes downloaded are divided by this figure before being updated into the charts "
        "(eg 10 or 100 or 1000)"));
    Text2->setMaximumWidth(TwipsToPixelsX(1000));
    Command1 = new QPushButton(QStringLiteral("Edit Update List"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3 = new QPushButton(QStringLiteral("SAVE"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QLabel* l : {label1, label2, label3}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    Text1->setMinimumWidth(TwipsToPixelsX(4400));

    auto* grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    // Each control spans columns 1 and 2, and only column 2 stretches. The divisor box sits in
    // column 1 alone, so it keeps its narrow width.
    grid->addWidget(Combo1, 0, 1, 1, 2);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(Text1, 1, 1, 1, 2);
    grid->addWidget(label3, 2, 0);
    grid->addWidget(Label5, 2, 1, 1, 2);
    grid->addWidget(Label6, 3, 0);
    grid->addWidget(Combo2, 3, 1, 1, 2);
    grid->addWidget(Label7, 4, 0);
    grid->addWidget(Text2, 4, 1);
    grid->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    outer->addLayout(buttons);

    // The form asks for the package settings through this hook; an empty link leaves the request
    // without effect.
    form_.showPackages = [this] {
        if (links_.showPackages) links_.showPackages();
    };
    // activated comes only from the user, never from setCurrentIndex, so ShowState's redraw does
    // not re-enter these handlers.
    connect(Combo1, &QComboBox::activated, this,
            [this](int i) { RunGuarded(ctx_, kModDetailsCaption, [&] { Combo1_Click(i); }); });
    connect(Combo2, &QComboBox::activated, this,
            [this](int i) { RunGuarded(ctx_, kModDetailsCaption, [&] { Combo2_Click(i); }); });
    connect(Text2, &QLineEdit::editingFinished, this,
            Guarded(ctx_, kModDetailsCaption, [this] { Text2_LostFocus(); }));
    // textEdited is not raised by setText, so these copies follow typing only and ShowState's own
    // updates don't echo back into the form.
    connect(Text1, &QLineEdit::textEdited, this,
            [this](const QString& t) { form_.DownloadFolder = FromQString(t); });
    connect(Text2, &QLineEdit::textEdited, this,
            [this](const QString& t) { form_.DivisorText = FromQString(t); });
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kModDetailsCaption, [this] { Command1_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, kModDetailsCaption, [this] { Command3_Click(); }));
}

// Puts a different help context in place of the topic Form_Load set, so help no longer points at
// this window's topic once the window is gone.
ModDetails::~ModDetails() {
    // Form_Unload; the menus come back with the window (ShowTaskWindow).
    ctx_.shell.HelpContext = "99";
}

void ModDetails::ShowState() {
    {
        // The blockers silence every signal of both combos while their indexes are set; an empty
        // choice shows as index -1, which means no selection.
        const QSignalBlocker b1(Combo1), b2(Combo2);
        Combo1->setCurrentIndex(form_.ServiceChoice.value_or(-1));
        Combo2->setCurrentIndex(form_.FormatChoice.value_or(-1));
    }
    // The box is rewritten only when it differs from the form, because setText moves the cursor to
    // the end and clears the undo history.
    if (FromQString(Text1->text()) != form_.DownloadFolder)
        Text1->setText(ToQString(form_.DownloadFolder));
    if (FromQString(Text2->text()) != form_.DivisorText)
        Text2->setText(ToQString(form_.DivisorText));
    Label5->setText(ToQString(form_.ChartDataFolder));
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(Combo2),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(Text2)})
        w->setVisible(form_.FormatShown);
    Command1->setVisible(form_.EditListShown);
}

void ModDetails::Form_Load() {
    ctx_.shell.HelpContext = kHelpTopic;
    if (parentWidget()) parentWidget()->move(0, 0);
    form_.Open();
    ShowState();
}

void ModDetails::Combo1_Click(int position) {
    // The folder as typed is stored first, so the service rule works from it and ShowState doesn't
    // replace it with an older value.
    form_.DownloadFolder = FromQString(Text1->text());
    form_.SelectService(position < 0 ? std::nullopt : std::optional<int>(position));
    ShowState();
}

void ModDetails::Combo2_Click(int position) {
    form_.SelectFormat(position < 0 ? std::nullopt : std::optional<int>(position));
    ShowState();
}

void ModDetails::Text2_LostFocus() {
    form_.DivisorText = FromQString(Text2->text());
    if (!form_.CheckDivisor()) {
        // A rejected divisor pulls the focus back to the box. The call waits for the event loop
        // because the focus is still leaving the box when editingFinished fires, and with Text2 as
        // context the call is dropped if the box is gone.
        QTimer::singleShot(0, Text2, [t = Text2] { t->setFocus(); });
    }
}

void ModDetails::Command1_Click() {
    if (links_.showUpdateList) links_.showUpdateList();
}

void ModDetails::Command3_Click() {
    form_.DownloadFolder = FromQString(Text1->text());
    // The window closes only when the form saves; otherwise it stays open with the values as
    // entered.
    if (form_.Save()) close();
}

}  // namespace vorn
