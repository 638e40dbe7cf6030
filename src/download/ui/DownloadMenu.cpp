/*
 * Connects the Download Settings menu item and opens the windows reached from it.
 * ShowDownloadSettings creates ModDetails through ShowTaskWindow and gives it links that open the
 * package wizard modally and the update list as a child form. Form_Load runs only when the factory
 * actually ran and set `made`.
 */
#include "download/ui/DownloadMenu.h"

#include <QLineEdit>

#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "download/PackageFolders.h"
#include "download/ui/DLWizard.h"
#include "download/ui/INUpList.h"
#include "download/ui/ModDetails.h"
#include "settings/ui/Locate.h"

namespace vorn {

namespace {

void ShowPackages(Context& ctx, IMenuHost& host) {
    // The wizard lives on the stack for the length of the modal call. Each picker request builds a
    // Locate window for that folder box, shows it modally and returns its folder.
    DLWizard wizard(
        ctx,
        [&ctx, &host](int box) -> std::optional<std::string> {
            Locate picker(ctx, PackageFolderTarget(ctx, box), host.Frame());
            host.ShowModal("Locate", picker);
            return picker.Folder();
        },
        host.Frame());
    wizard.Form_Load();
    host.ShowModal("DLWizard", wizard);
}

void ShowUpdateList(Context& ctx, IMenuHost& host) {
    INUpList* made = nullptr;
    host.ShowForm(
        "INUpList",
        [&] {
            made = new INUpList(ctx);
            return made;
        },
        IMenuHost::Place::Child);
    // `made` stays null when ShowForm does not call the factory, and Form_Load is then skipped.
    if (made) made->Form_Load();
}

}  // namespace

void ShowDownloadSettings(Context& ctx, IMenuHost& host, bool focusFolder) {
    ModDetails* made = nullptr;
    QWidget* w = ShowTaskWindow(ctx, host, "ModDetails", [&] {
        ModDetailsLinks links;
        links.showPackages = [&ctx, &host] { ShowPackages(ctx, host); };
        links.showUpdateList = [&ctx, &host] { ShowUpdateList(ctx, host); };
        made = new ModDetails(ctx, std::move(links));
        return made;
    });
    if (made) made->Form_Load();
    // qobject_cast gives null when the window shown is not a ModDetails, and the focus request is
    // then dropped.
    if (focusFolder && w)
        if (auto* details = qobject_cast<ModDetails*>(w)) details->Text1->setFocus();
}

void WireDownloadMenu(Context& ctx, IMenuHost& host) {
    // The handler captures ctx and host by reference, so both must outlive the menu.
    host.SetHandler(MenuId::mnuDDetails, [&ctx, &host] { ShowDownloadSettings(ctx, host, false); });
}

}  // namespace vorn
