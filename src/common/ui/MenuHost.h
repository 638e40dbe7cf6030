#pragma once
// What an area's menu wiring borrows from the main window: handlers for its
// menu items, the showing of its windows in the child area, the menu locking
// and the shared Print and grid zoom dialogs. The shell fills it in, so that the areas'
// windows need not know the shell.

#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "common/Context.h"
#include "common/WindowHelpers.h"
#include "platform/Errors.h"

namespace vorn {

struct MenuHost {
    // Runs `handler` when the item is chosen.
    std::function<void(const std::string& item, std::function<void()> handler)> setHandler;
    // Shows the window loaded under `name` (made by `make` when it is not) in
    // the main window's child area; closing it deletes it.
    std::function<QWidget*(const std::string& name, const std::function<QWidget*()>& make)>
        showChild;
    std::function<void()> lockMenus;
    std::function<void()> restoreMenus;
    // The Print dialog over a window, modally (PrintCopies, CancelRequested).
    std::function<void(QWidget& over)> showPrintDialog;
    // The font dialog over the printer's fonts, sizes limited to
    // minSize..maxSize; nothing when cancelled.
    std::function<std::optional<ChosenFont>(QWidget& over, int minSize, int maxSize)>
        choosePrinterFont;
    // Shows and enables an item.
    std::function<void(const std::string& item)> showItem;
    // Brings the main window to the front.
    std::function<void()> bringToFront;
    // The grid zoom dialog ("Spreadsheet Display"), modally; it leaves the
    // choice in Zoom.
    std::function<void()> showGridZoom;
};

// Shows a task window in the child area with the main menus locked for as
// long as it is open: they come back however it closes (its own Close button
// or its frame). A window that is open already is brought forward.
inline QWidget* ShowTaskWindow(const MenuHost& host, const std::string& name,
                               const std::function<QWidget*()>& make) {
    if (host.lockMenus) host.lockMenus();
    QWidget* w = host.showChild(name, make);
    if (!w) {
        if (host.restoreMenus) host.restoreMenus();
        return nullptr;
    }
    if (!w->property("vornTaskWindow").toBool() && host.restoreMenus) {
        w->setProperty("vornTaskWindow", true);
        QObject::connect(w, &QObject::destroyed, [restore = host.restoreMenus] { restore(); });
    }
    return w;
}

// Runs a window's handler so that a run-time error becomes the program's
// message instead of ending it.
inline void RunHandler(Context& ctx, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const VbError& e) {
        ctx.messages().MsgBox("There is an unexpected error No. " + std::to_string(e.number()));
    }
}

}  // namespace vorn
