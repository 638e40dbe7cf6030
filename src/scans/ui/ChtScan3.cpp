/*
 * Builds the parabolic break scan window on the shared list scan window. The constructor binds
 * each criteria box to a Scan3Selections member, Scan checks those selections and runs the scan,
 * and ShowChartScan3 opens the window or brings it forward.
 */
#include "scans/ui/ChtScan3.h"

#include "datafiles/ui/IndClass.h"

namespace vorn {

ChtScan3::ChtScan3(Context& ctx, IMenuHost& host, QWidget* parent)
    : ScanWindowOf(ctx, host,
                   {"ChtScan3", "Chart Scan 3 (Stocks breaking Parabolic Indicator)",
                    "Chart Scan 3", IndClass::kScanThree, ParabolicScanLook(), "Scan3_Other"},
                   FormatScan3Other, ApplyScan3Other, parent) {
    using S = Scan3Selections;
    // The rows below the price range. Each Check or Entry both makes a cell and records the
    // binding that Selections and SetSelections walk, so a box left out here is neither read nor
    // stored.
    LayOutCriteria({
        {Check(Check2, "Check2", "Check only Category", &S::category),
         Entry(Text3, "Text3", &S::categoryNo), Label("Label2", "stocks")},
        ClassRow(),
        {Check(Check3, "Check3", "Look for break UP", &S::up)},
        {Check(Check5, "Check5", "Look for break DOWN", &S::down)},
        {Check(Check6, "Check6", "Do not check Warrants", &S::skipWarrants)},
    });
}

void ChtScan3::Scan() {
    const Scan3Check check = CheckScan3Selections(Selections());
    // These pairs tie the box a refused check names to the widget that takes the focus.
    CheckAndRun(
        check,
        {{Scan3Box::MaxPrice, Text2}, {Scan3Box::CategoryNo, Text3}, {Scan3Box::IndClassId, Text6}},
        [&] { return RunParabolicScan(ctx_, check.criteria); });
}

void ShowChartScan3(Context& ctx, IMenuHost& host) {
    ShowScanWindow(host, "ChtScan3", [&] { return new ChtScan3(ctx, host); });
}

}  // namespace vorn
