/*
 * Implements the shared dialog machinery: editor events, focus watching, the spinner and box
 * builders, and closing. Every editor event passes through Event, which also decides when the
 * dialog accepts. Accepting or rejecting ends in done, which uses unloaded_ to run the subclass's
 * Unload only the first time. Focus watches live in focus_, keyed by the watched box, and
 * eventFilter serves them; once unloaded_ is set it starts no more focus-out events.
 */
#include "chartsettings/ui/SettingsDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "chartsettings/SettingsEntry.h"
#include "common/Guarded.h"
#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

SettingsDialog::SettingsDialog(Context& ctx, const char* name, const char* caption, QWidget* parent)
    : QDialog(parent), ctx_(ctx), caption_(caption) {
    setObjectName(QString::fromLatin1(name));
    setModal(true);
}

bool SettingsDialog::RedrawAsked() const {
    // The close box and Esc end the dialog without the editor's exit being marked closed, so a
    // Redraw flag on its own never counts.
    return Exit().Closed && Exit().Redraw;
}

void SettingsDialog::Event(const std::function<void()>& handler) {
    RunGuarded(ctx_, caption_, [&] {
        Take();
        handler();
    });
    Refresh();
    // The isVisible check stops an event run from a subclass constructor, before exec shows the
    // dialog, from accepting it. When accept does run, it reaches done and so Unload.
    if (Exit().Closed && isVisible()) accept();
}

void SettingsDialog::WatchFocus(QLineEdit* box, bool selectAll, std::function<void()> lost) {
    focus_[box] = {selectAll, std::move(lost)};
    box->installEventFilter(this);
}

QLayout* SettingsDialog::WithSpinner(QLineEdit* box, QToolButton*& up, QToolButton*& down,
                                     std::function<void()> upClick,
                                     std::function<void()> downClick) {
    up = new QToolButton(this);
    down = new QToolButton(this);
    up->setObjectName(box->objectName() + QStringLiteral("_Up"));
    down->setObjectName(box->objectName() + QStringLiteral("_Down"));
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setFixedSize(TwipsToPixelsX(255), TwipsToPixelsY(165));
        // Without NoFocus, pressing an arrow would take the focus from the box and fire the box's
        // focus-out event before the click's own event.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(up, &QToolButton::clicked, this, [this, upClick] { Event(upClick); });
    connect(down, &QToolButton::clicked, this, [this, downClick] { Event(downClick); });
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    row->addWidget(box);
    row->addLayout(arrows);
    return row;
}

QLineEdit* SettingsDialog::NewBox(const char* name, double widthTwips) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaximumWidth(TwipsToPixelsX(widthTwips));
    return box;
}

void SettingsDialog::SetBoxText(QLineEdit* box, const std::string& text) {
    const QString t = ToQString(text);
    if (box->text() != t) box->setText(t);
}

void SettingsDialog::Centre() {
    adjustSize();
    CentreForm(ctx_, *this);
}

void SettingsDialog::done(int result) {
    // The flag is set before Unload runs. A second done, or a focus-out that arrives while the
    // dialog closes, therefore does not reach the editor again.
    if (!unloaded_) {
        unloaded_ = true;
        RunGuarded(ctx_, caption_, [this] { Unload(); });
    }
    QDialog::done(result);
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* e) {
    const auto it = focus_.find(watched);
    if (it != focus_.end()) {
        auto* box = static_cast<QLineEdit*>(watched);
        // Selected once the click that gave the focus has placed the cursor.
        if (e->type() == QEvent::FocusIn && it->second.selectAll)
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        if (e->type() == QEvent::FocusOut && it->second.lost && !unloaded_) Event(it->second.lost);
    }
    // The event is never swallowed here, so the box still gets its own focus events.
    return QDialog::eventFilter(watched, e);
}

}  // namespace vorn
