#pragma once
// What an area's menu wiring and windows need of the main window: handlers
// for its menu items, the windows it holds, its menu locking and its shared
// dialogs. The main window implements it, so that no area includes the shell.

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace vorn {

class IMenuHost {
public:
    virtual ~IMenuHost() = default;

    // The command of a main menu item.
    virtual void SetHandler(const std::string& item, std::function<void()> handler) = 0;

    enum class Place { TopLevel, Child };
    // Shows the window loaded under `name` (brought forward, state kept), or
    // makes, registers and shows it; Place::Child puts it in the child area.
    // Closing such a window deletes it.
    virtual QWidget* ShowForm(const std::string& name, const std::function<QWidget*()>& make,
                              Place place = Place::TopLevel) = 0;
    // The loaded window of that name, or null.
    virtual QWidget* FindForm(const std::string& name) const = 0;
    // Shows a dialog modally, registered under `name` while it is open.
    virtual int ShowModal(const std::string& name, QDialog& dialog) = 0;
    // Brings the main window to the front.
    virtual void BringToFront() = 0;

    // Greys the top menus while a task window is open / brings them back.
    virtual void LockMenus() = 0;
    virtual void RestoreMenus() = 0;

    // The grid zoom dialog ("Spreadsheet Display"), modal; it leaves the
    // choice in Zoom.
    virtual void ShowGridZoom() = 0;
};

}  // namespace vorn
