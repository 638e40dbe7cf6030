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

struct Context;

// Three options with their description and OK: VHeight and PLW.
template <class E>
class ChoiceDialog : public EditorDialog<E> {
public:
    std::array<QRadioButton*, 3> Option1{};
    QLabel* Label1;
    QPushButton* Command1;  // "OK"

protected:
    ChoiceDialog(Context& ctx, const char* name, const char* caption,
                 const std::array<const char*, 3>& options, QWidget* parent);
    void Take() override;
    void Refresh() override;

private:
    QButtonGroup* group_;
};

// "Maximum", "Medium", "Mimimum".
class VHeight : public ChoiceDialog<VolumeHeightEditor> {
    Q_OBJECT
public:
    explicit VHeight(Context& ctx, QWidget* parent = nullptr);
};

class GLSpaces : public EditorDialog<GridSpacingEditor> {
    Q_OBJECT
public:
    explicit GLSpaces(Context& ctx, QWidget* parent = nullptr);
    QLineEdit* Text1;
    QToolButton* UpDown1Up;
    QToolButton* UpDown1Down;
    QCheckBox* Check1;  // "Show intermediate lines"
    QLabel* Label2;
    QPushButton* Command1;  // "OK"

protected:
    void Take() override;
    void Refresh() override;
};

class BlankSpc : public EditorDialog<BlankSpaceEditor> {
    Q_OBJECT
public:
    explicit BlankSpc(Context& ctx, QWidget* parent = nullptr);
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
};

class ChtSp : public EditorDialog<ChartSpacingEditor> {
    Q_OBJECT
public:
    explicit ChtSp(Context& ctx, QWidget* parent = nullptr);
    QLineEdit* Text3;
    QToolButton* UpDown1Up;
    QToolButton* UpDown1Down;
    QPushButton* Command1;  // "OK", also pressed by Enter

protected:
    void Take() override;
    void Refresh() override;
};

// "Light", "Medium", "Heavy".
class PLW : public ChoiceDialog<PrintLineWidthEditor> {
    Q_OBJECT
public:
    explicit PLW(Context& ctx, QWidget* parent = nullptr);
};

class StpLs : public EditorDialog<StopLossEditor> {
    Q_OBJECT
public:
    explicit StpLs(Context& ctx, QWidget* parent = nullptr);
    std::array<QRadioButton*, 2> Option1{};  // "Show Stop Loss on Chart", "Stop Loss OFF"
    QLineEdit* Text1;                        // the percentage
    QPushButton* Command1;                   // "Save"

protected:
    void Take() override;
    void Refresh() override;

private:
    QButtonGroup* group_;
};

}  // namespace vorn
