#pragma once
// The chart window's working part over fake controls: recording pictures,
// the status bar, toolbar, timer and menu ticks as the core sets them, and a
// small market of securities with short price files.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chartwin/ChartStepping.h"
#include "chartwin/ChartWindowCore.h"
#include "datafiles/NameFile.h"
#include "platform/Dates.h"
#include "platform/Text.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {

// The window's controls as the core sets them.
class FakeControls : public IChartWindowControls {
public:
    test::RecordingPicture pic1{600, 400}, pic2{600, 150}, pic4{113, 77};
    ChartPanes panes;
    bool frameShown = false;
    ChartStatusBar status;
    int pressed = -1;
    bool timerOn = false;
    int interval = 0;
    std::string label;
    bool labelShown = false;
    int scrollDialogs = 0;
    std::function<void()> onScrollDialog;  // the user's answer to the dialog

    IPicture& Picture1() override { return pic1; }
    IPicture& Picture2() override { return pic2; }
    IPicture& Picture4() override { return pic4; }
    void ReadPanes(ChartPanes& p) override {
        p = panes;
        p.ScaleWidth = 640;
        p.ScaleHeight = 454;
        p.StatusBarHeight = 20;
        p.ToolbarHeight = 24;
        p.Picture1.Top = 24;
    }
    void ApplyPanes(const ChartPanes& p) override { panes = p; }
    void ShowDateLimitFrame(bool shown) override { frameShown = shown; }
    void MoveDateLimitFrame(double, double) override {}
    void ShowStatusBar(const ChartStatusBar& bar) override { status = bar; }
    void ShowToolbarPressed(int index) override { pressed = index; }
    void SetStepTimer(bool enabled, int ms) override {
        timerOn = enabled;
        interval = ms;
    }
    void ShowModeLabel(const std::string& text, bool visible) override {
        label = text;
        labelShown = visible;
    }
    void SetCaption(const std::string&) override {}
    void SetMenuChecked(const std::string& item, bool checked) override { ticks[item] = checked; }
    void SetMenuVisible(const std::string&, bool) override {}
    void DefaultPointers() override {}
    void ShowScrollDialog() override {
        ++scrollDialogs;
        if (onScrollDialog) onScrollDialog();
    }
    void CloseScrollDialog() override {}
    IPrinter* Printer() override { return printer; }
    void ShowOscSettingsBox() override { ++oscBoxes; }
    void ShowSecondChart() override {
        ++secondCharts;
        if (onSecondChart) onSecondChart();
    }
    void ShowZoomWindow() override { ++zooms; }

    IPrinter* printer = nullptr;
    std::map<std::string, bool> ticks;  // menu items ticked (true) or not
    int oscBoxes = 0, secondCharts = 0, zooms = 0;
    std::function<void()> onSecondChart;  // the user's answer to the second-chart dialog
};

// `n` weekdays from `first` on, each a price day of close 2 + i / 100.
inline std::string PriceDays(const std::string& first, int n) {
    std::string bytes;
    int made = 0;
    for (std::int32_t d = DaySerialOf(first); made < n; ++d) {
        const std::string ymd = YmdOf(d);
        if (WeekdayOf(ymd) == 1 || WeekdayOf(ymd) == 7) continue;
        const float c = 2.0f + static_cast<float>(made) / 100;
        bytes += test::PriceDay(ymd, c, c + 0.05f, c - 0.05f, c, 1000 + made);
        ++made;
    }
    return bytes;
}

inline DrawMode DrawModeOf(const test::RecordingPicture& pic) {
    const auto calls = pic.Calls("SetDrawMode");
    return calls.empty() ? DrawMode::Copy : calls.back().drawMode;
}

struct Security {
    std::string code;
    int recType = 4;
    std::string indClass = "   ";
    int days = 30;
};

class ChartWindowTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;
    FakeControls controls;
    ChartWindowCore core{ctx, controls};

    void SetUp() override {
        tc.UseDefaultFolders();
        for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = i;
        ctx.chartwin.ChartType = "B";
        ctx.chartwin.PeriodCode = "A";
        ctx.chartwin.Spacing = 3;
    }

    // A name file of these securities, each with a short price file.
    void WriteMarket(const std::vector<Security>& securities) {
        std::string names;
        for (const Security& s : securities) {
            std::string rec = test::NameRecordBytes(s.code, s.recType, s.code + " LTD");
            NameRecord r;
            DecodeNameRecord(rec.data(), r);
            r.IndClass = PadField(s.indClass, 3);
            EncodeNameRecord(r, rec.data());
            names += rec;
            tc.WriteFile(ctx.shell.ChtData + s.code + ".WDT", PriceDays("20240102", s.days));
        }
        tc.WriteFile(NameFilePath(ctx.shell.ChtData), names);
    }

    void UseList(int listNo, const std::vector<std::pair<int, std::string>>& entries) {
        tc.WriteFile(ListFilePath(ctx, static_cast<std::int16_t>(listNo)),
                     test::ChartListBytes(entries));
        ctx.chartwin.ListNo = static_cast<std::int16_t>(listNo);
    }

    void Load() {
        core.Form_Load();
        core.Form_Activate();
    }

    // One step of the toolbar's back or forward button.
    void Step(bool forwards) { ASSERT_TRUE(core.ToolbarButtonClick(forwards ? "fwd" : "rev")); }

    std::string Shown() const { return Trim(ctx.data.NameRec.Code); }
};

}  // namespace vorn
