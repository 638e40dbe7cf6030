/*
 * Wires the Folder Locations item: its handler asks the menu host to show the CPath form, built on
 * demand over the host's frame, and the host shows that form's modal dialogs under their object
 * names.
 */
#include "settings/ui/SettingsMenu.h"

#include <QDialog>

#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "settings/ui/CPath.h"

namespace vorn {

void WireSettingsMenu(Context& ctx, IMenuHost& host) {
    host.SetHandler(MenuId::mnuPaths, [&ctx, &host] {
        host.ShowForm("CPath", [&] {
            auto* w = new CPath(ctx, host.Frame());
            w->ShowModal = [&host](QDialog& d) { host.ShowModal(d.objectName().toStdString(), d); };
            return w;
        });
    });
}

}  // namespace vorn
