#pragma once
// The snapshot window: three lists of up to 15 security codes, one a sheet
// of the grid in tabs, with a column for each latest-price value. The user
// adds, deletes, edits and sorts rows, saves the lists, fetches the latest
// prices of the sheet on show through the communications program and
// prints the sheet. The caption counts today's fetches.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "details/Snapshot.h"
#include "details/SnapshotFetch.h"
#include "details/SnapshotPrint.h"
#include "platform/Clock.h"
#include "platform/qt/Grid.h"
#include "settings/ui/PrintCommand.h"

class QAction;
class QMenu;
class QMenuBar;
class QTabWidget;

namespace vorn {

struct Context;

// What the window opens of other areas.
struct SnapshotLinks {
    std::function<void()> chooseZoom;  // the grid zoom dialog, modally
    std::function<void()> pageSetup;   // the page set-up of printed lists, modally
};

class ChtSnap : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 326;

    ChtSnap(Context& ctx, SnapshotLinks links, QWidget* parent = nullptr);
    ~ChtSnap() override;

    QMenuBar* MenuBar;
    QMenu* csFile;
    QAction* smSave;
    QAction* csPage;
    QAction* csPnt;
    QAction* csExit;
    QMenu* csEdit;
    QAction* csAdd;
    QAction* cdDel;
    QAction* csDisp;
    QAction* csDrbSnap;
    // The grid SS1: one sheet a list, in tabs named "LIST 1" to "LIST 3".
    QTabWidget* SS1;
    std::array<Grid*, kSnapLists> Sheets{};

    // List n (from 0) changed since the window opened.
    std::array<bool, kSnapLists> ListChanged{};
    const SnapFetch& Fetch() const { return fetch_; }

    // The clock of the fetch counter and stamp; unset: the system's.
    const IClock* Clock = nullptr;
    // File, Print: its dialogs and printers.
    PrintCommand printCommand;

    // The sheet on show (from 0) and its grid.
    int Current() const;
    Grid& CurrentGrid() const { return *Sheets[size_t(Current())]; }
    void ShowSheet(int n);

    void Form_Load();
    // Writes the changed lists; false when one could not be written.
    bool SaveList();
    void smSave_Click();
    void csPage_Click();
    void csPnt_Click();
    void csExit_Click();
    void csAdd_Click();
    void cdDel_Click();
    void csDisp_Click();
    void csDrbSnap_Click();
    void SS1_HeadingClick(int col);
    bool SS1_EndEdit(int row, int col, const std::string& text);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetUpSheet(Grid& g);
    void FormatRow(Grid& g, int row, bool added);
    void MarkChanged();
    void FitColumns(Grid& g);
    const IClock& ClockInUse() const;

    Context& ctx_;
    SnapshotLinks links_;
    SnapFetch fetch_;
    HostClock hostClock_;
    bool unloaded_ = false;
};

// An ISnapSheet over one grid sheet.
class GridSnapSheet : public ISnapSheet {
public:
    explicit GridSnapSheet(Grid& g) : g_(g) {}
    int RowCount() const override { return g_.Rows(); }
    std::string Text(int row, int col) const override { return g_.Text(row, col); }
    void SetText(int row, int col, const std::string& text) override { g_.SetText(row, col, text); }
    void SetMoveColour(int row, Colour colour) override;

private:
    Grid& g_;
};

}  // namespace vorn
