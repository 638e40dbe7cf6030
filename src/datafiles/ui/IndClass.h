#pragma once
// "Industry Classifications": the editor of the industry class table and,
// for the chart selection (caller 67) and the chart scans (66, 68, 69), the
// picker from which they take a class Id. The table is written when the
// window closes after a change.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "settings/ShellState.h"

class QAction;
class QMenuBar;

namespace vorn {

struct Context;
class IMenuHost;

class Grid;
struct IndustryClass;

class IndClass : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 0;  // none of its own
    // The callers that pick a class (CallerCode when the window opens).
    static constexpr Caller kChartSelection = Caller::ClassPickerChartSelection,
                            kScanTwoThree = Caller::ClassPickerScanTwoThree,
                            kScanOne = Caller::ClassPickerScanOne;
    static constexpr Caller kScanThree = Caller::ClassPickerScanThree;  // the parabolic scan

    // Runs the load. With CallerCode 66, 67, 68 or 69 the window is a picker: a
    // click on a class hands its Id to `onPick` and closes the window; for
    // 67 the cells cannot be edited.
    IndClass(Context& ctx, IMenuHost& host, std::function<void(const std::string& id)> onPick = {},
             QWidget* parent = nullptr);
    ~IndClass() override;

    QMenuBar* MenuBar;
    QAction* icSave;  // "&Close"
    QAction* icAddRow;
    QAction* icDelRw;
    QAction* icSrtIC;
    QAction* icDisp;
    Grid* SS1;

    // Sizes the window to the child area (after it is placed there).
    void Fit();

    void ShowIndClass();
    void SortIC();
    void icAddRow_Click();
    void icDelRw_Click();
    void icDisp_Click();
    void SS1_Click(int row, int col);
    void SS1_DblClick(int row, int col);
    void SS1_HeadingClick();
    void SS1_Enter();
    bool SS1_EndEdit(int row, int col, const std::string& text);

    bool Changed() const { return changed_; }
    bool IsPicker() const { return caller_ != Caller::None; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Writes one row and colours it (navy, black, or dark red for a group).
    void SetRow(int row, const IndustryClass& c, const QColor& colour);
    void Pick(int row);
    void Unload();

    Context& ctx_;
    IMenuHost& host_;
    std::function<void(const std::string&)> onPick_;
    Caller caller_ = Caller::None;  // one of the class pickers
    std::string activeBefore_;      // ActiveFormName when it opened
    bool changed_ = false;
    bool unloaded_ = false;
};

// The picker of the chart selection (caller 67): modal over `parent`, its
// cells read-only. Returns the Id picked, or nothing when it was closed
// without a pick. CallerCode is 0 afterwards (the caller restores its own).
std::optional<std::string> PickIndustryClass(Context& ctx, IMenuHost& host, QWidget* parent);

}  // namespace vorn
