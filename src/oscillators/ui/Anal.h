#pragma once
// The multi-oscillator window: up to five oscillator panels of one set, one
// above the other, for the security of the chart window's last chart, with
// the menu Close, Print, the set switch and Show Grid. It works through the
// AnalCore it holds; the chart window reaches it only through the opener
// ShowMultiOscillators (MultiOscMenu.h).

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "common/WorkWindow.h"
#include "oscillators/AnalCore.h"

class QAction;
class QDialog;
class QLabel;
class QMenuBar;

namespace vorn {

struct Context;
class IMenuHost;
class PictureBox;

class Anal : public QWidget, public IWorkWindow {
    Q_OBJECT
public:
    Anal(Context& ctx, IMenuHost& host, IMultiOscChart& chart, QWidget* parent = nullptr);
    ~Anal() override;

    AnalCore& Core() { return core_; }

    QMenuBar* MenuBar;
    QAction* amRet;   // "&Close"
    QAction* ampnt;   // "&Print"
    QAction* amSAn2;  // the set not shown
    QAction* amGrid;  // "Show &Grid"
    std::array<PictureBox*, kAnalPanels> Picture2{};
    QLabel* Label1;  // "Loading - wait", under the panels

    // Places the window in the child area and loads it (after its opener made it).
    void Form_Load();
    // The hidden draw button: the set of MultiOscSet drawn.
    void Command2_Click();

    // The Print dialog, shown modally (tests answer it).
    std::function<void(QDialog&)> runModal;
    // Where a print command's documents go; unset: the printer, or PDF files.
    ChartPrinterFor makePrinters;

    // IWorkWindow: the main window's resize sizes it to the child area.
    void Fit() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class Controls;
    friend class Controls;

    void Run(const std::function<void()>& fn);
    // An unload or a close asked for while a run is on the stack waits for
    // its end.
    void ClosePending();

    Context& ctx_;
    IMenuHost& host_;
    std::unique_ptr<Controls> controls_;
    AnalCore core_;
    QWidget* client_;
    bool closingByCommand_ = false;
    bool closeBox_ = false;  // the sub-window's close box was used
    bool closePending_ = false;
    bool unloadPending_ = false;
    bool pendingByUser_ = false;
    bool unloaded_ = false;
};

}  // namespace vorn
