#pragma once
// A recording main window and work window for the shell's headless tests and
// for any procedure that locks or restores the menus.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/MainWindow.h"

namespace vorn::test {

// A work window's frame that records the sizes it is given.
class FakeWindowFrame : public IWindowFrame {
public:
    WindowState State() const override { return state; }
    void SetHeight(double twips) override { height = twips; }
    void SetWidth(double twips) override { width = twips; }
    double InnerHeight() const override { return innerHeight; }
    double InnerWidth() const override { return innerWidth; }

    WindowState state = WindowState::Normal;
    double height = 0, width = 0, innerHeight = 0, innerWidth = 0;
};

// A work window that counts its fittings and fits by `onFit`.
class FakeWorkWindow : public IWorkWindow, public FakeWindowFrame {
public:
    void Fit() override {
        ++fits;
        if (onFit) onFit(*this);
    }
    int fits = 0;
    std::function<void(FakeWorkWindow&)> onFit;
};

// Starts with every item of the menu table in its design state.
class FakeMainWindow : public IMainWindow {
public:
    FakeMainWindow();

    bool MenuEnabled(const std::string& name) const override;
    void SetMenuEnabled(const std::string& name, bool enabled) override;
    bool MenuVisible(const std::string& name) const override;
    void SetMenuVisible(const std::string& name, bool visible) override;
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    void ShowWindow() override { ++shows; }
    WindowState State() const override { return state; }
    void SetState(WindowState s) override { state = s; }
    void SetSize(double h, double w) override {
        height = h;
        width = w;
    }
    double SizeHeight() const override { return height; }
    double SizeWidth() const override { return width; }
    double InnerHeight() const override { return innerHeight; }
    double InnerWidth() const override { return innerWidth; }
    IWorkWindow* WorkWindow(const std::string& name) override;
    double Width() const override { return width + frameWidth; }
    double Height() const override { return height + frameHeight; }
    void Move(double l, double t) override {
        left = l;
        top = t;
    }
    void CloseWindow(const std::string& name) override {
        closed.push_back(name);
        if (onClose) onClose(name);
    }
    void End() override { ++ends; }

    struct Item {
        bool enabled = true, visible = true;
    };
    std::map<std::string, Item> items;
    std::map<std::string, FakeWorkWindow*> work;  // by name, not owned
    std::string caption;
    std::vector<std::string> closed;  // CloseWindow's names, in order
    int locks = 0;                    // times the File menu was greyed (the menu locking)
    std::function<void(const std::string&)> onClose;
    int shows = 0, ends = 0;
    WindowState state = WindowState::Normal;
    double height = 0, width = 0, left = 0, top = 0, innerHeight = 0, innerWidth = 0;
    // The window system's frame round the window (twips), in the outer size only.
    double frameHeight = 0, frameWidth = 0;
};

}  // namespace vorn::test
