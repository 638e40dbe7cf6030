/*
 * Implements the windows for the five manual kinds: bonus issue and share split
 * (AdjustRatioWindow), cash issue (AdjustC), and call and dividend (AdjustAmountWindow). The base
 * AdjustKindWindow builds the boxes, the layout and the three buttons, and runs a two-step flow.
 * First, "OK" checks the input and the date, makes the typed code current and looks up the record
 * of that date, then shows the picker. Second, "Adjust Data", which is enabled only once a record
 * is found, turns the input into a factor and applies it. Each subclass provides the checks made
 * when a box is left or a button is pressed, the factor and the description. The ratios live in
 * the ManualAdjustState shared through IAdjustWindows::State(); the cost and the amount are
 * members of the window.
 */
#include "adjust/ui/AdjustKinds.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "adjust/AdjustTerms.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/Utilities.h"
#include "common/ui/QtWindowFrame.h"
#include "platform/Numbers.h"
#include "platform/RaisedFlag.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

constexpr const char* kAdjustTitle = "Adjust Data";

std::string TextOf(const QLineEdit* box) {
    return FromQString(box->text());
}

}  // namespace

// st_ comes from the manual window's State(), so AdjustKind, the ratios and the chosen record set
// here are the same ones the picker callback and the other windows see.
AdjustKindWindow::AdjustKindWindow(Context& ctx, IAdjustWindows& windows, std::string kind,
                                   const QString& title, const QString& objectName)
    : QWidget(nullptr, Qt::Window),
      ctx_(ctx),
      windows_(windows),
      st_(windows.State()),
      kind_(std::move(kind)) {
    setObjectName(objectName);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    ctx_.shell.HelpContext = "380";
}

QLineEdit* AdjustKindWindow::Box(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaximumWidth(TwipsToPixelsX(1400));
    // The filter makes Enter act as Tab and runs BoxLeft when the focus moves to another control.
    box->installEventFilter(this);
    return box;
}

QLabel* AdjustKindWindow::Caption(const char* name, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* AdjustKindWindow::Panel(const char* name, const QStringList& lines) {
    auto* l = Caption(name, lines.join(QLatin1Char('\n')));
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background: rgb(255,255,128); color: rgb(0,0,128); padding: 4px"));
    return l;
}

void AdjustKindWindow::Arrange(QLabel* panel, const std::vector<std::pair<QWidget*, QWidget*>>& rows,
                               QLabel* result) {
    // The buttons are made after the boxes, so that Tab reaches them last.
    Command3 = new QPushButton(QStringLiteral("OK"), this);
    Command1 = new QPushButton(QStringLiteral("Adjust Data"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // "Adjust Data" stays disabled until "OK" finds a record for the security and the date.
    Command1->setEnabled(false);
    // The window title also serves as the caption of any error that the guarded handlers report.
    const std::string caption = FromQString(windowTitle());
    connect(Command3, &QPushButton::clicked, this, Guarded(ctx_, caption, [this] { Command3_Click(); }));
    connect(Command1, &QPushButton::clicked, this, Guarded(ctx_, caption, [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this, Guarded(ctx_, caption, [this] { Command2_Click(); }));
    // Every row keeps its height whatever the result line shows: the panel
    // all its lines, the result line one line whether shown or not; room to
    // spare goes below them.
    auto* grid = new QGridLayout(this);
    int row = 0;
    if (panel) {
        // The panel is held at the height of all its lines, so the rows below it never move up
        // into it.
        panel->setMinimumHeight(panel->sizeHint().height());
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        grid->addWidget(panel, row++, 0, 1, 3);
    }
    const int first = row;
    for (const auto& [box, caption] : rows) {
        grid->addWidget(box, row, 0);
        if (caption) grid->addWidget(caption, row, 1);
        ++row;
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addStretch();
    // The button column spans the box rows, and takes at least one row when there are no box rows.
    grid->addLayout(buttons, first, 2, std::max<int>(1, static_cast<int>(rows.size())), 1);
    result->setStyleSheet(QStringLiteral("color: rgb(0,0,128)"));
    KeepLinePlace(*result, TwipsToPixelsX(3600));
    grid->addWidget(result, row, 0, 1, 3);
    // The stretch row below the result line takes any spare height, so the rows above keep their
    // place.
    grid->setRowStretch(row + 1, 1);
    // Tab: the boxes from the top, then "OK", "Close", "Adjust Data".
    QWidget* previous = nullptr;
    for (const auto& [box, caption] : rows) {
        // Rows that begin with a label, such as the split's "for every", are left out of the tab
        // chain.
        if (!qobject_cast<QLineEdit*>(box)) continue;
        if (previous) setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, Command3);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command1);
}

bool AdjustKindWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();  // Enter moves on as Tab does
            return true;
        }
    }
    // leaving_ stops a nested check: BoxLeft and the buttons move the focus themselves with
    // setFocus, and that would raise another FocusOut. It is also raised while the window is
    // closing.
    if (box && event->type() == QEvent::FocusOut && !leaving_) {
        // Only a move of the focus inside the window leaves the box; a message
        // box or another window taking the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            leaving_ = true;
            RunGuarded(ctx_, FromQString(windowTitle()), [this, box] { BoxLeft(box); });
            leaving_ = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AdjustKindWindow::closeEvent(QCloseEvent* event) {
    // Closing raises leaving_ and never lowers it; the window is deleted on close, so focus lost
    // during teardown runs no BoxLeft.
    leaving_ = true;
    QWidget::closeEvent(event);
}

double AdjustKindWindow::ValueOf(const QLineEdit* box) {
    return Val(TextOf(box));
}

bool AdjustKindWindow::Blank(const QLineEdit* box) {
    return Trim(TextOf(box)).empty();
}

void AdjustKindWindow::NumericWarning(const QLineEdit* box) {
    // A blank box is not checked; the result of IsNumber is not used here.
    if (!Blank(box)) IsNumber(ctx_, TextOf(box));
}

void AdjustKindWindow::Incomplete(const char* text) {
    ctx_.messages().MsgBox(text, mb::OKOnly, kAdjustTitle);
}

void AdjustKindWindow::Command3_Click() {
    const RaisedFlag leaving(leaving_);  // the checks below move the focus themselves
    // The subclass check comes first. On failure it has already shown its message and moved the
    // focus, so nothing else runs.
    if (!DateStepCheck()) return;
    const TypedAdjustDate date = ReadAdjustDate(TextOf(DateBox()));
    if (date.error != AdjustDateError::None) {
        ctx_.messages().MsgBox(AdjustDateMessage(date.error), mb::OKOnly, kIncorrectDateTitle);
        return;
    }
    // The box shows the date as ReadAdjustDate normalised it.
    DateBox()->setText(ToQString(date.shown));
    // A code typed that is not the security then shown: the date step waits.
    if (!windows_.TakeTypedCode()) return;
    // The kind is set before the lookup, so the picker callback fills only this kind's window, and
    // Command1_Click can tell whether the chosen record belongs to this window.
    st_.AdjustKind = kind_;
    const bool found = FindAdjustRecord(ctx_, st_, date.ymd, date.shown);
    // The picker is shown whether or not a record was found.
    windows_.ShowPicker(this);
    // Adjust Data only once a record of this security and date is chosen.
    Command1->setEnabled(found);
    Command3->setEnabled(!found);
}

void AdjustKindWindow::Command1_Click() {
    if (!AdjustCheck()) return;
    // The chosen record may be gone, or may belong to another kind whose "OK" ran since. The
    // buttons are then reset, so "OK" has to be pressed again.
    if (!HasChosenRecord(st_) || st_.AdjustKind != kind_) {
        Command1->setEnabled(false);
        Command3->setEnabled(true);
        return;
    }
    const std::optional<float> close = ChosenClose(ctx_, st_);
    // Only the cash, call and dividend factors use the close; the ratio windows ignore it.
    if (!close) return;
    const std::optional<float> factor = Factor(*close);
    if (!factor) {
        ctx_.messages().MsgBox(kNoFactorMessage, mb::OKOnly, kAdjustTitle);
        return;
    }
    const std::string desc = Desc();
    ResultLine()->setText(ToQString(AdjustmentDescLine(desc)));
    ResultLine()->setVisible(true);
    // A successful adjustment closes every adjustment window, this one included; on failure they
    // stay open with the result line shown.
    if (ApplyManualAdjustment(ctx_, st_, *factor, desc)) windows_.CloseAdjustWindows();
}

void AdjustKindWindow::Command2_Click() {
    // The picker belongs to this window's step, so it closes with it.
    windows_.ClosePicker();
    close();
}

// Bonus issue and share split.

AdjustRatioWindow::AdjustRatioWindow(Context& ctx, IAdjustWindows& windows, bool bonus)
    : AdjustKindWindow(ctx, windows, bonus ? "B" : "SS",
                       bonus ? QStringLiteral("Bonus Issue") : QStringLiteral("Share Splits"),
                       bonus ? QStringLiteral("AdjustB") : QStringLiteral("AdjustSS")),
      bonus_(bonus) {
    // Both panels have three lines. Arrange holds each panel at that height.
    QLabel* panel =
        bonus ? Panel("Label1", {QStringLiteral(" Enter the Ratio of the Bonus Issue."),
                                 QStringLiteral(" ie 1 Bonus Share/s for every 4 Shares held"),
                                 QStringLiteral(" Date is the day before the equity is Ex Bonus")})
              : Panel("Label3", {QStringLiteral(" Enter the Ratio of the Share Split."),
                                 QStringLiteral(" ie 1 New Share/s for every 4 Shares held"),
                                 QStringLiteral(" Date is the day before Split takes effect")});
    Text1 = Box("Text1");
    Text2 = Box("Text2");
    Text4 = Box("Text4");
    Result = Caption(bonus ? "Label2" : "Label4", QString());
    if (bonus) {
        Arrange(panel,
                {{Text1, Caption("Label7", QStringLiteral("Bonus Shares for every"))},
                 {Text2, Caption("Label9", QStringLiteral("Shares held"))},
                 {Text4, Caption("Label10", QStringLiteral("Date of Adjustment (d/m/yy)"))}},
                Result);
        // The bonus result line stays hidden until both ratios are known; the split's line is
        // shown from the start, empty.
        Result->setVisible(false);
    } else {
        Arrange(panel,
                {{Text1, Caption("Label10", QStringLiteral("No. of New Shares "))},
                 {Caption("Label2", QStringLiteral("for every")), nullptr},
                 {Text2, Caption("Label1", QStringLiteral("Old Shares"))},
                 {Text4, Caption("Label5", QStringLiteral("Date of Adjustment (d/m/yy)"))}},
                Result);
    }
}

void AdjustRatioWindow::BoxLeft(QLineEdit* box) {
    // Leaving the date box checks both ratios and the date, and moves the focus to the first one
    // missing, in that order.
    if (box == Text4) {
        if (ValueOf(Text1) == 0 || ValueOf(Text2) == 0 || Blank(Text4)) {
            Incomplete();
            (ValueOf(Text1) == 0 ? Text1 : ValueOf(Text2) == 0 ? Text2 : Text4)->setFocus();
        }
        return;
    }
    NumericWarning(box);
    QLineEdit* other = box == Text1 ? Text2 : Text1;
    // While the other ratio is still zero, only this box's value is stored. Once both are nonzero,
    // both are stored and the ratio line is shown; for example, 1 and 4 give AdjustRatioA 1 and
    // AdjustRatioB 4.
    if (ValueOf(other) == 0) {
        (box == Text1 ? st_.AdjustRatioA : st_.AdjustRatioB) = CSng(ValueOf(box));
        return;
    }
    st_.AdjustRatioA = CSng(ValueOf(Text1));
    st_.AdjustRatioB = CSng(ValueOf(Text2));
    Result->setVisible(true);
    Result->setText(ToQString(RatioLine(st_.AdjustRatioA, st_.AdjustRatioB)));
}

bool AdjustRatioWindow::DateStepCheck() {
    if (Blank(Text1) || Blank(Text2) || ValueOf(Text1) == 0 || ValueOf(Text2) == 0) {
        Incomplete("Ratio Data incomplete");
        // On failure the date is cleared, and entry starts again at the first ratio.
        Text4->clear();
        Text1->setFocus();
        return false;
    }
    return true;
}

bool AdjustRatioWindow::AdjustCheck() {
    // The date only has to be non-empty here; the date was parsed when "OK" was pressed.
    if (ValueOf(Text1) == 0 || ValueOf(Text2) == 0 || Text4->text().isEmpty()) {
        Incomplete();
        return false;
    }
    return true;
}

// The close is ignored, because bonus and split factors depend only on the two ratios.
std::optional<float> AdjustRatioWindow::Factor(float) const {
    return bonus_ ? BonusFactor(st_.AdjustRatioA, st_.AdjustRatioB)
                  : SplitFactor(st_.AdjustRatioA, st_.AdjustRatioB);
}

std::string AdjustRatioWindow::Desc() const {
    // The description is tagged "bi" for a bonus issue or "ss" for a split.
    return RatioDesc(bonus_ ? "bi" : "ss", st_.AdjustRatioA, st_.AdjustRatioB);
}

// Cash issue.

AdjustC::AdjustC(Context& ctx, IAdjustWindows& windows)
    : AdjustKindWindow(ctx, windows, "C", QStringLiteral("Cash Issues"), QStringLiteral("AdjustC")) {
    QLabel* panel = Panel("Label3", {QStringLiteral(" Enter the Ratio of the Cash Issue."),
                                     QStringLiteral(" ie 1 New Share/s for every 4 Shares held"),
                                     QStringLiteral(" and the cost per share of the New Shares"),
                                     QStringLiteral(" Date is the day before the exercise date ")});
    Text1 = Box("Text1");
    Text2 = Box("Text2");
    Text4 = Box("Text4");
    Text3 = Box("Text3");
    Label11 = Caption("Label11", QString());
    Arrange(panel,
            {{Text1, Caption("Label7", QStringLiteral("New shares for every"))},
             {Text2, Caption("Label9", QStringLiteral("Shares held"))},
             {Text4, Caption("Label10", QStringLiteral("Cost per New Share"))},
             {Text3, Caption("Label1", QStringLiteral("Exercise Date"))}},
            Label11);
}

void AdjustC::BoxLeft(QLineEdit* box) {
    // A ratio box stores its own value while the other ratio is zero, and both values once both
    // are set.
    if (box == Text1 || box == Text2) {
        NumericWarning(box);
        QLineEdit* other = box == Text1 ? Text2 : Text1;
        if (ValueOf(other) == 0) {
            (box == Text1 ? st_.AdjustRatioA : st_.AdjustRatioB) = CSng(ValueOf(box));
        } else {
            st_.AdjustRatioA = CSng(ValueOf(Text1));
            st_.AdjustRatioB = CSng(ValueOf(Text2));
        }
        return;
    }
    if (box == Text4) {
        NumericWarning(Text4);
        // Leaving the cost box before both ratios are set sends the focus back to the first zero
        // ratio, and NewShareCost is left unchanged.
        if (ValueOf(Text1) == 0) {
            Text1->setFocus();
            return;
        }
        if (ValueOf(Text2) == 0) {
            Text2->setFocus();
            return;
        }
        // NewShareCost is taken from the leading number of the cost text. It is set only here, so
        // Factor and Desc use the cost as it stood when this box was last left with both ratios
        // set.
        NewShareCost = Fixed4::FromLeadingNumber(TextOf(Text4));
        st_.AdjustRatioA = CSng(ValueOf(Text1));
        st_.AdjustRatioB = CSng(ValueOf(Text2));
        Label11->setText(ToQString(CashRatioLine(st_.AdjustRatioA, st_.AdjustRatioB, NewShareCost)));
        return;
    }
    // The remaining box is Text3, the exercise date. Leaving it checks every input and focuses the
    // first one missing: ratio, ratio, cost, then date.
    if (ValueOf(Text1) == 0 || ValueOf(Text2) == 0 || Blank(Text4) || Text3->text().isEmpty()) {
        Incomplete();
        (ValueOf(Text1) == 0   ? Text1
         : ValueOf(Text2) == 0 ? Text2
         : Blank(Text4)        ? Text4
                               : Text3)
            ->setFocus();
    }
}

bool AdjustC::DateStepCheck() {
    // A cost of zero, or an empty exercise date, fails here, before the date is parsed; the date
    // box is cleared.
    if (Blank(Text1) || Blank(Text2) || Blank(Text4) || ValueOf(Text1) == 0 ||
        ValueOf(Text2) == 0 || ValueOf(Text4) == 0 || Text3->text().isEmpty()) {
        Incomplete();
        Text3->clear();
        Text1->setFocus();
        return false;
    }
    return true;
}

bool AdjustC::AdjustCheck() {
    if (ValueOf(Text1) == 0 || ValueOf(Text2) == 0 || ValueOf(Text4) == 0 ||
        Text3->text().isEmpty()) {
        Incomplete();
        return false;
    }
    return true;
}

std::optional<float> AdjustC::Factor(float close) const {
    // The factor combines the ratio and the cost with the close of the chosen record.
    return CashIssueFactor(st_.AdjustRatioA, st_.AdjustRatioB, NewShareCost, close);
}

std::string AdjustC::Desc() const {
    return CashIssueDesc(st_.AdjustRatioA, st_.AdjustRatioB, NewShareCost);
}

// Call and dividend.

AdjustAmountWindow::AdjustAmountWindow(Context& ctx, IAdjustWindows& windows, bool call)
    : AdjustKindWindow(ctx, windows, call ? "CC" : "D",
                       call ? QStringLiteral("Calls on Contributing Shares")
                            : QStringLiteral("Dividends"),
                       call ? QStringLiteral("AdjustCC") : QStringLiteral("AdjustD")),
      call_(call) {
    Text1 = Box("Text1");
    Text4 = Box("Text4");
    Label2 = Caption("Label2", QString());
    Arrange(nullptr,
            {{Text1, Caption("Label10", call ? QStringLiteral("Amount of Call per share")
                                             : QStringLiteral("Dividend Amount per Share"))},
             {Text4, Caption("Label1", QStringLiteral("Date of Adjustment (d/m/yy)"))}},
            Label2);
}

void AdjustAmountWindow::BoxLeft(QLineEdit* box) {
    if (box == Text1) {
        NumericWarning(Text1);
        // amount_ is the leading number of the amount text. A nonzero amount moves the focus on to
        // the date; a zero amount keeps a call in the box but only beeps for a dividend.
        amount_ = Fixed4::FromLeadingNumber(TextOf(Text1));
        if (amount_ != Fixed4()) {
            Text4->setFocus();
        } else if (call_) {
            Text1->setFocus();
        } else {
            ctx_.messages().Beep();
        }
        return;
    }
    // Leaving the date box: for a call it checks the amount and the date and focuses the first
    // missing; a dividend with a zero amount has its date cleared.
    if (call_) {
        if (ValueOf(Text1) == 0 || Blank(Text4)) {
            Incomplete();
            (ValueOf(Text1) == 0 ? Text1 : Text4)->setFocus();
        }
    } else if (ValueOf(Text1) == 0) {
        Incomplete();
        Text4->clear();
        Text1->setFocus();
    }
}

bool AdjustAmountWindow::DateStepCheck() {
    if (Blank(Text1) || ValueOf(Text1) == 0) {
        Incomplete();
        Text4->clear();
        Text1->setFocus();
        return false;
    }
    return true;
}

bool AdjustAmountWindow::AdjustCheck() {
    if (ValueOf(Text1) == 0 || Text4->text().isEmpty()) {
        Incomplete();
        return false;
    }
    return true;
}

std::optional<float> AdjustAmountWindow::Factor(float close) const {
    // Both factors use amount_ against the close of the chosen record.
    return call_ ? CallFactor(amount_, close) : DividendFactor(amount_, close);
}

std::string AdjustAmountWindow::Desc() const {
    // The description is tagged "cl" for a call or "dv" for a dividend.
    return AmountDesc(call_ ? "cl" : "dv", amount_);
}

}  // namespace vorn
