/*
 * A modal dialog that shows and edits the oscillator settings held in an OscSettingsBox it owns.
 * The constructor builds four label and box rows and three buttons, then Form_Load asks the box to
 * Open and copies its caption, labels, lengths, texts and visibility onto the widgets. Typed text
 * goes straight into values_->Rows. The buttons and Enter call the box's Ok, Close, Auto or
 * EnterInCompareBox, and each call's Ending goes to Handle, which ignores Stay and otherwise
 * records it and accepts. Key, mouse and focus events of the boxes reach the dialog through its
 * event filter.
 */
#include "chartsettings/ui/OscFrm.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

namespace {

const char* const kCaption = "Oscillator Values";

// The box's place in the oscillator role, in twips of the screen.
constexpr double kLeft = 630, kTop = 5220, kWidth = 3165, kHeight = 1845;
// The width of the fourth box when it is a compare box spanning both grid columns.
constexpr double kCompareWidth = 3100;

}  // namespace

OscFrm::OscFrm(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), values_(std::make_unique<OscSettingsBox>(ctx)) {
    setObjectName(QStringLiteral("OscFrm"));
    setModal(true);

    auto* rows = rows_ = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        Label[size_t(i)] = new QLabel(this);
        Label[size_t(i)]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        Text[size_t(i)] = new QLineEdit(this);
        Text[size_t(i)]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        // Each box starts 700 twips wide; Form_Load widens the fourth one for a compare box.
        Text[size_t(i)]->setFixedWidth(TwipsToPixelsX(700));
        // The dialog filters every box's events, so Enter, a click in the first box and leaving
        // the fourth box are handled in eventFilter.
        Text[size_t(i)]->installEventFilter(this);
        rows->addWidget(Label[size_t(i)], i, 0);
        rows->addWidget(Text[size_t(i)], i, 1, Qt::AlignLeft);
        connect(Text[size_t(i)], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { values_->Rows[size_t(i)].text = FromQString(t); });
    }
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command3 = new QPushButton(QStringLiteral("Auto "), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3}) {
        // No button is default or auto-default: Enter in a box is taken by the event filter and
        // never presses a button.
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addStretch();
    layout->addLayout(buttons);

    QWidget* order[] = {Text[0], Text[1], Text[2], Text[3], Command1, Command2, Command3};
    // The tab order runs through the four boxes, then OK, Close and Auto; FocusNext and Text_Enter
    // move along it with focusNextChild.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command2_Click(); }));
    connect(Command3, &QPushButton::clicked, this,
            Guarded(ctx_, kCaption, [this] { Command3_Click(); }));

    // Loading here fills the widgets before showEvent first sets the focus.
    Form_Load();
}

OscFrm::~OscFrm() = default;

void OscFrm::Form_Load() {
    OscSettingsBox& v = *values_;
    v.Open();
    setWindowTitle(ToQString(v.Caption));
    for (int i = 0; i < 4; ++i) {
        const OscSettingsBox::Row& r = v.Rows[size_t(i)];
        Label[size_t(i)]->setText(ToQString(r.label));
        Label[size_t(i)]->setVisible(r.labelShown);
        Text[size_t(i)]->setMaxLength(r.maxLength);
        Text[size_t(i)]->setText(ToQString(r.text));
        Text[size_t(i)]->setVisible(r.boxShown);
    }
    if (v.Rows[3].compare) {
        // The compare box stands alone at the left edge, wide.
        rows_->removeWidget(Text[3]);
        // Re-adding spans columns 0 and 1 of row 3, so the box starts at the left edge.
        rows_->addWidget(Text[3], 3, 0, 1, 2);
        Text[3]->setFixedWidth(TwipsToPixelsX(kCompareWidth));
    }
    Command3->setVisible(v.AutoShown);
    // A point-and-figure box is centred at its natural size; any other is made at least kWidth by
    // kHeight and placed at kLeft, kTop.
    if (v.PointFigure) {
        adjustSize();
        CentreForm(ctx_, *this);
    } else {
        resize(std::max(sizeHint().width(), TwipsToPixelsX(kWidth)),
               std::max(sizeHint().height(), TwipsToPixelsY(kHeight)));
        PlaceFrame(*this, QPoint(TwipsToPixelsX(kLeft), TwipsToPixelsY(kTop)));
    }
}

void OscFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Text[0]->setFocus();
    // The first box gets the focus with its whole text selected, so typing replaces it.
    Text[0]->selectAll();
}

void OscFrm::Handle(OscSettingsBox::Ending e) {
    // Stay keeps the window open and ending_ unchanged; any other ending is stored and accept ends
    // the modal run, so Ending() reports the last non-Stay result, or Close if none came.
    if (e == OscSettingsBox::Ending::Stay) return;
    ending_ = e;
    accept();
}

void OscFrm::Command1_Click() {
    const OscSettingsBox::Ending e = values_->Ok();
    // When OK is refused on a point-and-figure chart, the focus goes back to the first box.
    if (e == OscSettingsBox::Ending::Stay && values_->PointFigure) Text[0]->setFocus();
    Handle(e);
}

void OscFrm::Command2_Click() {
    values_->Close();
    Handle(OscSettingsBox::Ending::Close);
}

void OscFrm::Command3_Click() {
    values_->Auto();
    // Auto always ends as Close, whatever values_->Auto did.
    Handle(OscSettingsBox::Ending::Close);
}

void OscFrm::FocusNext() {
    focusNextChild();
    // Only a box that receives the focus has its text selected; a button reached is left as it is.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) box->selectAll();
}

void OscFrm::Text_Enter(int row) {
    OscSettingsBox& v = *values_;
    if (row == 3 && v.Rows[3].compare) {
        // The compare box is taken here, not again as the focus leaves it.
        enterInCompareBox_ = true;
        focusNextChild();
        enterInCompareBox_ = false;
        Handle(v.EnterInCompareBox());
        return;
    }
    FocusNext();
    // Enter in the second box moves the focus on, then runs OK as if clicked when the box says
    // OkOnEnterInSecondBox.
    if (row == 1 && v.OkOnEnterInSecondBox()) Command1_Click();
}

bool OscFrm::eventFilter(QObject* watched, QEvent* e) {
    for (int i = 0; i < 4; ++i) {
        if (watched != Text[size_t(i)]) continue;
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                RunGuarded(ctx_, kCaption, [this, i] { Text_Enter(i); });
                // Returning true swallows the key, so the dialog's own Enter handling never sees
                // it.
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonRelease && i == 0) {
            // A click's release selects the whole first box, replacing the caret the click placed.
            Text[0]->selectAll();
        } else if (e->type() == QEvent::FocusOut && i == 3 && !enterInCompareBox_) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            // Losing focus because the window was deactivated or a popup opened is not treated as
            // leaving the box; any other reason runs CompareBoxLeft.
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                RunGuarded(ctx_, kCaption, [this] { values_->CompareBoxLeft(); });
        }
    }
    // All other events, and every event of other objects, go on to QDialog's filter.
    return QDialog::eventFilter(watched, e);
}

}  // namespace vorn
