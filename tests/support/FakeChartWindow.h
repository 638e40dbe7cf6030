#pragma once
// The chart window as the other windows reach it, recording what they ask of
// it in order: "redraw", "next", "layout", "price", "panel <code>",
// "check <item> <0|1>".

#include <string>
#include <vector>

#include "common/ChartWindow.h"
#include "common/Context.h"

namespace vorn::test {

class FakeChartWindow : public IChartWindow {
public:
    // Sets ctx.chartwin.Window to itself while it lives.
    explicit FakeChartWindow(Context& ctx) : ctx_(ctx) { ctx.chartwin.Window = this; }
    ~FakeChartWindow() override { ctx_.chartwin.Window = nullptr; }
    FakeChartWindow(const FakeChartWindow&) = delete;
    FakeChartWindow& operator=(const FakeChartWindow&) = delete;

    void Fit() override {}
    void Redraw() override { calls.push_back("redraw"); }
    void ShowNext() override { calls.push_back("next"); }
    void SetStatusText(int, const std::string&) override {}
    bool OscPanelShown() override { return panelShown; }
    void LayOutWithPanel() override {
        calls.push_back("layout");
        panelShown = true;
    }
    void DrawPriceChart() override { calls.push_back("price"); }
    void DrawPanel() override { calls.push_back("panel " + ctx_.chartwin.OscCode); }
    void SetMenuChecked(const std::string& item, bool checked) override {
        calls.push_back("check " + item + (checked ? " 1" : " 0"));
    }

    bool panelShown = true;
    std::vector<std::string> calls;

private:
    Context& ctx_;
};

}  // namespace vorn::test
