/*
 * Builds the Chart Scan 2 window on the shared scan window base, binding its boxes to
 * Scan2Selections, and starts the volume scan from it. Scan checks the boxes first and hands
 * RunVolumeScan to CheckAndRun as the run.
 */
#include "scans/ui/ChtScan2.h"

#include "datafiles/ui/IndClass.h"

namespace vorn {

ChtScan2::ChtScan2(Context& ctx, IMenuHost& host, QWidget* parent)
    : ScanWindowOf(ctx, host,
                   {"ChtScan2", "Chart Scan 2 (Increases in Volume)", "Chart Scan 2",
                    IndClass::kScanTwoThree, VolumeScanLook(), "Scan2_Other"},
                   FormatScan2Other, ApplyScan2Other, parent) {
    using S = Scan2Selections;
    // Each row binds its check box or entry to a Scan2Selections member, which FormatScan2Other
    // and ApplyScan2Other save and restore.
    LayOutCriteria({
        {Check(Check2, "Check2", "By increases in volume", &S::volume),
         Entry(Text3, "Text3", &S::volumePct), Label("Label2", "% +")},
        {Label("Label6", "over average volume last", Qt::AlignRight),
         Entry(Text5, "Text5", &S::avgDays), Label("Label7", "days")},
        {Check(Check3, "Check3", "By +/- in price %", &S::change),
         Entry(Text4, "Text4", &S::changePct), Label("Label3", "% +/-")},
        ClassRow(),
        {Check(Check5, "Check5", "Do not check warrants", &S::skipWarrants)},
    });
}

void ChtScan2::Scan() {
    const Scan2Check check = CheckScan2Selections(Selections());
    // The map names the box each refusal sends the focus to; Scan2Box::None has no box.
    const bool ran = CheckAndRun(check,
                                 {{Scan2Box::MaxPrice, Text2},
                                  {Scan2Box::VolumePct, Text3},
                                  {Scan2Box::ChangePct, Text4},
                                  {Scan2Box::IndClassId, Text6}},
                                 [&] { return RunVolumeScan(ctx_, check.criteria); });
    if (ran) setFocus();  // the window takes the focus back from the message
}

void ShowChartScan2(Context& ctx, IMenuHost& host) {
    // The window is looked up by the name "ChtScan2"; the factory builds a new one for
    // ShowScanWindow.
    ShowScanWindow(host, "ChtScan2", [&] { return new ChtScan2(ctx, host); });
}

}  // namespace vorn
