/*
 * Builds the chart defaults window with Qt widgets and keeps a ChartDefaults object as the state
 * behind it. Typing flows into ChartDefaults as it happens: period boxes through PeriodChanged,
 * the other boxes and checks by direct field writes. When the focus leaves a box, that box's check
 * runs. Toggles flip inside ChartDefaults, and ShowToggles then repaints every toggle from it.
 * Form_Load fills the widgets once, after all signals are wired. SAVE and Close both hide, finish
 * and unload; the unloaded_ flag makes OnClosed run only once, however the window ends.
 */
#include "chartsettings/ui/ChtDef.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/WindowHelpers.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Chart Defaults";

QLabel* Heading(const char* text, QWidget* parent) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A focus change the user made (not a message box or the window losing the focus).
bool LeftByUser(QEvent* e) {
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    // Tab or a click in another box counts as leaving. When a message box or popup takes the
    // focus, the event is ignored, so a box's check does not run again.
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

bool IsEnter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Both the main Return key and the keypad Enter count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    // clicked is emitted only for the left button, and the press still goes on to QLabel's own
    // handler.
    if (e->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(e);
}

ChtDef::ChtDef(Context& ctx, SelectionAverageFn setSelectionAverage, QWidget* parent)
    : QDialog(parent),
      ctx_(ctx),
      values_(std::make_unique<ChartDefaults>(ctx, std::move(setSelectionAverage))) {
    setObjectName(QStringLiteral("ChtDef"));
    setWindowTitle(QString());
    const int boxWidth = TwipsToPixelsX(600);

    // Oscillator periods: two columns of rows, each a label, the daily box
    // and the weekly and monthly box.
    auto* periods = new QGridLayout;
    periods->setHorizontalSpacing(TwipsToPixelsX(90));
    periods->setColumnMinimumWidth(3, TwipsToPixelsX(360));
    // Each side gets its own headings. Side 0 uses grid columns 0 to 2 and side 1 columns 4 to 6;
    // column 3 is the gap whose minimum width is set above.
    for (int side = 0; side < 2; ++side) {
        periods->addWidget(new QLabel(QStringLiteral("Daily"), this), 0, side * 4 + 1);
        periods->addWidget(new QLabel(QStringLiteral("Wkly/Mthly"), this), 0, side * 4 + 2);
    }
    const auto rows = ChartDefaultsRows();
    for (int r = 0; r < int(rows.size()); ++r) {
        const int side = r < kLeftColumnRows ? 0 : 1;
        const int line = 1 + (side == 0 ? r : r - kLeftColumnRows);
        periods->addWidget(new QLabel(QString::fromLatin1(rows[size_t(r)].label), this), line,
                           side * 4);
        for (int w = 0; w < 2; ++w) {
            // Boxes run two per row, daily then weekly/monthly, so row r owns boxes 2r and 2r+1.
            // This index is used by Periods, PeriodBoxOf, ChartDefaults and the tab order.
            const int box = r * 2 + w;
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QString::fromLatin1(PeriodBoxOf(box).box));
            edit->setFixedWidth(boxWidth);
            Periods[size_t(box)] = edit;
            periods->addWidget(edit, line, side * 4 + 1 + w);
        }
    }

    // Oscillator options.
    Text12 = new QLineEdit(this);
    Text12->setObjectName(QStringLiteral("Text12"));
    Text12->setMinimumWidth(TwipsToPixelsX(4200));
    for (int c = 0; c < kChecks; ++c) {
        const CheckBinding& b = CheckOf(DefaultsCheck(c));
        Checks[size_t(c)] = new QCheckBox(QString::fromLatin1(b.caption), this);
        Checks[size_t(c)]->setObjectName(QString::fromLatin1(b.control));
    }
    auto* options = new QVBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("RMO/RMX compare (path and file)"), this));
    options->addWidget(Text12);
    auto* checks = new QGridLayout;
    checks->addWidget(Checks[size_t(DefaultsCheck::FxReversed)], 0, 0);
    checks->addWidget(Checks[size_t(DefaultsCheck::RfAverages)], 0, 1);
    checks->addWidget(Checks[size_t(DefaultsCheck::FillIn)], 1, 0);
    checks->addWidget(Checks[size_t(DefaultsCheck::AlwaysShowBox)], 1, 1);
    options->addLayout(checks);

    // The toggles: framed labels, and the scale-method box that is clicked too.
    for (int t = 0; t < kToggles; ++t) {
        const ToggleBinding& b = ToggleOf(DefaultsToggle(t));
        QWidget* w = nullptr;
        // Only ScaleMethod is a read-only line edit. A QLineEdit has no clicked signal, so its
        // clicks and Enter arrive through eventFilter; the other toggles are ClickLabels.
        if (DefaultsToggle(t) == DefaultsToggle::ScaleMethod) {
            auto* box = new QLineEdit(this);
            box->setReadOnly(true);
            box->installEventFilter(this);
            w = box;
        } else {
            auto* label = new ClickLabel(this);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            connect(label, &ClickLabel::clicked, this,
                    Guarded(ctx_, kCaption, [this, t] { Toggle_Click(DefaultsToggle(t)); }));
            w = label;
        }
        w->setObjectName(QString::fromLatin1(b.control));
        w->setMinimumWidth(TwipsToPixelsX(1300));
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        Toggles[size_t(t)] = w;
    }
    auto toggle = [this](DefaultsToggle t) { return Toggles[size_t(t)]; };

    // Averages.
    const char* averageBoxes[] = {"Text27", "Text28", "Text43", "Text44"};
    for (int i = 0; i < 4; ++i) {
        Averages[size_t(i)] = new QLineEdit(this);
        Averages[size_t(i)]->setObjectName(QString::fromLatin1(averageBoxes[i]));
        Averages[size_t(i)]->setFixedWidth(boxWidth);
    }
    auto* averages = new QGridLayout;
    averages->addWidget(Heading("AVERAGES", this), 0, 0, 1, 4);
    averages->addWidget(
        new QLabel(QStringLiteral("(10 period moving average only on if Av1 or Av2 on)"), this), 1,
        0, 1, 4);
    averages->addWidget(new QLabel(QStringLiteral("Daily"), this), 2, 1);
    averages->addWidget(new QLabel(QStringLiteral("Wkly/Mthly"), this), 2, 2);
    averages->addWidget(new QLabel(QStringLiteral("Average 1"), this), 3, 0);
    averages->addWidget(Averages[0], 3, 1);
    averages->addWidget(Averages[2], 3, 2);
    averages->addWidget(toggle(DefaultsToggle::AverageOne), 3, 3);
    averages->addWidget(new QLabel(QStringLiteral("Average 2"), this), 4, 0);
    averages->addWidget(Averages[1], 4, 1);
    averages->addWidget(Averages[3], 4, 2);
    averages->addWidget(toggle(DefaultsToggle::AverageTwo), 4, 3);
    averages->addWidget(new QLabel(QStringLiteral("Calculation"), this), 5, 0);
    averages->addWidget(toggle(DefaultsToggle::Calculation), 5, 1, 1, 3);
    // The stretch on the empty row 6 keeps the average rows packed at the top when the scaling
    // column is taller.
    averages->setRowStretch(6, 1);

    // Chart scaling.
    Command3 = new QPushButton(QStringLiteral("Change Scales"), this);
    auto* scaling = new QGridLayout;
    scaling->addWidget(Heading("CHART SCALING", this), 0, 0, 1, 2);
    auto* barLabel = new QLabel(QStringLiteral("Bar Charts and   Candlestick Charts"), this);
    barLabel->setWordWrap(true);
    barLabel->setMaximumWidth(TwipsToPixelsX(1800));
    scaling->addWidget(barLabel, 1, 0);
    scaling->addWidget(toggle(DefaultsToggle::BarScale), 1, 1);
    scaling->addWidget(new QLabel(QStringLiteral("Line Charts"), this), 2, 0);
    scaling->addWidget(toggle(DefaultsToggle::LineScale), 2, 1);
    scaling->addWidget(new QLabel(QStringLiteral("Volumes"), this), 3, 0);
    scaling->addWidget(toggle(DefaultsToggle::VolumeScale), 3, 1);
    scaling->addWidget(new QLabel(QStringLiteral("Volumes Height"), this), 4, 0);
    scaling->addWidget(toggle(DefaultsToggle::VolumeHeight), 4, 1);
    scaling->addWidget(toggle(DefaultsToggle::ScaleMethod), 5, 0);
    scaling->addWidget(Command3, 5, 1);

    Command1 = new QPushButton(QStringLiteral("SAVE"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    // Enter belongs to the boxes, never to a button.
    for (QPushButton* b : {Command1, Command2, Command3}) {
        // A QDialog's push buttons are auto-default, so without this Return in a box would press a
        // button (SAVE first of all).
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(averages);
    bottom->addSpacing(TwipsToPixelsX(480));
    bottom->addLayout(scaling);
    auto* layout = new QVBoxLayout(this);
    auto* title = Heading("OSCILLATOR DEFAULTS", this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addLayout(periods);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addLayout(options);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addLayout(bottom);
    layout->addLayout(buttons);

    // Tab: the left column of periods row by row, then the right one, then
    // the options, the averages, the scaling and the buttons.
    std::vector<QWidget*> order(Periods.begin(), Periods.end());
    order.push_back(Text12);
    for (DefaultsCheck c : {DefaultsCheck::FxReversed, DefaultsCheck::RfAverages,
                            DefaultsCheck::FillIn, DefaultsCheck::AlwaysShowBox})
        order.push_back(Checks[size_t(c)]);
    // {0, 2, 1, 3} follows the grid: Average 1's daily and weekly/monthly boxes, then Average 2's.
    for (int i : {0, 2, 1, 3}) order.push_back(Averages[size_t(i)]);
    // Of the toggles, only the ScaleMethod box takes part in Tab; the labels are skipped.
    order.push_back(toggle(DefaultsToggle::ScaleMethod));
    order.insert(order.end(), {Command3, Command1, Command2});
    // setTabOrder links consecutive pairs, so each widget leads to the next one in order.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    for (int box = 0; box < kPeriodBoxes; ++box) {
        QLineEdit* edit = Periods[size_t(box)];
        edit->installEventFilter(this);
        // textEdited, unlike textChanged, does not fire on setText, so Form_Load's filling does
        // not flow back into ChartDefaults; only typing does.
        connect(edit, &QLineEdit::textEdited, this, Guarded(ctx_, kCaption, [this, box, edit] {
                    values_->PeriodChanged(box, FromQString(edit->text()));
                }));
    }
    Text12->installEventFilter(this);
    connect(Text12, &QLineEdit::textEdited, this,
            [this] { values_->CompPath = FromQString(Text12->text()); });
    for (int i = 0; i < 4; ++i)
        connect(Averages[size_t(i)], &QLineEdit::textEdited, this, [this, i] {
            values_->Averages[size_t(i)] = FromQString(Averages[size_t(i)]->text());
        });
    // toggled does fire on setChecked, so Form_Load writes each check's value back as it was read.
    for (int c = 0; c < kChecks; ++c)
        connect(Checks[size_t(c)], &QCheckBox::toggled, this,
                [this, c](bool on) { values_->Checks[size_t(c)] = on; });
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command2_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command3_Click(); }));

    // Form_Load runs last, once the event filters and connections are in place.
    Form_Load();
}

ChtDef::~ChtDef() = default;

void ChtDef::Form_Load() {
    ChartDefaults& v = *values_;
    // Open must fill ChartDefaults before any widget reads from it.
    v.Open();
    for (int box = 0; box < kPeriodBoxes; ++box)
        Periods[size_t(box)]->setText(ToQString(v.Periods[size_t(box)]));
    for (int i = 0; i < 4; ++i) Averages[size_t(i)]->setText(ToQString(v.Averages[size_t(i)]));
    for (int c = 0; c < kChecks; ++c) Checks[size_t(c)]->setChecked(v.Checks[size_t(c)]);
    Text12->setText(ToQString(v.CompPath));
    ShowToggles();
    adjustSize();
    // Inside the MDI area the opener centres the sub-window itself, so only a free-standing dialog
    // centres itself here.
    if (!qobject_cast<QMdiSubWindow*>(parentWidget())) CentreForm(ctx_, *this);
}

void ChtDef::ShowToggles() {
    for (int t = 0; t < kToggles; ++t) {
        // Every toggle is redrawn, not only the one clicked, so any other change FlipToggle makes
        // is shown too.
        const QString text = ToQString(values_->Toggles[size_t(t)]);
        if (auto* label = qobject_cast<QLabel*>(Toggles[size_t(t)])) {
            label->setText(text);
            // repaint paints at once rather than waiting for the event loop.
            label->repaint();
        } else if (auto* box = qobject_cast<QLineEdit*>(Toggles[size_t(t)])) {
            box->setText(text);
        }
    }
    // Change Scales is enabled or disabled again after every flip, following ChangeScalesEnabled.
    Command3->setEnabled(values_->ChangeScalesEnabled);
}

void ChtDef::Toggle_Click(DefaultsToggle t) {
    values_->FlipToggle(t);
    ShowToggles();
}

QWidget* ChtDef::Outer() {
    // As an MDI child the visible frame is the QMdiSubWindow, so hiding only the dialog would
    // leave an empty frame behind.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    return this;
}

void ChtDef::HideAndFinish() {
    // The steps run in order: hide, Finish, Unload, close. Unload runs before close, so closeEvent
    // finds unloaded_ set and does not run OnClosed a second time.
    Outer()->hide();
    values_->Finish();
    Unload();
    close();
}

void ChtDef::Command1_Click() {
    // When Save fails, the window stays open and the focus goes to the path box.
    if (values_->Save())
        HideAndFinish();
    else
        Text12->setFocus();
}

void ChtDef::Command2_Click() {
    HideAndFinish();
}

void ChtDef::Command3_Click() {
    if (!values_->ChangeScalesAllowed()) return;
    // showScales stays empty unless the opener sets it; without it, the button only reports that
    // the feature is not available.
    if (!showScales) {
        NotAvailableYet(ctx_, "Change Scales");
        return;
    }
    // This dialog waits hidden while the scales dialog is up.
    Outer()->hide();
    showScales();
    // Shown again after the scales dialog returns, whether or not it saved.
    Outer()->show();
}

bool ChtDef::eventFilter(QObject* watched, QEvent* e) {
    QWidget* scaleBox = Toggles[size_t(DefaultsToggle::ScaleMethod)];
    if (watched == scaleBox &&
        (IsEnter(e) || (e->type() == QEvent::MouseButtonPress &&
                        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton))) {
        // Returning true swallows the press or Enter, so the read-only box does not take it as
        // well.
        RunGuarded(ctx_, kCaption, [this] { Toggle_Click(DefaultsToggle::ScaleMethod); });
        return true;
    }
    if (LeftByUser(e)) {
        if (watched == Text12) {
            RunGuarded(ctx_, kCaption, [this] {
                // When PathLeft rejects the path, the focus is pulled back into Text12.
                if (!values_->PathLeft()) Text12->setFocus();
            });
        } else {
            // Period boxes are found by pointer. The focus stays wherever the user moved it, and
            // the event still goes on to QDialog.
            for (int box = 0; box < kPeriodBoxes; ++box)
                if (watched == Periods[size_t(box)])
                    RunGuarded(ctx_, kCaption, [this, box] { values_->PeriodLeft(box); });
        }
    }
    return QDialog::eventFilter(watched, e);
}

void ChtDef::Unload() {
    // Guards OnClosed, which closeEvent, done and HideAndFinish can each reach for the same
    // window.
    if (unloaded_) return;
    unloaded_ = true;
    values_->OnClosed();
}

void ChtDef::closeEvent(QCloseEvent* e) {
    Unload();
    QDialog::closeEvent(e);
}

void ChtDef::done(int result) {
    // Escape, accept and reject end the dialog through done without a close event, so done must
    // unload as well.
    Unload();
    QDialog::done(result);
}

}  // namespace vorn
