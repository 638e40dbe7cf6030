#pragma once
// "Chart Scan 2 (Increases in Volume)": the criteria of the volume scan, its
// hits in columns (code, last price, volume excess, change) and their print.
// The run stores the hits as chart list Z and in "ChtScan2.txt" itself; the
// window keeps its criteria when it closes.

#include "scans/VolumeScan.h"
#include "scans/ui/ScanListWindow.h"

namespace vorn {

class ChtScan2 : public ScanWindowOf<Scan2Selections> {
    Q_OBJECT
public:
    ChtScan2(Context& ctx, IMenuHost& host, QWidget* parent = nullptr);

    // Volume increase, price change, skip warrants.
    QCheckBox *Check2 = nullptr, *Check3 = nullptr, *Check5 = nullptr;
    // Volume percentage, days of the average, change percentage.
    QLineEdit *Text3 = nullptr, *Text5 = nullptr, *Text4 = nullptr;

protected:
    void Scan() override;
};

// "Chart Scan &2 - Volume": shows the window (brought forward when open).
void ShowChartScan2(Context& ctx, IMenuHost& host);

}  // namespace vorn
