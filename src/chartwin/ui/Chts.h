#pragma once
// The chart window: one security's chart in the main window's child area,
// with its menu bar and toolbar, the price chart over the oscillator panel,
// the date-limit frame and the status bar. Other windows reach it as the
// IChartWindow of ctx.chartwin.Window while it is loaded; its working part is
// the ChartWindowCore it holds.

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "chart/PrintChart.h"
#include "chartwin/ChartMenuCommands.h"
#include "chartwin/ChartWindowCore.h"
#include "chartwin/ui/ChartWindowLinks.h"
#include "common/ChartWindow.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace vorn {

struct Context;
class ChartMouseTools;
class ChtsToolWindow;
class PictureBox;
class QtPrinter;
class Timer;
class VornScroll;

class Chts : public QWidget,
             public IChartWindow,
             public IChartCommandWindows,
             public IPrintingWindow {
    Q_OBJECT
public:
    explicit Chts(Context& ctx, ChartWindowLinks links = {}, QWidget* parent = nullptr);
    ~Chts() override;

    ChartWindowCore& Core() { return core_; }
    ChartMenuCommands& Commands() { return commands_; }
    // The mouse tools (trend lines, grid, Fibonacci, zoom box, notes); the
    // toolbar and menu reach them here (ChartMouseTools.h).
    ChartMouseTools& Tools() { return *tools_; }

    QMenuBar* MenuBar;
    QToolBar* Toolbar1;
    PictureBox* Picture1;
    PictureBox* Picture2;
    PictureBox* Picture4;
    QFrame* Frame1;
    std::array<QToolButton*, 6> Command31{};
    QLabel* Label1;
    QWidget* StatusBar1;
    std::array<QLabel*, ChartStatusBar::kPanels> Panels{};
    QPushButton* Command1;  // "Clip", the zoom box on and off
    Timer* Timer1;
    VornScroll* ScrollDialog;

    // A menu item or toolbar button by its name or key; null when unknown.
    QAction* Item(const std::string& name) const;
    QAction* Button(const std::string& key) const;
    // Wires a menu item or toolbar button to its command (run guarded). An
    // item without a command says that it is not available yet; the
    // toolbar's buttons of showing and stepping are the window's own.
    void SetHandler(const std::string& item, std::function<void()> handler);
    void SetButtonHandler(const std::string& key, std::function<void()> handler);

    // Loads the window after the opener made it: fits it to the child area
    // and runs the load and the first activation.
    void Form_Load();
    // Closes the window by a command (File > Close), not by the user's title bar.
    void CloseByCommand();

    // Runs the window's own modal dialogs (the scroll dialog, the notes
    // list, the print dialog, the zoom window); tests answer them.
    std::function<void(QDialog&)> runModal;
    // The file-open dialog: a path in the program's form, or "" when the
    // user gave up; tests answer it.
    std::function<std::string(const std::string& title, const std::string& folder,
                              const std::string& filter)>
        openFileDialog;
    // Where printed copies go; the default asks the system (a printer, else a PDF file).
    std::function<ChartPrinterFor()> printers;
    // Runs the trend-line pop-up menu when set (tests answer it).
    std::function<void(QMenu&)> runPopup;
    // Shows the zoom window modally on ctx.chartwin's zoom box.
    std::function<void()> showZoomWindow;

    // The pictures painted again after the chart went to the printer or to
    // page set-up (the print and page set-up commands call it when their
    // dialog has closed).
    void RepaintPictures();

    // IChartWindow
    void Fit() override;
    void Redraw() override;
    void ShowNext() override;
    void SetStatusText(int panel, const std::string& text) override;
    bool OscPanelShown() override;
    void LayOutWithPanel() override;
    void DrawPriceChart() override;
    void DrawPanel() override;
    void SetMenuChecked(const std::string& item, bool checked) override;

    // IChartCommandWindows
    void Open(ChartDialog which) override;
    std::string SaveFileDialog(const std::string& caption, const std::string& folder,
                               const std::string& fileName) override;
    std::string OpenFileDialog(const std::string& title, const std::string& folder,
                               const std::string& filter) override;
    void PrintDialog() override;
    ChartPrinterFor Printers() override;
    IPrintingWindow& PrintingWindow() override { return *this; }

    // IPrintingWindow
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class Controls;
    friend class Controls;

    void BuildMenus();
    void BuildToolbar();
    void BuildDateLimitFrame();
    void BuildStatusBar();
    void ConnectPicture(PictureBox* box, ChartPane pane);
    void PlaceFixedControls();
    // Window scale units to pixels of the client area and back.
    int PxX(double units) const;
    int PxY(double units) const;
    double UnitsX(int px) const;
    double UnitsY(int px) const;
    void Run(const std::function<void()>& fn);
    void ItemTriggered(const std::string& name);
    void ButtonClicked(const std::string& key);
    // The command of a shortcut key pressed in the window, if one has it.
    QAction* ShortcutItem(const QKeyEvent& key) const;

    Context& ctx_;
    ChartWindowLinks links_;
    std::unique_ptr<Controls> controls_;
    ChartWindowCore core_;
    ChartMenuCommands commands_;
    QPointer<QWidget> details_;  // the security details window while it is open
    std::unique_ptr<ChtsToolWindow> toolWindow_;
    std::unique_ptr<ChartMouseTools> tools_;
    QWidget* client_;
    std::map<std::string, QAction*> items_;
    std::map<std::string, QAction*> buttons_;
    std::map<std::string, std::function<void()>> handlers_;
    std::map<std::string, std::function<void()>> buttonHandlers_;
    std::unique_ptr<QtPrinter> printer_;
    bool printerTried_ = false;
    bool closingByCommand_ = false;
    bool unloaded_ = false;
    bool activationHooked_ = false;
    bool resizePending_ = false;
    int pressedButton_ = 0;      // the toolbar button shown pressed (0 none)
    bool frameDragged_ = false;  // the date-limit frame is being dragged
    QSize laidOut_;              // the client area's size at the last layout
};

}  // namespace vorn
