/*
 * Keeps (window, name) entries in registration order. QPointer turns the entry of a destroyed
 * window null, and Prune drops such entries before each lookup. That pruning is why entries_ is
 * mutable and why const readers can change it.
 */
#include "platform/qt/WindowRegistry.h"

#include <algorithm>

#include "platform/Text.h"

namespace vorn {

void WindowRegistry::Prune() const {
    std::erase_if(entries_, [](const Entry& e) { return e.window.isNull(); });
}

void WindowRegistry::Register(QWidget* window, const std::string& name) {
    if (!window) return;
    Prune();
    for (const auto& e : entries_)
        if (e.window == window) return;
    entries_.push_back({window, name});
}

void WindowRegistry::Unregister(QWidget* window) {
    std::erase_if(entries_,
                  [window](const Entry& e) { return e.window.isNull() || e.window == window; });
}

QWidget* WindowRegistry::Find(const std::string& name) const {
    Prune();
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (EqualsNoCase(it->name, name)) return it->window;
    return nullptr;
}

std::vector<QWidget*> WindowRegistry::Windows() const {
    Prune();
    std::vector<QWidget*> out;
    for (const auto& e : entries_) out.push_back(e.window);
    return out;
}

bool WindowRegistry::UnloadAll(QWidget* except) {
    // Walk a copy: closing a window may load or unload others.
    Prune();
    std::vector<QPointer<QWidget>> order;
    for (const auto& e : entries_) order.push_back(e.window);
    // The copy holds QPointers, so a window destroyed by an earlier close reads as null and is
    // skipped.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        QWidget* w = *it;
        if (!w || w == except) continue;
        // A refused close ends the walk; windows closed before it have already left the registry.
        if (!w->close()) return false;
        Unregister(w);
    }
    return true;
}

}  // namespace vorn
