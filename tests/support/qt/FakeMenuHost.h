#pragma once
// A menu host for an area's wiring in tests: it keeps the handlers by item
// and shows the one window made, owned by the host.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/ui/MenuHost.h"

namespace vorn::test {

class FakeMenuHost : public IMenuHost {
public:
    void SetHandler(MenuId item, std::function<void()> handler) override {
        handlers[std::string(MenuName(item))] = std::move(handler);
    }
    QWidget* ShowForm(const std::string&, const std::function<QWidget*()>& make, Place) override {
        shown.reset(make());
        if (shown) shown->show();
        return shown.get();
    }
    // A modal dialog goes to onModal when it is set (the test answers it),
    // else it runs.
    int ShowModal(const std::string& name, QDialog& dialog) override {
        if (onModal) return onModal(name, dialog);
        return dialog.exec();
    }
    QWidget* Frame() override { return nullptr; }

    std::map<std::string, std::function<void()>> handlers;
    std::unique_ptr<QWidget> shown;
    std::function<int(const std::string& name, QDialog& dialog)> onModal;
};

}  // namespace vorn::test
