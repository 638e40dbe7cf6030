#pragma once
// A small demo program folder for tests that open the chart window: the
// sample market on the test's root, the start-up run over it, and a child
// area of 1000 by 600 pixels.

#include "common/Context.h"
#include "sample/DemoFolder.h"
#include "settings/InitGlobals.h"

namespace vorn::test {

inline sample::SampleMarket MakeDemoChartFolder(Context& ctx, int securities, int days) {
    ctx.shell.WinDir.clear();
    sample::SampleOptions options = sample::DemoMarketOptions("20240628");
    options.securities = securities;
    options.days = days;
    sample::SampleMarket market = sample::MakeDemoFolder(ctx, options);
    InitGlobals(ctx);
    ctx.shell.ChildAreaWidth = 15000;
    ctx.shell.ChildAreaHeight = 9000;
    return market;
}

}  // namespace vorn::test
