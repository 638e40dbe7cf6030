/*
 * Builds the non-modal progress dialog and carries out its ITaskBox calls. The constructor lays
 * out three plain-text labels, a bar and a Cancel button, then Load sets the starting title, the
 * "Checking:" line and a 0 to 100 bar. Cancel only sets ctx_.shell.CancelRequested. closeEvent and
 * reject refuse every close except the one Close starts by raising closing_, and Close then calls
 * Load, so the next Show starts from that state.
 */
#include "shell/ui/TaskBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

TaskBox::TaskBox(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("TaskBox"));
    setModal(false);
    // No close box: only the caller closes the box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    ProgressBar1 = new QProgressBar(this);
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    for (QLabel* l : {Label1, Label2, Label3}) l->setTextFormat(Qt::PlainText);
    ProgressBar1->setTextVisible(false);
    Command1->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addWidget(ProgressBar1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(TwipsToPixelsX(4800));

    connect(Command1, &QPushButton::clicked, this,
            Guarded(ctx_, kAppTitle, [this] { Command1_Click(); }));
    Load();
}

void TaskBox::Load() {
    setWindowTitle(QStringLiteral("Task Box"));
    Label1->clear();
    Label2->setText(QStringLiteral("Checking:"));
    Label3->clear();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
}

void TaskBox::Command1_Click() {
    ctx_.shell.CancelRequested = true;
}

void TaskBox::Show(const std::string& caption) {
    if (!caption.empty()) setWindowTitle(ToQString(caption));
    // Only a hidden box is sized and centred, so a box already shown keeps its place when Show is
    // called again.
    if (!isVisible()) {
        // Centred on the main window's child area, below its menus, by the
        // size it opens at.
        adjustSize();
        CentreOverChildArea(ctx_, *this);
    }
    show();
    raise();
    Refresh();
}

void TaskBox::SetLabel(int index, const std::string& text) {
    // An index outside 1 to 3 picks no label and the call does nothing.
    QLabel* l = index == 1 ? Label1 : index == 2 ? Label2 : index == 3 ? Label3 : nullptr;
    if (!l) return;
    l->setText(ToQString(text));
    // repaint draws the new text at once instead of waiting for the event loop.
    if (isVisible()) l->repaint();
}

void TaskBox::SetRange(int min, int max) {
    // A max below min collapses the range to min alone: SetRange(10, 5) gives 10 to 10.
    ProgressBar1->setRange(min, max < min ? min : max);
}

void TaskBox::SetValue(int value) {
    // Out-of-range values are pinned to the bar's ends: with range 0 to 100, SetValue(150) shows
    // 100.
    ProgressBar1->setValue(std::clamp(value, ProgressBar1->minimum(), ProgressBar1->maximum()));
}

void TaskBox::Refresh() {
    if (isVisible()) repaint();
}

void TaskBox::Close() {
    // closing_ is raised only around close(), so closeEvent accepts this close and still refuses
    // any other.
    closing_ = true;
    close();
    closing_ = false;
    // Load puts back the starting title, labels and bar after the close.
    Load();
}

void TaskBox::closeEvent(QCloseEvent* e) {
    // The user cannot close the box (Alt+F4); Cancel is the way to stop.
    if (closing_)
        e->accept();
    else
        e->ignore();
}

void TaskBox::reject() {
    // Escape does not close the box either.
}

}  // namespace vorn
