/*
 * Implements the charting run and the "Chart Selection Menu" dialog over it. ChartSelectionRun
 * holds what lasts across showings: it shows ChtSel modally, shows it again for the window's "new"
 * button, and keeps the list chooser loaded. It also closes the chart window once a Close has been
 * recorded. ChtSel builds the controls and passes each edit, click, key and scroll to its
 * ChartSelection values through Run, which guards the handler and then refills every control from
 * the values. showing_ stops that refill from being taken as user input. The values call back
 * through the IChartSelectionWindows methods to open the dialogs around the selection.
 */
#include "chartwin/ui/ChtSel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "chartwin/ChartStepping.h"
#include "chartwin/ui/Chts.h"
#include "chartwin/ui/SelectionDialogs.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/WindowHelpers.h"
#include "common/ui/MenuHost.h"
#include "common/ui/QtWindowPlacement.h"
#include "datafiles/ui/IndClass.h"
#include "platform/TextFile.h"
#include "platform/qt/PainterSurface.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"
#include "settings/ui/WMPath.h"

namespace vorn {

namespace {

// Passed to RunGuarded with the load and with every handler.
const char* const kCaption = "Chart Selection Menu";

bool IsLeftPress(QEvent* e) {
    return e->type() == QEvent::MouseButtonPress &&
           static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
}

// A focus change the user made (not a dialog opening over this one).
bool LeftByUser(QEvent* e) {
    // Only focus-out events count; any other event type is never a leave.
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    // ActiveWindowFocusReason and PopupFocusReason are the reasons Qt gives when another window or
    // a popup takes the focus. A Tab or a click on another control counts as the user's own
    // change.
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

void SetText(QLineEdit* box, const std::string& text) {
    const QString q = ToQString(text);
    // setText resets the cursor and clears the selection, so a box whose text already matches is
    // left untouched.
    if (box->text() != q) box->setText(q);
}

QComboBox* Combo(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLineEdit* Box(const char* name, QWidget* parent, bool readOnly = false) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(readOnly);
    return b;
}

}  // namespace

// ---- the charting run -----------------------------------------------------------

ChartSelectionRun::ChartSelectionRun(Context& c, IMenuHost& h, ChartSelectionLinks l, Chts& w)
    : ctx(c), host(h), links(std::move(l)), chart(&w) {}

// If the chooser is still loaded, the run's end deletes it.
ChartSelectionRun::~ChartSelectionRun() {
    UnloadListChooser();
}

void ChartSelectionRun::Show() {
    {
        // The dialog lives only in this block, so it and its values are gone before closeChart is
        // read.
        ChtSel dialog(*this, host.Frame());
        dialog.Form_Activate();
        host.ShowModal("ChtSel", dialog);
    }
    // Close ends the chart window too, once the selection is down: the
    // window may be the one whose button opened the selection.
    if (std::exchange(closeChart, false) && chart) chart->CloseByCommand();
}

void ChartSelectionRun::NewChart() {
    // chart is a QPointer: once the chart window has been destroyed, "new" does nothing.
    if (!chart) return;
    ChartWindowCore& core = chart->Core();
    core.SetTB(0);
    core.EndChtMode();
    auto& cw = ctx.chartwin;
    cw.RecordingOff = false;
    // Opens the user-lines file in Create mode and closes it straight away, writing nothing into
    // it.
    TextWriter(ctx.fs(), UserLinesPath(ctx), TextWriter::Mode::Create).Close();
    cw.ChartCmdCode = ChartCommand::ChosenChart;
    // Callers are compared by number here: any above 3.
    if (static_cast<std::int32_t>(ctx.shell.CallerCode) > 3) cw.AnalAutoRedraw = false;
    Show();
}

ChtOptions& ChartSelectionRun::ListChooser() {
    // It belongs to the chart window, so it goes when that window closes.
    if (!chooser_) chooser_ = new ChtOptions(ctx, chart.data());
    return *chooser_;
}

void ChartSelectionRun::UnloadListChooser() {
    // data() is null when the chooser is already gone, and deleting null does nothing; afterwards
    // the QPointer reads null, so ListChooser builds it again.
    delete chooser_.data();
}

// ---- the dialog -------------------------------------------------------------------

ChtSel::ChtSel(ChartSelectionRun& run, QWidget* parent)
    : QDialog(parent), run_(run), ctx_(run.ctx), values_(run.ctx, *this) {
    setObjectName(QStringLiteral("ChtSel"));
    setWindowTitle(QStringLiteral("Chart Selection Menu"));
    // Build and Connect come first, so the controls exist and are wired before the load. The load
    // runs guarded like every handler, and then the boxes are filled once from its values.
    Build();
    Connect();
    RunGuarded(ctx_, kCaption, [this] { values_.Open(); });
    ShowBoxes();
    adjustSize();
    // Placed at the main frame's top-left, moved right by 0.6% of its width and down by 7.7% of
    // its height. A frame at (100,50) sized 1000×800 gives (106,111), as 61.6 is cut to 61.
    if (QWidget* main = run_.host.Frame()) {
        const QRect g = main->frameGeometry();
        PlaceFrame(*this, QPoint(g.left() + static_cast<int>(0.006 * g.width()),
                                 g.top() + static_cast<int>(0.077 * g.height())));
    }
}

ChtSel::~ChtSel() = default;

void ChtSel::Build() {
    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));

    Text1 = Box("Text1", this);
    // Sizes are given in twips and converted to pixels for each axis.
    Text1->setFixedWidth(TwipsToPixelsX(1100));
    Text2 = Box("Text2", this);
    Text2->setMinimumWidth(TwipsToPixelsX(3900));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setMinimumHeight(TwipsToPixelsY(1500));
    Text5 = Box("Text5", this, true);
    Text4 = Box("Text4", this, true);
    // The position and count boxes are read-only and only show what the values hold.
    for (QLineEdit* b : {Text5, Text4}) b->setFixedWidth(TwipsToPixelsX(900));
    Check16 = new QCheckBox(QStringLiteral("Industry Class"), this);
    Check16->setObjectName(QStringLiteral("Check16"));
    Text8 = Box("Text8", this);
    Text8->setFixedWidth(TwipsToPixelsX(700));
    Text8->setToolTip(QStringLiteral("Double-click to pick a class"));

    Combo1 = Combo("Combo1", this);
    for (const char* item : kTypeItems) Combo1->addItem(QString::fromLatin1(item));
    Combo4 = Combo("Combo4", this);
    for (const char* item : kPeriodItems) Combo4->addItem(QString::fromLatin1(item));
    Label4 = new QLabel(QStringLiteral("Chart Spacing"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Text3 = Box("Text3", this);
    Text3->setFixedWidth(TwipsToPixelsX(600));
    const Qt::ArrowType arrows[] = {Qt::UpArrow, Qt::DownArrow};
    for (size_t i = 0; i < 2; ++i) {
        UpDown2[i] = new QToolButton(this);
        UpDown2[i]->setObjectName(i == 0 ? QStringLiteral("UpDown2Up")
                                         : QStringLiteral("UpDown2Down"));
        UpDown2[i]->setArrowType(arrows[i]);
        UpDown2[i]->setFixedSize(TwipsToPixelsX(240), TwipsToPixelsY(150));
        // The arrows take no focus, so clicking one leaves the focus in the spacing box and does
        // not set off its focus-out check.
        UpDown2[i]->setFocusPolicy(Qt::NoFocus);
    }
    Combo3 = Combo("Combo3", this);
    for (const char* item : kBandItems) Combo3->addItem(QString::fromLatin1(item));
    Combo2 = Combo("Combo2", this);
    // The combos are filled from the tables in order, so an item's index is what ShowBoxes sets
    // from TypeItem, PeriodItem, BandsItem and OscItem.
    for (const OscillatorItem& o : OscillatorItems()) Combo2->addItem(QString::fromLatin1(o.item));
    OAve1 = new QCheckBox(QStringLiteral("14"), this);
    OAve1->setObjectName(QStringLiteral("OAve1"));
    OAve2 = new QCheckBox(QStringLiteral("21"), this);
    OAve2->setObjectName(QStringLiteral("OAve2"));
    Text7 = Box("Text7", this, true);
    Text6 = Box("Text6", this, true);
    for (QLineEdit* b : {Text7, Text6}) {
        b->setFixedWidth(TwipsToPixelsX(1100));
        b->setCursor(Qt::PointingHandCursor);
    }

    OK = SelectionButton("SHOW CHART", "OK", this);
    OK->setAutoDefault(true);  // Enter on it (after a code was found) shows the chart
    Command2 = SelectionButton("Close", "Command2", this);
    Command1 = SelectionButton("Change List", "Command1", this);
    Command6 = SelectionButton("Change Folder", "Command6", this);
    // Hidden and disabled at first; ShowBoxes shows and enables it only when ChangeFolderShown is
    // set.
    Command6->hide();
    Command6->setEnabled(false);
    Command7 = SelectionButton("Set Defaults", "Command7", this);

    // The entry: code, name and the bar over the list, its place and count,
    // the industry-class filter.
    auto* entry = new QGridLayout;
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    entry->addWidget(label("Code"), 0, 0);
    entry->addWidget(Text1, 0, 1, Qt::AlignLeft);
    entry->addWidget(label(" Chart Name"), 1, 0);
    entry->addWidget(Text2, 1, 1);
    auto* counts = new QGridLayout;
    counts->addWidget(label("This Chart"), 0, 0);
    counts->addWidget(Text5, 0, 1);
    counts->addWidget(label("Total Charts"), 1, 0);
    counts->addWidget(Text4, 1, 1);
    counts->addWidget(Check16, 2, 0);
    counts->addWidget(Text8, 2, 1);
    counts->setColumnStretch(2, 1);
    entry->addLayout(counts, 2, 1);
    // The bar spans the three entry rows on the right; row 3's stretch takes any extra height.
    entry->addWidget(VScroll1, 0, 2, 3, 1);
    entry->setRowStretch(3, 1);

    // The chart options.
    auto* options = new QGridLayout;
    options->addWidget(label("Type of Chart"), 0, 0);
    options->addWidget(Combo1, 0, 1);
    options->addWidget(label("Period"), 1, 0);
    options->addWidget(Combo4, 1, 1);
    auto* spacing = new QHBoxLayout;
    spacing->setSpacing(2);
    spacing->addWidget(Text3);
    auto* arrowsColumn = new QVBoxLayout;
    arrowsColumn->setSpacing(0);
    arrowsColumn->addWidget(UpDown2[0]);
    arrowsColumn->addWidget(UpDown2[1]);
    spacing->addLayout(arrowsColumn);
    spacing->addStretch();
    options->addWidget(Label4, 2, 0);
    options->addLayout(spacing, 2, 1);
    options->addWidget(label("Bands"), 3, 0);
    options->addWidget(Combo3, 3, 1);
    options->addWidget(label("Oscillators"), 4, 0);
    options->addWidget(Combo2, 4, 1);
    auto* averages = new QHBoxLayout;
    averages->addWidget(OAve1);
    averages->addWidget(OAve2);
    averages->addStretch();
    options->addWidget(label("Averages"), 5, 0);
    options->addLayout(averages, 5, 1);
    options->addWidget(label("Volumes"), 6, 0);
    options->addWidget(Text7, 6, 1, Qt::AlignLeft);
    options->addWidget(label("Finish Date"), 7, 0);
    options->addWidget(Text6, 7, 1, Qt::AlignLeft);

    auto* top = new QHBoxLayout;
    top->addLayout(entry, 1);
    top->addSpacing(TwipsToPixelsX(300));
    top->addLayout(options);

    auto* buttons = new QHBoxLayout;
    // Command6 keeps its place in the row while hidden, between "Change List" and "Set Defaults".
    for (QPushButton* b : {OK, Command2, Command1, Command6, Command7}) buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label8);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void ChtSel::Run(const std::function<void()>& handler) {
    // ShowBoxes follows whatever the handler did, so every change in the values reaches the
    // controls.
    RunGuarded(ctx_, kCaption, handler);
    ShowBoxes();
}

void ChtSel::Connect() {
    // Typed text is copied into the value on textEdited only. Qt does not emit that for setText,
    // so ShowBoxes' refill never writes back. The captured value is a member of values_ and lives
    // as long as the dialog.
    auto edited = [this](QLineEdit* box, std::string& value) {
        connect(box, &QLineEdit::textEdited, this,
                [box, &value] { value = FromQString(box->text()); });
        box->installEventFilter(this);
    };
    edited(Text1, values_.CodeText);
    edited(Text2, values_.NameText);
    edited(Text3, values_.SpacingText);
    edited(Text8, values_.ClassText);
    for (QWidget* w : {static_cast<QWidget*>(Text6), static_cast<QWidget*>(Text7),
                       static_cast<QWidget*>(OAve1), static_cast<QWidget*>(OAve2)})
        w->installEventFilter(this);

    auto picked = [this](QComboBox* box, void (ChartSelection::*handler)(int)) {
        connect(box, &QComboBox::activated, this, [this, handler](int item) {
            // showing_ drops any choice signal raised while ShowBoxes is filling the controls.
            if (!showing_) Run([&] { (values_.*handler)(item); });
        });
    };
    picked(Combo1, &ChartSelection::SetType);
    picked(Combo4, &ChartSelection::SetPeriod);
    picked(Combo3, &ChartSelection::SetBands);
    picked(Combo2, &ChartSelection::SetOscillator);

    const std::array<QCheckBox*, 2> averages = {OAve1, OAve2};
    for (int i = 0; i < 2; ++i)
        connect(averages[size_t(i)], &QCheckBox::clicked, this, [this, i](bool ticked) {
            // clicked carries the new tick, which is handed to the values; the refill that follows
            // then sets it from the values.
            if (!showing_) Run([&] { values_.SetAverage(i, ticked); });
        });
    connect(Check16, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!showing_) Run([&] { values_.SetClassTicked(ticked); });
    });
    // The spacing arrows do not check showing_: ShowBoxes never clicks them.
    connect(UpDown2[0], &QToolButton::clicked, this,
            [this] { Run([this] { values_.SpacingUp(); }); });
    connect(UpDown2[1], &QToolButton::clicked, this,
            [this] { Run([this] { values_.SpacingDown(); }); });

    // The bar counts a change when it is let go; while it is dragged nothing
    // is read.
    auto moved = [this] {
        // valueChanged also comes from setValue during the refill, blocked by showing_, and from
        // each step of a drag, blocked by isSliderDown. The release then reads the final value.
        // The comparison stops a second run for the same value: a drag let go at 5 is handled
        // once, and a later valueChanged for 5 is dropped.
        if (showing_ || VScroll1->isSliderDown() || VScroll1->value() == values_.ScrollValue)
            return;
        Run([this] {
            values_.ScrollValue = VScroll1->value();
            values_.OnScrolled();
        });
    };
    connect(VScroll1, &QScrollBar::valueChanged, this, moved);
    connect(VScroll1, &QScrollBar::sliderReleased, this, moved);

    connect(OK, &QPushButton::clicked, this, [this] {
        // A spacing typed last is checked as the box loses the focus.
        Run([this] { values_.ShowChart(); });
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Run([this] { values_.Close(); }); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { Run([this] { values_.ChangeList(); }); });
    connect(Command6, &QPushButton::clicked, this,
            [this] { Run([this] { values_.ChangeFolder(); }); });
    connect(Command7, &QPushButton::clicked, this,
            [this] { Run([this] { values_.SetDefaults(); }); });
}

void ChtSel::Form_Activate() {
    Run([this] { values_.OnActivated(); });
}

void ChtSel::ShowBoxes() {
    const ChartSelection& v = values_;
    // Raised around the whole refill; every setter below may emit signals that must not count as
    // user input.
    showing_ = true;
    Label8->setText(ToQString(v.ListTitleText));
    SetText(Text1, v.CodeText);
    SetText(Text2, v.NameText);
    SetText(Text4, v.CountText);
    SetText(Text5, v.PositionText);
    // The bar runs from 1 to ScrollMax, and the value is set after the range so that it is not
    // clipped to the old range.
    VScroll1->setRange(1, v.ScrollMax);
    VScroll1->setValue(v.ScrollValue);
    Check16->setChecked(v.ClassFilterTicked);
    SetText(Text8, v.ClassText);
    Check16->setVisible(v.ClassShown);
    Text8->setVisible(v.ClassShown);
    Combo1->setCurrentIndex(v.TypeItem);
    Combo4->setCurrentIndex(v.PeriodItem);
    Label4->setText(ToQString(v.SpacingCaption));
    SetText(Text3, v.SpacingText);
    Combo3->setCurrentIndex(v.BandsItem);
    Combo3->setEnabled(v.BandsEnabled);
    Combo2->setCurrentIndex(v.OscItem);
    Combo2->setEnabled(v.OscEnabled);
    const std::array<QCheckBox*, 2> averages = {OAve1, OAve2};
    for (size_t i = 0; i < 2; ++i) {
        const AverageBox& a = v.Averages[i];
        averages[i]->setText(ToQString(a.Caption));
        averages[i]->setChecked(a.Ticked);
        averages[i]->setEnabled(a.Enabled);
        averages[i]->setStyleSheet(
            QStringLiteral("QCheckBox { color: %1; }").arg(ToQColor(a.CaptionColour).name()));
    }
    SetText(Text7, v.VolumesText);
    SetText(Text6, v.FinishDateBox);
    Command6->setVisible(v.ChangeFolderShown);
    Command6->setEnabled(v.ChangeFolderShown);
    showing_ = false;

    // The focus request is taken and cleared, so it is applied once, after the controls show the
    // new values.
    switch (std::exchange(values_.Focus, SelectionFocus::None)) {
        case SelectionFocus::Code:
            Text1->setFocus();
            // Selecting the whole code lets the next keys replace it.
            Text1->selectAll();
            break;
        case SelectionFocus::ShowChart:
            OK->setFocus();
            break;
        case SelectionFocus::ClassBox:
            Text8->setFocus();
            break;
        case SelectionFocus::None:
            break;
    }
}

bool ChtSel::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (IsEnterKey(e)) {
        // Each handled box consumes Enter, so the dialog's default button is not pressed as well;
        // any other watched widget passes it on.
        if (watched == Text1)
            Run([this] { values_.LookUpCode(); });
        else if (watched == Text2)
            Run([this] { values_.SearchName(); });
        else if (watched == Text8)
            Run([this] { values_.FilterByClass(); });
        else if (watched == Text7)
            Run([this] { values_.FlipVolumes(); });
        else if (watched == OAve1)
            Run([this] { values_.FlipAverage(0); });
        else if (watched == OAve2)
            Run([this] { values_.FlipAverage(1); });
        else
            return QDialog::eventFilter(watched, e);
        return true;  // Enter in the spacing box does nothing
    }
    // Done on the release, after the press has placed the cursor, so the whole-text selection
    // stays.
    if (type == QEvent::MouseButtonRelease && (watched == Text1 || watched == Text2)) {
        // A click selects the whole text.
        static_cast<QLineEdit*>(watched)->selectAll();
    } else if (IsLeftPress(e) && watched == Text7) {
        // The press is consumed, so the read-only box itself does not react to it.
        Run([this] { values_.FlipVolumes(); });
        return true;
    } else if (IsLeftPress(e) && watched == Text6) {
        // Qt delivers a press before a double click, so the first click of a double click also
        // arrives here as a press.
        Run([this] { values_.ChooseFinishDate(); });
        return true;
    } else if (type == QEvent::MouseButtonDblClick && watched == Text6) {
        Run([this] { values_.ResetFinishDate(); });
        return true;
    } else if (type == QEvent::MouseButtonDblClick && watched == Text8) {
        Run([this] { values_.PickClass(); });
        return true;
    } else if (watched == Text3 && LeftByUser(e)) {
        // Not consumed, so the box still loses the focus as usual; focus taken by a newly opened
        // window does not set off the check.
        Run([this] { values_.CheckSpacing(); });
    }
    return QDialog::eventFilter(watched, e);
}

// The close box is Close: charting ends with the chart window.
void ChtSel::closeEvent(QCloseEvent* e) {
    // unloading_ is set only by CloseSelection, so a close asked for by the selection itself goes
    // through.
    if (unloading_) {
        QDialog::closeEvent(e);
        return;
    }
    // Any other close, such as the close box, is refused here and handled like the Close button;
    // the values decide whether CloseSelection follows.
    e->ignore();
    Run([this] { values_.Close(); });
}

void ChtSel::keyPressEvent(QKeyEvent* e) {
    // Escape is no button of this dialog.
    if (e->key() == Qt::Key_Escape) {
        // Accepting it stops QDialog's own handling, which would reject the dialog on Escape.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- the windows around it --------------------------------------------------------

void ChtSel::CloseSelection() {
    // Raised before done so that closeEvent lets the close through from here on.
    unloading_ = true;
    // Ends the modal showing started in ChartSelectionRun::Show.
    done(QDialog::Accepted);
}

void ChtSel::BringMainWindowToTop() {
    if (QWidget* main = run_.host.Frame()) {
        main->raise();
        main->activateWindow();
    }
}

void ChtSel::CloseChartWindow() {
    // Only recorded here; Show closes the chart window after the modal showing has ended.
    run_.closeChart = true;
}

void ChtSel::ShowListChooser() {
    // The chooser is shown modally and kept between showings; ListChooser loads it on first use.
    run_.host.ShowModal("ChtOptions", run_.ListChooser());
}

void ChtSel::CloseListChooser() {
    run_.UnloadListChooser();
}

void ChtSel::ShowChartDefaults() {
    // Without the link, a not-available notice is shown instead of the defaults dialog.
    if (!run_.links.showChartDefaults) {
        NotAvailableYet(ctx_, "Set Defaults");
        return;
    }
    // Each SAVE sets the average box in the values and refills the controls at once, without
    // waiting for this call to return.
    run_.links.showChartDefaults([this](int index, const std::string& caption, bool ticked) {
        values_.SetAverageBox(index, caption, ticked);
        ShowBoxes();
    });
}

bool ChtSel::ShowBands() {
    // false tells the selection that nothing was opened.
    if (!run_.links.showBands) return false;
    run_.links.showBands();
    return true;
}

std::string ChtSel::ShowFinishDate() {
    FinDate dialog(ctx_, this);
    run_.host.ShowModal("FinDate", dialog);
    // The modal dialog's Shown() text is returned however it was closed.
    return dialog.Shown();
}

bool ChtSel::ShowNameSearch(NameSearch& search) {
    // The search is activated before its dialog is built over it; only an accepted dialog counts
    // as a result.
    search.OnActivated();
    Search dialog(ctx_, search, this);
    return run_.host.ShowModal("Search", dialog) == QDialog::Accepted;
}

std::optional<std::string> ChtSel::PickIndustryClass() {
    // The run's picker, when set, replaces the shared industry class picker.
    if (run_.pickIndustryClass) return run_.pickIndustryClass(*this);
    return vorn::PickIndustryClass(ctx_, run_.host, this);
}

bool ChtSel::ChangeFolder() {
    // Full mode is switched off before the data-paths dialog is shown.
    ctx_.shell.WMPathFullMode = false;
    WMPath dialog(ctx_, {}, this);
    run_.host.ShowModal("WMPath", dialog);
    // The result is the shell's DataFolderChanged flag as it stands once the dialog has closed.
    return ctx_.shell.DataFolderChanged;
}

}  // namespace vorn
