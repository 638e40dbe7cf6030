#pragma once
// The per-security dialogs: Scales ("Change Scales for " and the code, the
// fixed price range of the chart with the highest and lowest price on file)
// and ChtBands ("Percentage Bands", the band widths). Both write the
// security's name record and close; neither redraws the chart.

#include <array>

#include "chartsettings/SecuritySettings.h"
#include "chartsettings/ui/SettingsDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

class Scales : public SettingsDialog {
    Q_OBJECT
public:
    explicit Scales(Context& ctx, QWidget* parent = nullptr);

    ScalesEditor& Editor() { return editor_; }

    QLineEdit* Text1;       // "Chart Base"
    QLineEdit* Text2;       // "Chart Ceiling"
    QLineEdit* Text3;       // "P/F Increment"
    QLabel* Label7;         // "Actual high and low data on file"
    QLabel* Label5;         // the high and low found
    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "Close"

protected:
    void Take() override;
    void Refresh() override;
    const DialogExit& Exit() const override { return editor_.Exit; }

private:
    ScalesEditor editor_;
};

class ChtBands : public SettingsDialog {
    Q_OBJECT
public:
    explicit ChtBands(Context& ctx, QWidget* parent = nullptr);

    BandsEditor& Editor() { return editor_; }

    QLineEdit* Text1;       // "% Above"
    QLineEdit* Text2;       // "% Below"
    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "Close"

protected:
    void Take() override;
    void Refresh() override;
    const DialogExit& Exit() const override { return editor_.Exit; }

private:
    BandsEditor editor_;
};

}  // namespace vorn
