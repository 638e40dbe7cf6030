#pragma once
// "Chart Scan 3 (Stocks breaking Parabolic Indicator)": the criteria of the
// parabolic break scan, its hits in columns (code, last price, up or down)
// and their print. The run stores the hits as chart list Z; the window keeps
// its criteria when it closes.

#include "scans/ParabolicScan.h"
#include "scans/ui/ScanListWindow.h"

namespace vorn {

class ChtScan3 : public ScanListWindow {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 510;

    ChtScan3(Context& ctx, IMenuHost& host, QWidget* parent = nullptr);

    QCheckBox* Check1;  // price range
    QLineEdit* Text1;   // lowest close
    QLineEdit* Text2;   // highest close
    QCheckBox* Check2;  // category
    QLineEdit* Text3;
    QCheckBox* Check3;  // break up
    QCheckBox* Check5;  // break down
    QCheckBox* Check6;  // skip warrants

    void Form_Load();
    Scan3Selections Selections() const;
    void SetSelections(const Scan3Selections& s);

protected:
    void Scan() override;
    void Print(IPrintSetupHost& host, const PrinterForCopy& printers) override;
    void StoreCriteria() override;
};

// "Chart Scan &3 - Parabolic": shows the window (brought forward when open).
void ShowChartScan3(Context& ctx, IMenuHost& host);

}  // namespace vorn
