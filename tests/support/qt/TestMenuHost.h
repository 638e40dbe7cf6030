#pragma once
// A menu host for the areas' window tests: it keeps the handlers the wiring
// sets, owns the window last shown (a new showing replaces it) and counts the
// menu locks and restores.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/ui/MenuHost.h"

namespace vorn::test {

struct TestMenuHost {
    MenuHost host;
    std::map<std::string, std::function<void()>> handlers;
    std::unique_ptr<QWidget> shown;
    int locks = 0, restores = 0;

    TestMenuHost() {
        host.setHandler = [this](const std::string& item, std::function<void()> fn) {
            handlers[item] = std::move(fn);
        };
        host.showChild = [this](const std::string&, const std::function<QWidget*()>& make) {
            shown.reset(make());
            return shown.get();
        };
        host.showWindow = host.showChild;
        host.lockMenus = [this] { ++locks; };
        host.restoreMenus = [this] { ++restores; };
    }
    // Chooses a wired item and gives the window it showed.
    template <class W>
    W* Choose(const std::string& item) {
        handlers.at(item)();
        return qobject_cast<W*>(shown.get());
    }
};

}  // namespace vorn::test
