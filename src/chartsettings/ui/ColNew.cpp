/*
 * Builds the "Change Chart Colours" window over the ChartColoursDialog member `dialog`. Sixteen
 * palette swatches and one label per colour item have their mouse presses caught in eventFilter. A
 * press on a swatch calls PickColour with its index, and a press on an item calls
 * ApplyPickedColour with the item's index. The buttons call Save, UseScheme or Cancel. The dialog
 * drives the window back through onChanged (redraw via Show), close (accept) and letEventsRun
 * (process pending events). done reports the close to the dialog once.
 */
#include "chartsettings/ui/ColNew.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"
#include "settings/Colours.h"

namespace vorn {

namespace {

// The low byte of a Colour is red, the next is green and the third is blue, and any higher bits
// are dropped: 0x0000FF gives red (255, 0, 0) and 0xFF0000 gives blue (0, 0, 255).
QColor ToQColor(Colour c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Sets the background and the text colour. The background only shows on labels with
// autoFillBackground set, which every label passed here has.
void SetColours(QLabel* label, Colour back, Colour fore) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, ToQColor(back));
    p.setColor(QPalette::WindowText, ToQColor(fore));
    label->setPalette(p);
}

// Items 0 to 18 go under "Chart Colours"; item 19 and every later one go under "Oscillator and
// Indicator Colours".
constexpr int kFirstIndicatorItem = 19;  // items from here stand under the second heading

}  // namespace

ColNew::ColNew(Context& ctx, QWidget* parent) : QDialog(parent), dialog(ctx), ctx_(ctx) {
    setObjectName(QStringLiteral("ColNew"));
    setWindowTitle(QStringLiteral("Change Chart Colours"));
    setModal(true);

    auto* palette = new QGridLayout;
    palette->setSpacing(TwipsToPixelsX(45));
    for (int i = 0; i < 16; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        l->setFixedSize(TwipsToPixelsX(480), TwipsToPixelsY(300));
        // The swatch gets its base palette colour as both background and text colour, so only the
        // colour shows. The event filter routes its presses to eventFilter.
        SetColours(l, BasePalette()[size_t(i)], BasePalette()[size_t(i)]);
        l->installEventFilter(this);
        Label1[size_t(i)] = l;
        palette->addWidget(l, 0, i);
    }

    Label3 = new QLabel(
        QStringLiteral("Click colour then click items that you want to change to that colour"),
        this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* chart = new QGridLayout;
    auto* indicators = new QGridLayout;
    // Each item is placed down a column until its heading's rows are full. Under the first heading
    // rows is (19 + 1) / 2 = 10, so items 0 to 9 fill column 0 and items 10 to 18 fill column 1,
    // rows 0 to 8. Under the second heading rows is half the remaining item count, rounded up.
    for (int i = 0; i < kColourItems; ++i) {
        auto* l = new QLabel(QString::fromLatin1(ColourItems()[size_t(i)].caption), this);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setAutoFillBackground(true);
        l->setMargin(TwipsToPixelsX(30));
        l->setMinimumWidth(TwipsToPixelsX(1700));
        l->installEventFilter(this);
        Label2[size_t(i)] = l;
        // Two columns under each heading, read downwards.
        const bool first = i < kFirstIndicatorItem;
        const int n = first ? i : i - kFirstIndicatorItem;
        const int rows =
            first ? (kFirstIndicatorItem + 1) / 2 : (kColourItems - kFirstIndicatorItem + 1) / 2;
        (first ? chart : indicators)->addWidget(l, n % rows, n / rows);
    }
    chart->setSpacing(TwipsToPixelsX(30));
    indicators->setSpacing(TwipsToPixelsX(30));
    auto* chartBox = new QVBoxLayout;
    chartBox->addWidget(new QLabel(QStringLiteral("Chart Colours"), this));
    chartBox->addLayout(chart);
    chartBox->addStretch();
    auto* indicatorBox = new QVBoxLayout;
    indicatorBox->addWidget(new QLabel(QStringLiteral("Oscillator and Indicator Colours"), this));
    indicatorBox->addLayout(indicators);
    indicatorBox->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addLayout(chartBox);
    lists->addSpacing(TwipsToPixelsX(240));
    lists->addLayout(indicatorBox);

    Command1 = new QPushButton(QStringLiteral("Save Colours"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The button position is the scheme number given to UseScheme: 0 for BLACK, 1 for WHITE and 2
    // for BLUE.
    const char* schemes[] = {"Default BLACK", "Default WHITE", "Default BLUE"};
    for (int i = 0; i < 3; ++i) {
        Command2[size_t(i)] = new QPushButton(QString::fromLatin1(schemes[i]), this);
        Command2[size_t(i)]->setObjectName(QStringLiteral("Command2_%1").arg(i));
    }
    Command3 = new QPushButton(QStringLiteral("Exit without Saving"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    for (QPushButton* b : Command2) buttons->addWidget(b);
    buttons->addWidget(Command3);
    for (QPushButton* b : {Command1, Command2[0], Command2[1], Command2[2], Command3})
        b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(palette);
    layout->addWidget(Label3);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addLayout(lists);
    layout->addSpacing(TwipsToPixelsY(120));
    layout->addLayout(buttons);

    const std::string caption = "Change Chart Colours";
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, caption, [this] { dialog.Save(); }));
    // i is captured by value, so each scheme button keeps its own index after the loop ends.
    for (int i = 0; i < 3; ++i)
        connect(Command2[size_t(i)], &QPushButton::clicked, this,
                Guarded(ctx_, caption, [this, i] { dialog.UseScheme(i); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, caption, [this] { dialog.Cancel(); }));

    // The callbacks are set before Open so the first colours Open sets are already drawn on the
    // items.
    dialog.onChanged = [this] { Show(); };
    dialog.close = [this] { accept(); };
    // Gives the dialog a way to let Qt handle pending events, such as repaints, while it is
    // working.
    dialog.letEventsRun = [] { QApplication::processEvents(); };
    dialog.Open();
    CentreForm(ctx_, *this);
}

void ColNew::Show() {
    // Only the items are redrawn; the swatches keep the colours set in the constructor.
    for (int i = 0; i < kColourItems; ++i)
        SetColours(Label2[size_t(i)], dialog.items[size_t(i)].back, dialog.items[size_t(i)].fore);
}

bool ColNew::eventFilter(QObject* watched, QEvent* e) {
    // Only mouse presses are handled. A press on a swatch or an item is consumed by returning
    // true, and any other event or object falls through to QDialog.
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 16; ++i)
            if (watched == Label1[size_t(i)]) {
                // The reference capture of i is safe because RunGuarded runs the lambda before the
                // loop moves on.
                RunGuarded(ctx_, "Change Chart Colours", [&] { dialog.PickColour(i); });
                return true;
            }
        for (int i = 0; i < kColourItems; ++i)
            if (watched == Label2[size_t(i)]) {
                RunGuarded(ctx_, "Change Chart Colours", [&] { dialog.ApplyPickedColour(i); });
                return true;
            }
    }
    return QDialog::eventFilter(watched, e);
}

void ColNew::done(int result) {
    // The flag keeps OnClosed to one call however many times done is reached.
    if (!unloaded_) {
        unloaded_ = true;
        dialog.OnClosed();
    }
    QDialog::done(result);
}

}  // namespace vorn
