#include "scans/ui/ChtScan2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "datafiles/ui/IndClass.h"
#include "platform/Errors.h"
#include "platform/qt/QtConvert.h"
#include "scans/ui/ScanWindowParts.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

const char* const kCriteriaValue = "Scan2_Other";

}  // namespace

ChtScan2::ChtScan2(Context& ctx, IMenuHost& host, QWidget* parent)
    : ScanListWindow(ctx, host, "Chart Scan 2", IndClass::kScanTwoThree,
                     {QStringLiteral("Code"), QStringLiteral("L/ Price"), QStringLiteral("Vol +"),
                      QStringLiteral("% +/-")},
                     QStringLiteral("Chart Scan 2.pdf"), parent) {
    setObjectName(QStringLiteral("ChtScan2"));
    setWindowTitle(QStringLiteral("Chart Scan 2 (Increases in Volume)"));

    Check1 = MakeCheckBox(this, "Check1", "By closing price range");
    Text1 = MakeEntryBox(this, "Text1");
    Text2 = MakeEntryBox(this, "Text2");
    Check2 = MakeCheckBox(this, "Check2", "By increases in volume");
    Text3 = MakeEntryBox(this, "Text3");
    Text5 = MakeEntryBox(this, "Text5");
    Check3 = MakeCheckBox(this, "Check3", "By +/- in price %");
    Text4 = MakeEntryBox(this, "Text4");
    MakeClassBox();
    Check5 = MakeCheckBox(this, "Check5", "Do not check warrants");
    MakeButtons();
    MakeList();

    auto* criteria = new QGridLayout;
    criteria->setVerticalSpacing(2);
    criteria->addWidget(MakePlainLabel(this, "Label1", "Stock selection criteria:"), 0, 0, 1, 3);
    criteria->addWidget(MakePlainLabel(this, "Label4", "Min"), 1, 1);
    criteria->addWidget(MakePlainLabel(this, "Label5", "Max"), 1, 2);
    criteria->addWidget(Check1, 2, 0);
    criteria->addWidget(Text1, 2, 1);
    criteria->addWidget(Text2, 2, 2);
    criteria->addWidget(Check2, 3, 0);
    criteria->addWidget(Text3, 3, 1);
    criteria->addWidget(MakePlainLabel(this, "Label2", "% +"), 3, 2);
    criteria->addWidget(MakePlainLabel(this, "Label6", "over average volume last"), 4, 0,
                        Qt::AlignRight);
    criteria->addWidget(Text5, 4, 1);
    criteria->addWidget(MakePlainLabel(this, "Label7", "days"), 4, 2);
    criteria->addWidget(Check3, 5, 0);
    criteria->addWidget(Text4, 5, 1);
    criteria->addWidget(MakePlainLabel(this, "Label3", "% +/-"), 5, 2);
    criteria->addWidget(Check4, 6, 0);
    criteria->addWidget(Text6, 6, 1);
    criteria->addWidget(MakePlainLabel(this, "Label13", "stocks"), 6, 2);
    criteria->addWidget(Check5, 7, 0);
    LayOutScanWindow(*this, criteria, 8, "Label8", "---- Chart List Z ----");
    Wire();
}

void ChtScan2::Form_Load() {
    QWidget* outer = this;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) outer = sub;
    outer->move(0, 0);
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    ctx_.shell.CancelRequested = false;
    Scan2Selections s;
    try {
        ApplyScan2Other(GetSetting(ctx_, kCriteriaValue, ""), s);
    } catch (const VbError&) {
        // an unreadable value leaves the starting state
    }
    SetSelections(s);
}

Scan2Selections ChtScan2::Selections() const {
    auto text = [](const QLineEdit* t) { return FromQString(t->text()); };
    Scan2Selections s;
    s.priceRange = Check1->isChecked();
    s.minPrice = text(Text1);
    s.maxPrice = text(Text2);
    s.volume = Check2->isChecked();
    s.volumePct = text(Text3);
    s.avgDays = text(Text5);
    s.change = Check3->isChecked();
    s.changePct = text(Text4);
    s.indClass = Check4->isChecked();
    s.indClassId = text(Text6);
    s.skipWarrants = Check5->isChecked();
    return s;
}

void ChtScan2::SetSelections(const Scan2Selections& s) {
    Check1->setChecked(s.priceRange);
    Text1->setText(ToQString(s.minPrice));
    Text2->setText(ToQString(s.maxPrice));
    Check2->setChecked(s.volume);
    Text3->setText(ToQString(s.volumePct));
    Text5->setText(ToQString(s.avgDays));
    Check3->setChecked(s.change);
    Text4->setText(ToQString(s.changePct));
    Check4->setChecked(s.indClass);
    Text6->setText(ToQString(s.indClassId));
    Check5->setChecked(s.skipWarrants);
    Text6->setEnabled(s.indClass);
}

void ChtScan2::Scan() {
    const Scan2Check check = CheckScan2Selections(Selections());
    if (!check.message.empty()) {
        ctx_.messages().MsgBox(check.message, mb::OKOnly, check.caption);
        switch (check.focus) {
            case Scan2Box::MaxPrice:
                Text2->setFocus();
                break;
            case Scan2Box::VolumePct:
                Text3->setFocus();
                break;
            case Scan2Box::ChangePct:
                Text4->setFocus();
                break;
            case Scan2Box::IndClassId:
                Text6->setFocus();
                break;
            case Scan2Box::None:
                break;
        }
        return;
    }
    VolumeOutcome outcome;
    WhileRunning([&] { outcome = RunVolumeScan(ctx_, check.criteria); });
    SetLines(outcome.lines);  // the hits show behind the closing message
    ctx_.messages().MsgBox(VolumeScanEndMessage(outcome), mb::OKOnly, std::string(kScan2Caption));
    setFocus();
}

void ChtScan2::Print(IPrintSetupHost& host, const PrinterForCopy& printers) {
    PrintVolumeScan(ctx_, host, Lines(), printers);
}

void ChtScan2::StoreCriteria() {
    try {
        SaveSetting(ctx_, kCriteriaValue, FormatScan2Other(Selections()));
    } catch (const VbError&) {
        // a store that cannot be written keeps the old value
    }
}

void ShowChartScan2(Context& ctx, IMenuHost& host) {
    ChtScan2* made = nullptr;
    host.ShowForm(
        "ChtScan2",
        [&]() -> QWidget* {
            made = new ChtScan2(ctx, host);
            return made;
        },
        IMenuHost::Place::Child);
    if (made) made->Form_Load();
}

}  // namespace vorn
