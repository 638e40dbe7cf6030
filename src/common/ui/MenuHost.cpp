/*
 * Opens a task window with the main menus locked, and restores them when that window is destroyed.
 */
#include "common/ui/MenuHost.h"

#include <QVariant>
#include <QWidget>

#include "common/MenuLocking.h"

namespace vorn {

QWidget* ShowTaskWindow(Context& ctx, IMenuHost& host, const std::string& name,
                        const std::function<QWidget*()>& make) {
    LockMainMenus(ctx);
    QWidget* w = host.ShowForm(name, make, IMenuHost::Place::Child);
    if (!w) {
        // No window came back, so the menus are unlocked at once instead of staying locked.
        RestoreMainMenus(ctx);
        return nullptr;
    }
    // The property marks a window that already has its restore connection, so bringing it forward
    // again adds no second one.
    if (!w->property("vornTaskWindow").toBool()) {
        w->setProperty("vornTaskWindow", true);
        QObject::connect(w, &QObject::destroyed, [&ctx] { RestoreMainMenus(ctx); });
    }
    return w;
}

}  // namespace vorn
