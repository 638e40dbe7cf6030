#pragma once
// "Chart Scan 2 (Increases in Volume)": the criteria of the volume scan, its
// hits in columns (code, last price, volume excess, change) and their print.
// The run stores the hits as chart list Z and in "ChtScan2.txt" itself; the
// window keeps its criteria when it closes.

#include "scans/VolumeScan.h"
#include "scans/ui/ScanListWindow.h"

namespace vorn {

class ChtScan2 : public ScanListWindow {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 510;

    ChtScan2(Context& ctx, IMenuHost& host, QWidget* parent = nullptr);

    QCheckBox* Check1;  // price range
    QLineEdit* Text1;   // lowest close
    QLineEdit* Text2;   // highest close
    QCheckBox* Check2;  // volume increase
    QLineEdit* Text3;   // volume percentage
    QLineEdit* Text5;   // days of the average
    QCheckBox* Check3;  // price change
    QLineEdit* Text4;   // change percentage
    QCheckBox* Check5;  // skip warrants

    void Form_Load();
    Scan2Selections Selections() const;
    void SetSelections(const Scan2Selections& s);

protected:
    void Scan() override;
    void Print(IPrintSetupHost& host, const PrinterForCopy& printers) override;
    void StoreCriteria() override;
};

// "Chart Scan &2 - Volume": shows the window (brought forward when open).
void ShowChartScan2(Context& ctx, IMenuHost& host);

}  // namespace vorn
