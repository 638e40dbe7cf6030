#pragma once
// What the chart settings dialogs share: each is a modal Qt dialog over the
// editor that holds its state and rules. An event copies the boxes into the
// editor, runs the editor's handler guarded, shows the editor's state again
// and closes the dialog when the editor has closed. The close box (and Esc)
// closes it with nothing stored and no redraw.

#include <QDialog>
#include <functional>
#include <map>
#include <string>

#include "chartsettings/SettingsEntry.h"

class QLineEdit;
class QToolButton;
class QLayout;

namespace vorn {

struct Context;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // Whether the dialog closed asking the chart window to draw its chart again.
    bool RedrawAsked() const;

protected:
    SettingsDialog(Context& ctx, const char* name, const char* caption, QWidget* parent);

    // The editor's boxes from the controls, and the controls from the editor.
    virtual void Take() {}
    virtual void Refresh() = 0;
    // The editor's unload, however the dialog closes.
    virtual void Unload() {}
    // The editor's exit, which says when the dialog closes.
    virtual const DialogExit& Exit() const = 0;

    // Runs one event of the editor (see above).
    void Event(const std::function<void()>& handler);
    // Watches a box's focus: on getting it the whole text is selected when
    // `selectAll`, so that typing replaces it; on losing it `lost` (when
    // given) runs as an event.
    void WatchFocus(QLineEdit* box, bool selectAll, std::function<void()> lost);
    // The box with its spinner beside it: two arrow buttons that never take
    // the focus, each running its click as an event.
    QLayout* WithSpinner(QLineEdit* box, QToolButton*& up, QToolButton*& down,
                         std::function<void()> upClick, std::function<void()> downClick);
    // A number box of the dialog, named, at most `widthTwips` wide.
    QLineEdit* NewBox(const char* name, double widthTwips = 800);
    // Sets a box's text unless it holds that text already (its selection stays).
    static void SetBoxText(QLineEdit* box, const std::string& text);
    // Sizes the dialog to its contents and centres it on the screen.
    void Centre();

    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    Context& ctx_;

private:
    std::string caption_;
    bool unloaded_ = false;
    struct Watch {
        bool selectAll = false;
        std::function<void()> lost;
    };
    std::map<QObject*, Watch> focus_;
};

// A settings dialog over its editor E: the editor's exit closes it, the
// editor's OnClosed (when it has one) runs however it closes.
template <class E>
class EditorDialog : public SettingsDialog {
public:
    E& Editor() { return editor_; }

protected:
    using EditorType = E;

    EditorDialog(Context& ctx, const char* name, const char* caption, QWidget* parent)
        : SettingsDialog(ctx, name, caption, parent), editor_(ctx) {}

    const DialogExit& Exit() const override { return editor_.Exit; }
    void Unload() override {
        if constexpr (requires(E & e) { e.OnClosed(); }) editor_.OnClosed();
    }
    // A handler running the editor's `handler` as an event, for a signal.
    auto On(void (E::*handler)()) {
        return [this, handler] { Event([this, handler] { (editor_.*handler)(); }); };
    }

    E editor_;
};

// Shows a dialog of type D modally over `parent`; true when it asked for a redraw.
template <class D>
bool RunSettingsDialog(Context& ctx, QWidget* parent) {
    D dialog(ctx, parent);
    dialog.exec();
    return dialog.RedrawAsked();
}

}  // namespace vorn
