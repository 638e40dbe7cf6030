#pragma once
// The main window: the frame of the whole program. Its menu bar is built
// from the menu table (shell/MainMenu.h); its child area (a QMdiArea) holds
// the large work windows. It keeps the registry of loaded windows, so that
// closing it unloads every other window, last loaded first.
//
// Wiring a menu item to its window: SetHandler(MenuId::mnuViewNames, fn) (each
// area through its Wire<Area>Menu). An item without a handler shows "This
// window is not available yet." titled by its caption. A command runs only
// while the item and every menu above it are enabled and shown, whether
// chosen from the menu or by its shortcut, and runs guarded (RunGuarded).

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

#include "common/MainWindow.h"
#include "common/ui/MenuHost.h"
#include "platform/qt/WindowRegistry.h"

class QAction;
class QDialog;
class QMdiArea;
class QMenu;

namespace vorn {

struct Context;

class Main : public QMainWindow, public IMainWindow, public IMenuHost {
    Q_OBJECT
public:
    // Registers itself as ctx.shell.MainWindow and as the first loaded window.
    explicit Main(Context& ctx, QWidget* parent = nullptr);
    ~Main() override;

    // Loads the window on its first showing, then shows and activates it.
    void Show();
    bool Loaded() const { return loaded_; }

    // The window's events.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // The orderly close: Closing, ULForms, the end of the program. When a
    // window refuses to close, the close stops there and Closing is cleared.
    bool Form_Unload();
    // Unloads every loaded window but this one, last loaded first; false
    // when one refuses to close.
    bool ULForms();

    // Menu items by name; a menu's item is its menu action.
    QAction* Item(const std::string& name) const;
    QMenu* Menu(const std::string& name) const;
    bool HasHandler(const std::string& name) const;
    // Runs the item's command as choosing it does.
    void RunCommand(const std::string& name);
    // True when the item and every menu above it are enabled and shown.
    bool CanRun(const std::string& name) const;

    // The loaded windows and the child area.
    WindowRegistry& Windows() { return windows_; }
    QMdiArea* MdiArea() const { return mdiArea_; }

    // IMenuHost
    void SetHandler(MenuId item, std::function<void()> handler) override;
    QWidget* ShowForm(const std::string& name, const std::function<QWidget*()>& make,
                      Place place = Place::TopLevel) override;
    int ShowModal(const std::string& name, QDialog& dialog) override;
    QWidget* Frame() override { return this; }

    // How End() ends the program. Empty: the application's event loop ends.
    std::function<void()> onEnd;

    // IMainWindow
    bool MenuEnabled(const std::string& name) const override;
    void SetMenuEnabled(const std::string& name, bool enabled) override;
    bool MenuVisible(const std::string& name) const override;
    void SetMenuVisible(const std::string& name, bool visible) override;
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    void ShowWindow() override;
    WindowState State() const override;
    void SetState(WindowState state) override;
    void SetSize(double height, double width) override;
    double SizeHeight() const override;
    double SizeWidth() const override;
    double InnerHeight() const override;
    double InnerWidth() const override;
    IWorkWindow* WorkWindow(const std::string& name) override;
    void CloseWindow(const std::string& name) override;
    // Ends the program (after the orderly close, or at once when a command
    // ends the program).
    void End() override;
    double Width() const override;
    double Height() const override;
    void Move(double left, double top) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenus();
    void NotAvailable(const std::string& name);
    void MenuHelp(QMenu* menu);
    void AboutVorn();

    Context& ctx_;
    QMdiArea* mdiArea_;
    WindowRegistry windows_;
    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, std::function<void()>> handlers_;
    bool loaded_ = false;
    bool loading_ = false;
    bool closed_ = false;
};

}  // namespace vorn
