/*
 * Keeps the main menu's state for tests: every named item from MainMenuItems starts with its own
 * enabled and visible flags, and the getters and setters read and change that map.
 */
#include "support/FakeMainWindow.h"

#include "shell/MainMenu.h"

namespace vorn::test {

FakeMainWindow::FakeMainWindow() {
    for (const auto& item : MainMenuItems())
        if (!item.name.empty()) items[item.name] = {item.enabled, item.visible};
}

bool FakeMainWindow::MenuEnabled(const std::string& name) const {
    auto it = items.find(name);
    // Names not in the menu read as disabled.
    return it != items.end() && it->second.enabled;
}

void FakeMainWindow::SetMenuEnabled(const std::string& name, bool enabled) {
    // Counts each disabling of mnuFile, even when it is already disabled; other unknown names are
    // ignored.
    if (name == "mnuFile" && !enabled) ++locks;
    auto it = items.find(name);
    if (it != items.end()) it->second.enabled = enabled;
}

bool FakeMainWindow::MenuVisible(const std::string& name) const {
    auto it = items.find(name);
    return it != items.end() && it->second.visible;
}

void FakeMainWindow::SetMenuVisible(const std::string& name, bool visible) {
    auto it = items.find(name);
    if (it != items.end()) it->second.visible = visible;
}

IWorkWindow* FakeMainWindow::WorkWindow(const std::string& name) {
    auto it = work.find(name);
    return it == work.end() ? nullptr : it->second;
}

}  // namespace vorn::test
