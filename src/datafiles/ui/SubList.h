#pragma once
// The chart list editor "Chart Lists": one user list (A to K) at a time
// beside every code of the name file. Codes are added by Add, a double
// click, typing a code or from the code selection; the list is saved on
// request when another list is chosen or the window closes, keeping only
// codes the name file holds.

#include <QWidget>
#include <functional>

#include "datafiles/DataState.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QAction;

namespace vorn {

struct Context;
class CodeListBox;

class SubList : public QWidget, public IChartListEditor {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 0;  // none of its own

    // Runs the load: locks the main menus, fills the boxes and opens the
    // list shown last.
    explicit SubList(Context& ctx, QWidget* parent = nullptr);
    ~SubList() override;

    QComboBox* Combo1;      // the lists' titles, A to K
    CodeListBox* List1;     // the current list
    CodeListBox* List2;     // the name file's codes, in columns
    QPushButton* Command4;  // "< Add"
    QPushButton* Command1;  // "Del": the edit menu
    QLineEdit* Text2;       // code entry
    QLineEdit* Text1;       // column count of List2
    QMenu* slmnuEO;         // "Edit Options"
    QAction* slmnuDel;      // "&Delete Selected Item/s"
    QAction* SlmnuDAI;      // "&Delete All Items"

    // Shows the edit menu at a screen position; tests replace it.
    std::function<void(QMenu& menu, const QPoint& at)> popUp;
    // Shows the code selection, whose double-click adds to the open list (F4).
    std::function<void()> showCodeSelection;

    // Sizes the window to the main window's child area (after it is placed there).
    void Fit();

    void Combo1_Click(int index);
    void Command4_Click();
    void Command1_Click();
    void Text2_Enter();
    void Text1_Change();
    void slmnuDel_Click();
    void SlmnuDAI_Click();

    void SaveSubList();
    void ShowList();

    bool Changed() const { return changed_; }

    // IChartListEditor: the code selection's "Select".
    void AddCode(const std::string& code) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ComboList();
    void StockList();
    void Unload();

    Context& ctx_;
    bool changed_ = false;
    bool unloaded_ = false;
};

}  // namespace vorn
