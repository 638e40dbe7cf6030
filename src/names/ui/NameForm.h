#pragma once
// The name file grid: every record of "Names.dat" in the data folder, one
// row a security, edited in place under the column checks and saved back
// with a backup. The window fills the main window's child area.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/WorkWindow.h"
#include "names/NameRows.h"
#include "names/ui/NameFormLinks.h"
#include "platform/qt/Grid.h"
#include "settings/ChartFont.h"
#include "settings/ui/PrintCommand.h"

class QAction;
class QDialog;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;

namespace vorn {

struct Context;

class NameForm : public QWidget, public IWorkWindow, public INameGrid {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 205;

    // The opener places the window, then runs Form_Load.
    NameForm(Context& ctx, NameFormLinks links, QWidget* parent = nullptr);
    ~NameForm() override;

    QMenuBar* MenuBar;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QListWidget* Combo1;  // the class picker
    Grid* SS1;
    QMenu* nmFile;
    QAction* nmSave;
    QAction* nfPage;
    QAction* nmPrint;
    QAction* nmQuit;
    QMenu* nmEdit;
    QAction* nmAdd;
    QAction* nmDelete;
    QMenu* nmSort;
    QAction* mnSrtCde;
    QAction* mnSrtCat;
    QAction* mnSrtClass;
    QAction* nmMList;
    QAction* mnRmvWar;
    QAction* nmDupE;
    QAction* nmIndUp;
    QAction* nmCngCase;
    QAction* nmClean;
    QAction* nmRemExOpt;
    QAction* mnDisp;

    NameFormState state;

    void Form_Load();
    // IWorkWindow: the main window's resize sizes it to the child area.
    void Fit() override;

    void SaveNames();
    void ShowIClass();
    void ShowIc(int row, int col);

    void nmSave_Click();
    void nmPrint_Click();
    void nmQuit_Click();
    void nmAdd_Click();
    void nmDelete_Click();
    void Sort(std::int16_t mode);
    void nmMList_Click();
    void mnRmvWar_Click();
    void nmDupE_Click();
    void nmIndUp_Click();
    void nmCngCase_Click();
    void nmClean_Click();
    void nmRemExOpt_Click();
    void mnDisp_Click();
    bool SS1_EndEdit(int row, int col, const std::string& text);
    void SS1_HeadingClick(int col);
    void SS1_CellChanged(int row, int col);
    void Combo1_DblClick(int line);

    // File, Print: its dialogs and printers.
    PrintCommand printCommand;

    // INameGrid
    int RowCount() const override;
    std::string Text(int row, int col) const override;
    void SetText(int row, int col, const std::string& text) override;
    void ReadRow(int row, NameGridRow& out) const override;
    void DeleteRows(int first, int last) override;
    void Refill(const std::vector<NameGridRow>& rows) override;
    void SelectCell(int row, int col) override;
    void ShowProgress(int min, int max) override;
    void SetProgress(int value) override;
    void HideProgress() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool Form_QueryUnload();
    void Form_Unload();
    void PlaceControls();
    void ApplyStoredWidths();
    void StoreWidths();
    void FormatRow(int row);
    void Guard(const std::function<void()>& run);

    Context& ctx_;
    NameFormLinks links_;
    std::vector<NameRowFields> fields_;  // the hidden fields of each row
    bool unloaded_ = false;
};

}  // namespace vorn
