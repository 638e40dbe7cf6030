#pragma once
// The loaded windows in load order, so that the shutdown can unload them last
// first. A window registers itself when it loads; a destroyed window leaves
// the registry by itself.

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

namespace vorn {

class WindowRegistry {
public:
    // Adds a window under its name (the name windows were known by, e.g.
    // "ChartWin"); a window registered again keeps its first place.
    void Register(QWidget* window, const std::string& name);
    void Unregister(QWidget* window);

    // The most recently loaded window of that name (regardless of case), or null.
    QWidget* Find(const std::string& name) const;
    bool IsLoaded(const std::string& name) const { return Find(name) != nullptr; }

    // The loaded windows, first loaded first.
    std::vector<QWidget*> Windows() const;

    // Closes every window but `except` (the main window), last loaded first.
    // A window that refuses to close stops the unloading; returns false then.
    // Closed windows leave the registry.
    bool UnloadAll(QWidget* except = nullptr);

private:
    struct Entry {
        QPointer<QWidget> window;
        std::string name;
    };
    void Prune() const;
    mutable std::vector<Entry> entries_;
};

}  // namespace vorn
