#pragma once
// "Chart Scan 3 (Stocks breaking Parabolic Indicator)": the criteria of the
// parabolic break scan, its hits in columns (code, last price, up or down)
// and their print. The run stores the hits as chart list Z; the window keeps
// its criteria when it closes.

#include "scans/ParabolicScan.h"
#include "scans/ui/ScanListWindow.h"

namespace vorn {

class ChtScan3 : public ScanWindowOf<Scan3Selections> {
    Q_OBJECT
public:
    ChtScan3(Context& ctx, IMenuHost& host, QWidget* parent = nullptr);

    // Category, break up, break down, skip warrants; the category number.
    QCheckBox *Check2 = nullptr, *Check3 = nullptr, *Check5 = nullptr, *Check6 = nullptr;
    QLineEdit* Text3 = nullptr;

protected:
    void Scan() override;
};

// "Chart Scan &3 - Parabolic": shows the window (brought forward when open).
void ShowChartScan3(Context& ctx, IMenuHost& host);

}  // namespace vorn
