#pragma once
// The update list window ("Download Update List"): the three download
// options, the grid of the codes an update takes (code, category, name) and
// the master list's codes to pick them from.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "download/UpdateListEdit.h"
#include "names/MasterList.h"
#include "settings/ui/PrintCommand.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vorn {

struct Context;
class Grid;
class IPrinter;

class INUpList : public QWidget {
    Q_OBJECT
public:
    explicit INUpList(Context& ctx, QWidget* parent = nullptr);
    ~INUpList() override;

    QMenuBar* MenuBar;
    QMenu *ulFile, *ulEdit;
    QAction *ulSave, *UlPrint, *ulClose, *ulAdd, *ulDel;
    std::array<QRadioButton*, 3> Option1;
    Grid* SS1;
    std::array<QToolButton*, 26> Label1;  // the letters A to Z
    QLabel* Label2;                       // the selected code's name
    QListWidget* List1;                   // the master list's codes, with ticks
    QPushButton* Command1;                // "Add checked items to list"
    QLineEdit* Text1;                     // "Cols"

    bool ListChanged = false;
    bool Loading = false;

    void Form_Load();
    void SaveUpdateList();
    void ShowFullCodesList();
    void ShowUpdateList();

    // The option chosen by the user (or from code): runs the option's rules.
    void ChooseOption(UpdateOption option);
    UpdateOption ChosenOption() const;
    bool SS1_EndEdit(int row, int col, const std::string& text);
    void SS1_HeadingClick(int col);
    void Command1_Click();
    void List1_Click();
    void Label1_Click(int letter);
    void Text1_Change();
    void ulAdd_Click();
    void ulDel_Click();
    void UlPrint_Click();

    // The grid's rows as typed.
    std::vector<UpdateListRow> Rows() const;
    // "&Print List": its printer.
    PrintCommand printCommand;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Option1_Click();
    void SetGridEnabled(bool enabled);
    void AskToClear();
    void AlignRows();
    // Looks a code up; nothing when there is no master list or no start.
    std::optional<MasterName> Lookup(std::string code, int start) const;

    Context& ctx_;
    std::optional<MasterList> master_;
    MasterIndex index_;
    MasterCodes codes_;
    UpdateOption option_ = UpdateOption::All;
};

}  // namespace vorn
