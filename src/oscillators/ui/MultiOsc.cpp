/*
 * Builds the modal set-up dialog at fixed places given in twips, fills it from MultiOscSetup and
 * passes each user action on to it. Typing in a box goes to BoxTyped, and a mouse release on a box
 * goes through the event filter to BoxClicked. A double click on the list goes to
 * ListDoubleClicked, and every close goes to BeforeClose. MultiOscSetup holds the boxes' texts and
 * the box being edited (EditColumn, EditRow); the widgets only mirror them.
 */
#include "oscillators/ui/MultiOsc.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/PainterSurface.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

// Used both as the window title and as the caption under which Guarded and RunGuarded run the
// handlers.
const char* const kCaption = "MultiOsc Setup";

// The design's places, in twips of the inner area (6120 by 4755).
QRect Twips(int left, int top, int width, int height) {
    // Each value is converted on its own axis: left and width by TwipsToPixelsX, top and height by
    // TwipsToPixelsY.
    return {TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
            TwipsToPixelsY(height)};
}

// One top per box row, 315 twips apart; both columns use the same tops.
constexpr int kBoxTops[] = {450, 765, 1080, 1395, 1710};

}  // namespace

MultiOsc::MultiOsc(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("MultiOsc"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setModal(true);
    setFixedSize(TwipsToPixelsX(6120), TwipsToPixelsY(4755));

    const char* labels[] = {"Oscillators", "Multi Oscillators 1", "Multi Oscillators 2"};
    const QRect labelPlaces[] = {Twips(270, 135, 1185, 240), Twips(2295, 135, 1680, 240),
                                 Twips(4230, 135, 1590, 240)};
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(labels[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setGeometry(labelPlaces[i]);
    }
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(Twips(45, 450, 1950, 4155));
    // The longest names ("Directional Movement") fit the list in a condensed font.
    QFont listFont = List1->font();
    listFont.setFamilies(ChartDefaultFamilies());
    List1->setFont(listFont);
    for (int column = 1; column <= 2; ++column) {
        for (int row = 0; row < MultiOscSetup::kBoxes; ++row) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("Text%1_%2").arg(column).arg(row));
            box->setGeometry(Twips(column == 1 ? 2160 : 4095, kBoxTops[row], 1860, 330));
            // The filter passes a mouse release on the box to eventFilter, which turns it into
            // Text_Click.
            box->installEventFilter(this);
            // textEdited fires only when the user types, so the setText calls in Form_Load do not
            // report back to sets_.
            connect(box, &QLineEdit::textEdited, this, [this, column, row](const QString& t) {
                sets_.BoxTyped(column, row, FromQString(t));
            });
            (column == 1 ? Text1 : Text2)[static_cast<std::size_t>(row)] = box;
        }
    }
    Label2 = new QLabel(
        QStringLiteral("To add or change a selection, click the multi-oscillator item, then "
                       "double-click the oscillator required from the oscillators list"),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setGeometry(Twips(2205, 2295, 3750, 780));
    connect(List1, &QListWidget::itemDoubleClicked, this,
            Guarded(ctx_, kCaption, [this] { List1_DblClick(); }));

    // Loaded last, once every box exists, because Form_Load writes into all of them through Box.
    Form_Load();
}

QLineEdit* MultiOsc::Box(int column, int row) const {
    // Any column other than 1 reads Text2; at throws std::out_of_range for a row past the array.
    return (column == 1 ? Text1 : Text2).at(static_cast<std::size_t>(row));
}

void MultiOsc::Form_Load() {
    CentreForm(ctx_, *this);
    // The list gets its entries before the sets are opened and copied into the boxes.
    for (const std::string& entry : MultiOscSetup::ListEntries()) List1->addItem(ToQString(entry));
    sets_.Open(ctx_);
    for (int column = 1; column <= 2; ++column)
        for (int row = 0; row < MultiOscSetup::kBoxes; ++row)
            Box(column, row)
                ->setText(ToQString(sets_.Boxes[static_cast<std::size_t>(column - 1)]
                                               [static_cast<std::size_t>(row)]));
}

void MultiOsc::Text_Click(int column, int row) {
    sets_.BoxClicked(column, row);
    Box(column, row)->selectAll();
}

void MultiOsc::List1_DblClick() {
    const QListWidgetItem* item = List1->currentItem();
    // Nothing happens without a current item or when the sets refuse the choice; otherwise the box
    // the sets name as edited takes the item's text.
    if (!item || !sets_.ListDoubleClicked(FromQString(item->text()))) return;
    QLineEdit* box = Box(sets_.EditColumn, sets_.EditRow);
    box->setText(item->text());
    box->selectAll();
}

bool MultiOsc::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int column = 1; column <= 2; ++column) {
            for (int row = 0; row < MultiOscSetup::kBoxes; ++row) {
                if (watched != Box(column, row)) continue;
                RunGuarded(ctx_, kCaption, [&] { Text_Click(column, row); });
                // Returning false lets the box still handle the release as usual after Text_Click.
                return false;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

void MultiOsc::done(int result) {
    // QDialog's accept, reject and close all end in done, so this one override covers every way
    // out; the save runs before the base class finishes the close.
    RunGuarded(ctx_, kCaption, [this] { sets_.BeforeClose(ctx_); });
    QDialog::done(result);
}

}  // namespace vorn
