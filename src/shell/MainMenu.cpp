/*
 * Expands the VORN_MAIN_MENU list once into a static table of MenuItem rows and answers lookups by
 * linear search over it: an item by name, its parent menu, whether it has items of its own, and a
 * caption without access-key marks.
 */
#include "shell/MainMenu.h"

namespace vorn {

namespace {

std::vector<MenuItem> BuildTable() {
#define VORN_MENU_ROW(name, caption, level, shortcut, helpTopic, visible, enabled, opens) \
    {#name, caption, level, shortcut, helpTopic, visible, enabled, opens},
#define VORN_MENU_LINE(level) {"", "-", level, "", 0, true, true, ""},
    return {VORN_MAIN_MENU(VORN_MENU_ROW, VORN_MENU_LINE)};
#undef VORN_MENU_ROW
#undef VORN_MENU_LINE
}

}  // namespace

const std::vector<MenuItem>& MainMenuItems() {
    // Built on the first call; a function-local static is initialised once, thread-safely, and the
    // returned reference lasts for the whole program.
    static const std::vector<MenuItem> table = BuildTable();
    return table;
}

const MenuItem* FindMenuItem(std::string_view name) {
    // An empty name would match the separators, so it finds nothing; MenuParent and IsMenu treat
    // it the same way.
    if (name.empty()) return nullptr;
    for (const auto& item : MainMenuItems())
        if (item.name == name) return &item;
    return nullptr;
}

std::string MenuParent(std::string_view name) {
    const auto& items = MainMenuItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name != name || name.empty()) continue;
        // Walks back to the nearest earlier item of a lower level; a level-0 item has none and
        // gives "".
        for (size_t j = i; j-- > 0;)
            if (items[j].level < items[i].level) return items[j].name;
        return "";
    }
    return "";
}

bool IsMenu(std::string_view name) {
    const auto& items = MainMenuItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (!name.empty() && items[i].name == name)
            return i + 1 < items.size() && items[i + 1].level > items[i].level;
    return false;
}

std::string CaptionText(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // "&&" stands for one "&".
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

}  // namespace vorn
