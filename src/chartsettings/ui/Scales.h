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

struct Context;

class Scales : public EditorDialog<ScalesEditor> {
    Q_OBJECT
public:
    explicit Scales(Context& ctx, QWidget* parent = nullptr);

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
};

class ChtBands : public EditorDialog<BandsEditor> {
    Q_OBJECT
public:
    explicit ChtBands(Context& ctx, QWidget* parent = nullptr);

    QLineEdit* Text1;       // "% Above"
    QLineEdit* Text2;       // "% Below"
    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "Close"

protected:
    void Take() override;
    void Refresh() override;
};

}  // namespace vorn
