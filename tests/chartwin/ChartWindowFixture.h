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
#include "support/FakeChartControls.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {

// The window's controls as the core sets them, with the menu ticks and the
// dialogs the menu commands open.
class FakeControls : public test::FakeControls {
public:
    void SetMenuChecked(const std::string& item, bool checked) override { ticks[item] = checked; }
    void ShowOscSettingsBox() override { ++oscBoxes; }
    void ShowSecondChart() override {
        ++secondCharts;
        if (onSecondChart) onSecondChart();
    }

    // The security details window: showing while `detailsShowing`; its
    // closing runs `onDetailsClosed`.
    bool DetailsWindowShowing() const override { return detailsShowing; }
    void CloseDetailsWindow() override {
        detailsShowing = false;
        if (onDetailsClosed) onDetailsClosed();
    }

    std::map<std::string, bool> ticks;  // menu items ticked (true) or not
    bool detailsShowing = false;
    std::function<void()> onDetailsClosed;
    int oscBoxes = 0, secondCharts = 0;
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
        ctx.chartwin.ChartType = ChartKind::Bar;
        ctx.chartwin.ChartPeriod = Period::Daily;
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
        core.Open();
        core.OnActivated();
    }

    // One step of the toolbar's back or forward button.
    void Step(bool forwards) { ASSERT_TRUE(core.ToolbarButtonClick(forwards ? "fwd" : "rev")); }

    std::string Shown() const { return Trim(ctx.data.NameRec.Code); }
};

}  // namespace vorn
