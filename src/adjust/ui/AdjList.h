#pragma once
// "VORN Data Mainenance": the maintenance list "Adjust.Lst" in a grid, one
// item a row. The user edits items, sets their flags, removes, sorts,
// prints and saves them, and starts the bulk application. Under data
// service 3 the data folder is the equities folder while the window is open.

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "adjust/AdjListGrid.h"
#include "adjust/AdjListRows.h"
#include "platform/qt/Grid.h"
#include "settings/ChartFont.h"
#include "settings/ui/PrintCommand.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

namespace vorn {

struct Context;

// What the window needs of the program around it.
struct AdjListLinks {
    std::function<void()> pageSetup;    // "Pa&ge Setup": the list margins, modal
    std::function<void()> chooseZoom;   // "&Display": the grid zoom dialog, modal
    std::function<void()> showOptions;  // "Options": AdjOpts, modal
    MakeAdjustmentsRun makeAdjustments;  // empty: not available yet
};

class AdjList : public QWidget, public IAdjListGrid {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 381;

    AdjList(Context& ctx, AdjListLinks links, QWidget* parent = nullptr);
    ~AdjList() override;

    QMenuBar* MenuBar;
    QLabel* Label1;
    Grid* SS1;
    QMenu *alFile, *alEdit;
    QAction *alSave, *alPage, *alPrint, *alExit;
    QAction *alSort, *alSetY, *alSetN, *alSetD, *rmOPTS, *rmWNT, *alDelRow, *alopt;
    QAction *alDisplay, *muAdj, *muRemAdj;

    // Opening: the folder switch of data service 3, the list loaded.
    void Form_Load();

    // File, Print Adjustments List: its dialogs and printers.
    PrintCommand printCommand;

    bool ListChanged() const { return listChanged_; }
    bool ListProcessed() const { return listProcessed_; }
    std::vector<MaintenanceItem> Rows() const;

    // Public procedures.
    void SaveAdjustments();
    void SortAdjust();
    void ChangeADJ(const std::string& flag);

    // IAdjListGrid, for the bulk application.
    int RowCount() const override;
    MaintenanceItem Row(int row) const override;
    void SetField(int row, int field, const std::string& text) override;
    void ShowStatus(const std::string& text) override;
    void ShowRowAtWork(int row) override;
    void MarkRow(int row, bool applied) override;
    void SetListChanged() override { listChanged_ = true; }
    void DeleteAdjustedItems() override;
    const std::array<std::string, 6>& MarketFolders() const override { return marketFolders_; }

    // Handlers.
    void alSave_Click();
    void alPrint_Click();
    void alExit_Click();
    void alDelRow_Click();
    void rmOPTS_Click();
    void rmWNT_Click();
    void muAdj_Click();
    void muRemAdj_Click();
    void alDisplay_Click();
    bool SS1_EndEdit(int row, int col, const std::string& text);
    void SS1_Click(int row, int col);
    void SS1_RClick(int row, int col);

    // The window's designed size: an inner area of 8760 by 4920 twips below
    // its menu bar.
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Guard(const std::function<void()>& run);
    void Fill(const std::vector<MaintenanceItem>& rows);
    // Changes the rows by `change`, shows them and deletes the items it
    // turned into adjusted ones.
    void ChangeRowsAndDeleteAdjusted(void (*change)(std::vector<MaintenanceItem>&));
    void FormatAndFit();
    QFont MarkedRowFont() const;
    void MakeAdjustments();
    void RestoreDataFolder();
    void ReselectCell();

    Context& ctx_;
    AdjListLinks links_;
    std::optional<AdjListFile> file_;
    std::array<std::string, 6> marketFolders_{};
    std::optional<std::string> savedChtData_;
    bool listChanged_ = false;
    bool listProcessed_ = false;
    bool loaded_ = false;
    bool closing_ = false;
};

}  // namespace vorn
