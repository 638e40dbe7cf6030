#pragma once
// The chart list utilities "Chart List Utilities": two chart lists side by
// side (the left one may be the scan results, list Z), moving and copying
// selected codes between them, deleting entries, saving each side on
// request, and the renumbering of every user list ("Check all lists").

#include <QComboBox>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QPushButton;

namespace vorn {

struct Context;
class CodeListBox;

// A list selector that tells when its drop-down is about to open.
class ListSelector : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
signals:
    void aboutToPopUp();
};

class SubList2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 0;  // none of its own
    static constexpr int kLeft = 0, kRight = 1;

    // Runs the load: locks the main menus and opens the list shown last on
    // the left.
    explicit SubList2(Context& ctx, QWidget* parent = nullptr);

    std::array<ListSelector*, 2> Combo1;  // left: A to K and Z; right: A to K
    std::array<CodeListBox*, 2> List1;
    // Move right, move left, copy right, copy left.
    std::array<QPushButton*, 4> Command1;
    QPushButton* Command2_0;  // "Check all lists"
    QPushButton* Command2_3;  // "Close"
    QMenu* slmnuEO;           // "Edit Options"
    QAction* slmnuDel;        // "&Delete"
    QAction* SlmnuDAI;        // "&Delete All Items"

    // Shows the edit menu at a screen position; tests replace it.
    std::function<void(QMenu& menu, const QPoint& at)> popUp;

    // Sizes the window to the child area's height (after it is placed there).
    void Fit();

    void Combo1_DropDown(int side);
    void Combo1_Click(int side, int index);
    void Command1_Click(int index);
    void List1_Click(int side);
    void slmnuDel_Click();
    void SlmnuDAI_Click();
    void Command2_Click(int index);

    void SaveSL(const std::string& file, int side);
    void ShowList();

    int CurrentSide() const { return side_; }
    bool Changed(int side) const { return changed_[side]; }
    const std::string& File(int side) const { return file_[side]; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FillCombos();
    std::string SelectorTitle(int side) const;
    // Offers to save each changed side (caption "Chart Lists").
    void AskToSaveBoth();
    void Unload();

    Context& ctx_;
    int side_ = kLeft;
    std::array<std::string, 2> file_;
    std::array<int, 2> shown_{-1, -1};  // the entry each side's list came from
    std::array<bool, 2> changed_{false, false};
    bool unloaded_ = false;
};

}  // namespace vorn
