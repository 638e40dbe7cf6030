#pragma once
// What an area's menu wiring needs of the main window. Each area wires the
// main menu's items whose windows it builds through one function of its own,
// Wire<Area>Menu(Context&, IMenuHost&), which the main window's wiring calls.

#include <functional>
#include <string>

#include "common/MainMenuItems.h"

class QDialog;
class QWidget;

namespace vorn {

struct Context;

class IMenuHost {
public:
    virtual ~IMenuHost() = default;

    enum class Place { TopLevel, Child };

    // Wires an item (MenuId::mnuViewNames) to its command. The command runs only
    // while the item and every menu above it are enabled and shown, and runs
    // guarded (RunGuarded): an error shows a message, the program goes on.
    virtual void SetHandler(MenuId item, std::function<void()> handler) = 0;
    // Shows the window loaded under `name` without waiting, bringing it
    // forward when it is loaded already (it keeps its state); otherwise makes
    // it with `make`, registers it and shows it, in the child area for
    // Place::Child. Closing such a window deletes it.
    virtual QWidget* ShowForm(const std::string& name, const std::function<QWidget*()>& make,
                              Place place = Place::TopLevel) = 0;
    // Shows a dialog modally, registered under `name` while it is open.
    virtual int ShowModal(const std::string& name, QDialog& dialog) = 0;
    // The main window, as the parent of the windows it shows.
    virtual QWidget* Frame() = 0;
};

// Shows a task window in the child area with the main menus locked for as
// long as it is open: they come back however it closes (its own Close button
// or its frame). A window that is open already is brought forward.
QWidget* ShowTaskWindow(Context& ctx, IMenuHost& host, const std::string& name,
                        const std::function<QWidget*()>& make);

}  // namespace vorn
