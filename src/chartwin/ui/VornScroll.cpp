/*
 * Builds the scroll dialog over the chart window's ChartScroll and keeps the two in step.
 * Form_Load copies the scroll's range and position into the bar. Dragging the thumb moves the
 * scroll and the date label with it, and letting go or stepping the bar passes the new position to
 * the scroll's Change. OK stores the bar's value in the scroll and calls its OK. The filling_ flag
 * covers the time Form_Load sets the bar, so those settings are not taken as the user's changes.
 */
#include "chartwin/ui/VornScroll.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "chartwin/ChartScroll.h"
#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

VornScroll::VornScroll(Context& ctx, ChartScroll& scroll, QWidget* parent)
    : QDialog(parent), ctx_(ctx), scroll_(scroll) {
    setObjectName(QStringLiteral("VornScroll"));
    setWindowTitle(QStringLiteral("Scroll Forwards / Backwards"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setMinimumWidth(320);
    // A change counts when the thumb is let go; while it is dragged the
    // label follows by itself.
    HScroll1->setTracking(false);
    Label2 = new QLabel(QStringLiteral("Stop chart at "), this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setMinimumWidth(80);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(Label2);
    row->addWidget(Label1);
    row->addStretch(1);
    row->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HScroll1);
    layout->addLayout(row);

    // With tracking off, valueChanged comes on release, on page and arrow steps, and also on the
    // setRange and setValue calls in Form_Load; filling_ screens out the last, so loading never
    // calls Change.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (filling_) return;
        scroll_.Change(ctx_, value);
        ShowLabel();
    });
    // sliderMoved comes during a drag, and Scroll (not Change) only moves the position, so the
    // label follows the thumb before anything is taken.
    connect(HScroll1, &QScrollBar::sliderMoved, this, [this](int value) {
        scroll_.Scroll(value);
        ShowLabel();
    });
    // Anything OK throws ends in a message titled "Chart Scroll", and the dialog stays open
    // because accept is not reached.
    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, "Chart Scroll", [this] { Command1_Click(); }));
}

void VornScroll::ShowLabel() {
    Label1->setText(ToQString(scroll_.DateLabel));
    Label1->repaint();
}

void VornScroll::Form_Load() {
    filling_ = true;
    // Max is raised to Min when it is below it, so Min 10 and Max 5 give the one-position range 10
    // to 10.
    HScroll1->setRange(scroll_.Min, std::max(scroll_.Min, scroll_.Max));
    HScroll1->setValue(scroll_.Value);
    HScroll1->setPageStep(20);
    filling_ = false;
    ShowLabel();
    adjustSize();
    CentreForm(ctx_, *this);
}

void VornScroll::Command1_Click() {
    // The scroll's Value is set from the bar before OK runs, so OK sees the position the user left
    // the bar at.
    scroll_.Value = HScroll1->value();
    scroll_.OK(ctx_);
    ShowLabel();
    accept();  // hides the dialog, which stays loaded
}

}  // namespace vorn
