#include "scans/ui/ChtScan3.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "common/Context.h"
#include "common/ui/MenuHost.h"
#include "datafiles/ui/IndClass.h"
#include "platform/Errors.h"
#include "platform/qt/QtConvert.h"
#include "scans/ui/ScanWindowParts.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

const char* const kCriteriaValue = "Scan3_Other";

}  // namespace

ChtScan3::ChtScan3(Context& ctx, IMenuHost& host, QWidget* parent)
    : ScanListWindow(
          ctx, host, "Chart Scan 3", IndClass::kScanThree,
          {QStringLiteral("Code"), QStringLiteral("L/ Price"), QStringLiteral("Up/Down")},
          QStringLiteral("Chart Scan 3.pdf"), parent) {
    setObjectName(QStringLiteral("ChtScan3"));
    setWindowTitle(QStringLiteral("Chart Scan 3 (Stocks breaking Parabolic Indicator)"));

    Check1 = MakeCheckBox(this, "Check1", "By closing price range");
    Text1 = MakeEntryBox(this, "Text1");
    Text2 = MakeEntryBox(this, "Text2");
    Check2 = MakeCheckBox(this, "Check2", "Check only Category");
    Text3 = MakeEntryBox(this, "Text3");
    MakeClassBox();
    Check3 = MakeCheckBox(this, "Check3", "Look for break UP");
    Check5 = MakeCheckBox(this, "Check5", "Look for break DOWN");
    Check6 = MakeCheckBox(this, "Check6", "Do not check Warrants");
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
    criteria->addWidget(MakePlainLabel(this, "Label2", "stocks"), 3, 2);
    criteria->addWidget(Check4, 4, 0);
    criteria->addWidget(Text6, 4, 1);
    criteria->addWidget(MakePlainLabel(this, "Label13", "stocks"), 4, 2);
    criteria->addWidget(Check3, 5, 0);
    criteria->addWidget(Check5, 6, 0);
    criteria->addWidget(Check6, 7, 0);
    LayOutScanWindow(*this, criteria, 8, "Label8", "----  Chart List Z ----");
    Wire();
}

void ChtScan3::Form_Load() {
    QWidget* outer = this;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) outer = sub;
    outer->move(0, 0);
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    ctx_.shell.CancelRequested = false;
    Scan3Selections s;
    try {
        ApplyScan3Other(GetSetting(ctx_, kCriteriaValue, ""), s);
    } catch (const VbError&) {
        // an unreadable value leaves the starting state
    }
    SetSelections(s);
}

Scan3Selections ChtScan3::Selections() const {
    auto text = [](const QLineEdit* t) { return FromQString(t->text()); };
    Scan3Selections s;
    s.priceRange = Check1->isChecked();
    s.minPrice = text(Text1);
    s.maxPrice = text(Text2);
    s.category = Check2->isChecked();
    s.categoryNo = text(Text3);
    s.indClass = Check4->isChecked();
    s.indClassId = text(Text6);
    s.up = Check3->isChecked();
    s.down = Check5->isChecked();
    s.skipWarrants = Check6->isChecked();
    return s;
}

void ChtScan3::SetSelections(const Scan3Selections& s) {
    Check1->setChecked(s.priceRange);
    Text1->setText(ToQString(s.minPrice));
    Text2->setText(ToQString(s.maxPrice));
    Check2->setChecked(s.category);
    Text3->setText(ToQString(s.categoryNo));
    Check4->setChecked(s.indClass);
    Text6->setText(ToQString(s.indClassId));
    Check3->setChecked(s.up);
    Check5->setChecked(s.down);
    Check6->setChecked(s.skipWarrants);
    Text6->setEnabled(s.indClass);
}

void ChtScan3::Scan() {
    const Scan3Check check = CheckScan3Selections(Selections());
    if (!check.message.empty()) {
        ctx_.messages().MsgBox(check.message, mb::OKOnly, check.caption);
        switch (check.focus) {
            case Scan3Box::MaxPrice:
                Text2->setFocus();
                break;
            case Scan3Box::CategoryNo:
                Text3->setFocus();
                break;
            case Scan3Box::IndClassId:
                Text6->setFocus();
                break;
            case Scan3Box::None:
                break;
        }
        return;
    }
    ParabolicOutcome outcome;
    WhileRunning([&] { outcome = RunParabolicScan(ctx_, check.criteria); });
    SetLines(outcome.lines);  // the hits show behind the closing message
    ctx_.messages().MsgBox(ParabolicEndMessage(outcome), mb::OKOnly, std::string(kScan3Caption));
}

void ChtScan3::Print(IPrintSetupHost& host, const PrinterForCopy& printers) {
    PrintParabolicScan(ctx_, host, Lines(), printers);
}

void ChtScan3::StoreCriteria() {
    try {
        SaveSetting(ctx_, kCriteriaValue, FormatScan3Other(Selections()));
    } catch (const VbError&) {
        // a store that cannot be written keeps the old value
    }
}

void ShowChartScan3(Context& ctx, IMenuHost& host) {
    ChtScan3* made = nullptr;
    host.ShowForm(
        "ChtScan3",
        [&]() -> QWidget* {
            made = new ChtScan3(ctx, host);
            return made;
        },
        IMenuHost::Place::Child);
    if (made) made->Form_Load();
}

}  // namespace vorn
