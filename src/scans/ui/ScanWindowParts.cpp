/*
 * Makes the controls and the layout shared by the list scan windows, and handles their industry
 * class box. OpenClassPicker shows the class picker, and a pick fills the box and ticks its check
 * box. CheckClassBox rewrites a typed Id in its shown form or refuses it. ClassBoxFilter sends the
 * box's double-click and focus-out events to the window's handlers through RunGuarded, so errors
 * are reported under the window's caption.
 */
#include "scans/ui/ScanWindowParts.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Guarded.h"
#include "common/ui/MenuHost.h"
#include "datafiles/ui/IndClass.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "scans/ChartScanCriteria.h"
#include "scans/ui/ScanListWindow.h"

namespace vorn {

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption) {
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLineEdit* MakeEntryBox(QWidget* parent, const char* name, double widthTwips) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    // The width is given in twips (800 by default) and converted for the screen's horizontal
    // resolution.
    t->setFixedWidth(TwipsToPixelsX(widthTwips));
    return t;
}

QLabel* MakePlainLabel(QWidget* parent, const char* name, const char* caption) {
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    // Captions are shown as plain text, so markup-like characters in them are never interpreted as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

void LayOutScanWindow(ScanListWindow& w, QGridLayout* criteria, int buttonRow,
                      const char* titleName, const char* title) {
    // The stretch row takes any spare height, which keeps the criteria packed at the top and puts
    // the buttons at the bottom.
    criteria->setRowStretch(buttonRow, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.Command1);
    buttons->addWidget(w.Command3);
    buttons->addWidget(w.Command2);
    criteria->addLayout(buttons, buttonRow + 1, 0, 1, 3);

    auto* results = new QVBoxLayout;
    QLabel* heading = MakePlainLabel(&w, titleName, title);
    heading->setAlignment(Qt::AlignCenter);
    results->addWidget(heading);
    results->addWidget(w.List1, 1);

    auto* layout = new QHBoxLayout(&w);
    layout->addLayout(criteria);
    // Only the results column stretches, so extra width goes to the hit list.
    layout->addLayout(results, 1);
}

void OpenClassPicker(Context& ctx, IMenuHost& host, Caller callerCode, QLineEdit* box,
                     QCheckBox* check) {
    // While the check box is off the box is disabled, and a double-click does nothing.
    if (!box->isEnabled()) return;
    ctx.shell.CallerCode = callerCode;
    // QPointer lets the pick callback notice when the box or the check box has been destroyed; in
    // that case the pick is dropped.
    QPointer<QLineEdit> to(box);
    QPointer<QCheckBox> tick(check);
    IndClass* made = nullptr;
    host.ShowForm(
        "IndClass",
        [&]() -> QWidget* {
            made = new IndClass(ctx, host, [to, tick](const std::string& id) {
                if (!to || !tick) return;
                to->setText(ToQString(Trim(id)));
                tick->setChecked(true);
                to->setEnabled(true);
            });
            return made;
        },
        IMenuHost::Place::Child);
    // At the child area's top left, as the editor opens.
    if (made) made->Fit();
}

void CheckClassBox(Context& ctx, QLineEdit* box) {
    const std::string text = FromQString(box->text());
    // FormatClassBox gives the text to show, or nothing when the text is refused. The box is
    // rewritten only when the shown form differs, so an unchanged box is not touched.
    if (const std::optional<std::string> shown = FormatClassBox(text)) {
        if (*shown != text) box->setText(ToQString(*shown));
        return;
    }
    ctx.messages().MsgBox("Industry Classification ID must be numeric   eg 010", mb::OKOnly,
                          std::string("Chart Scan"));
    // Refused text is cleared, so a bad Id is never kept.
    box->clear();
}

ClassBoxFilter::ClassBoxFilter(Context& ctx, const char* caption, QLineEdit* box,
                               std::function<void()> dblClick, std::function<void()> left)
    : QObject(box),
      ctx_(ctx),
      caption_(caption),
      box_(box),
      dblClick_(std::move(dblClick)),
      left_(std::move(left)) {
    box->installEventFilter(this);
}

bool ClassBoxFilter::eventFilter(QObject* watched, QEvent* e) {
    if (watched != box_) return false;
    if (e->type() == QEvent::MouseButtonDblClick) {
        RunGuarded(ctx_, caption_, dblClick_);
        // The double-click is consumed, so the line edit does not also select a word.
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter moves the focus to the next widget in the chain as Tab would, and is consumed so
        // the key goes no further.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QWidget* next = box_->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut) {
        // Leaving for another window (a message box, the picker) is not leaving the box.
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // FocusOut is never consumed; the line edit still gets it after the check runs.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            RunGuarded(ctx_, caption_, left_);
    }
    return false;
}

}  // namespace vorn
