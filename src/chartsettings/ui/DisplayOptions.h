#pragma once
// The chart window's six display-option dialogs: VHeight (volume height),
// GLSpaces (grid line spacing), BlankSpc (blank space and the weekly fine
// tune), ChtSp (bar spacing), PLW (printed line width) and StpLs (stop
// loss). None has a Cancel button: OK (Save) is the way out; the close box
// stores nothing and does not redraw.

#include <array>

#include "chartsettings/DisplayOptions.h"
#include "chartsettings/ui/SettingsDialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace vorn {

class VHeight : public SettingsDialog {
    Q_OBJECT
public:
    explicit VHeight(Context& ctx, QWidget* parent = nullptr);
    VolumeHeightEditor& Editor() { return editor_; }

    std::array<QRadioButton*, 3> Option1{};  // "Maximum", "Medium", "Mimimum"
    QLabel* Label1;
    QPushButton* Command1;  // "OK"

protected:
    void Take() override;
    void Refresh() override;
    void Unload() override { editor_.Form_Unload(); }
    const DialogExit& Exit() const override { return editor_.Exit; }

private:
    VolumeHeightEditor editor_;
    QButtonGroup* group_;
};

class GLSpaces : public SettingsDialog {
    Q_OBJECT
public:
    explicit GLSpaces(Context& ctx, QWidget* parent = nullptr);
    GridSpacingEditor& Editor() { return editor_; }

    QLineEdit* Text1;
    QToolButton* UpDown1Up;
    QToolButton* UpDown1Down;
    QCheckBox* Check1;  // "Show intermediate lines"
    QLabel* Label2;
    QPushButton* Command1;  // "OK"

protected:
    void Take() override;
    void Refresh() override;
    void Unload() override { editor_.Form_Unload(); }
    const DialogExit& Exit() const override { return editor_.Exit; }

private:
    GridSpacingEditor editor_;
};

class BlankSpc : public SettingsDialog {
    Q_OBJECT
public:
    explicit BlankSpc(Context& ctx, QWidget* parent = nullptr);
    BlankSpaceEditor& Editor() { return editor_; }

    QLineEdit* Text1;
    QToolButton* UpDown1Up;
    QToolButton* UpDown1Down;
    QLabel* Label2;
    QScrollBar* HScroll1;   // weekly fine tune, 1 to 26
    QLabel* Label4;         // its position
    QPushButton* Command1;  // "OK"

protected:
    void Take() override;
    void Refresh() override;
    void Unload() override { editor_.Form_Unload(); }
    const DialogExit& Exit() const override { return editor_.Exit; }

private:
    BlankSpaceEditor editor_;
};

class ChtSp : public SettingsDialog {
    Q_OBJECT
public:
    explicit ChtSp(Context& ctx, QWidget* parent = nullptr);
    ChartSpacingEditor& Editor() { return editor_; }

    QLineEdit* Text3;
    QToolButton* UpDown1Up;
    QToolButton* UpDown1Down;
    QPushButton* Command1;  // "OK", also pressed by Enter

protected:
    void Take() override;
    void Refresh() override;
    const DialogExit& Exit() const override { return editor_.Exit; }

private:
    ChartSpacingEditor editor_;
};

class PLW : public SettingsDialog {
    Q_OBJECT
public:
    explicit PLW(Context& ctx, QWidget* parent = nullptr);
    PrintLineWidthEditor& Editor() { return editor_; }

    std::array<QRadioButton*, 3> Option1{};  // "Light", "Medium", "Heavy"
    QLabel* Label1;
    QPushButton* Command1;  // "OK"

protected:
    void Take() override;
    void Refresh() override;
    void Unload() override { editor_.Form_Unload(); }
    const DialogExit& Exit() const override { return editor_.Exit; }

private:
    PrintLineWidthEditor editor_;
    QButtonGroup* group_;
};

class StpLs : public SettingsDialog {
    Q_OBJECT
public:
    explicit StpLs(Context& ctx, QWidget* parent = nullptr);
    StopLossEditor& Editor() { return editor_; }

    std::array<QRadioButton*, 2> Option1{};  // "Show Stop Loss on Chart", "Stop Loss OFF"
    QLineEdit* Text1;                        // the percentage
    QPushButton* Command1;                   // "Save"

protected:
    void Take() override;
    void Refresh() override;
    const DialogExit& Exit() const override { return editor_.Exit; }

private:
    StopLossEditor editor_;
    QButtonGroup* group_;
};

}  // namespace vorn
