#pragma once
// The main menu's items of the chart settings area: "&Fonts" and "&Page
// Setup (Text)".

namespace vorn {

struct Context;
class IMenuHost;

void WireChartSettingsMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
