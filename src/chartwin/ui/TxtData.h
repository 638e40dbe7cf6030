#pragma once
// The notes list window: the text notes of the current security, one item
// per note. Double-clicking an item takes it off the list; Save writes the
// notes left back to the notes file, Remove All empties the file, Close
// leaves it; each closes the window and draws the chart again.

#include <QDialog>
#include <functional>

#include "chartwin/NotesList.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

struct Context;

class TxtData : public QDialog {
    Q_OBJECT
public:
    explicit TxtData(Context& ctx, QWidget* parent = nullptr);

    QListWidget* List1;
    QLabel* Label1;
    QPushButton* Command1;  // "Save"
    QPushButton* Command3;  // "Remove All"
    QPushButton* Command2;  // "Close"

    void List1_DblClick();
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void CloseWindow();

    Context& ctx_;
    NotesList notes_;
    bool closed_ = false;
};

// Tools > Remove Text: the notes list over the chart window, modally, when
// the current security has a notes file. `runModal` shows the dialog (tests
// answer it); by default it runs until closed.
void ShowNotesList(Context& ctx, QWidget* parent,
                   const std::function<void(QDialog&)>& runModal = {});

}  // namespace vorn
