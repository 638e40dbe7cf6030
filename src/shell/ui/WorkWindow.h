#pragma once
// IWorkWindow over a Qt work window, so the window fitting can size any
// window held in the main window's child area. The window's controls are
// found by object name ("SS1", "Combo1"); element i of a control array is
// named "<name>_<i>" ("Command3_2"). A window shown in the child area is
// sized by its sub-window frame.

#include <QPointer>
#include <QWidget>

#include "shell/MainWindow.h"

namespace vorn {

class QtWorkWindow : public IWorkWindow {
public:
    explicit QtWorkWindow(QWidget* window) : window_(window) {}

    WindowState State() const override;
    void SetHeight(double twips) override;
    void SetWidth(double twips) override;
    double InnerHeight() const override;
    double InnerWidth() const override;
    std::optional<ControlBox> Control(const std::string& name) const override;
    void SetControl(const std::string& name, const ControlBox& box) override;
    void Press(const std::string& name, int index) override;

private:
    // The widget that carries the outer frame: the sub-window in the child area.
    QWidget* Outer() const;
    QPointer<QWidget> window_;
};

}  // namespace vorn
