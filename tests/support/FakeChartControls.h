/*
 * Stands in for the chart window's controls: each setter stores what the core asked for in a
 * public field the test reads back, and each getter hands out fixed recording pictures or the
 * stored panes, so a test can drive ChartWindowCore without a real window.
 */
#pragma once
// The chart window's controls as its working part (ChartWindowCore) sets
// them, recorded: pictures that record their drawing, the panes, the frame,
// the status bar, the toolbar, the timer, the mode label and the caption.

#include <functional>
#include <string>

#include "chartwin/ChartWindowCore.h"
#include "support/RecordingPicture.h"

namespace vorn::test {

class FakeControls : public IChartWindowControls {
public:
    // Fixed sizes for the three pictures; the core draws into these and the test inspects what was
    // recorded.
    RecordingPicture pic1{600, 400}, pic2{600, 150}, pic4{113, 77};
    ChartPanes panes;
    bool frameShown = false;
    double frameTop = 0, frameLeft = 0;
    std::string caption;
    ChartStatusBar status;
    // Stays -1 until ShowToolbarPressed is first called.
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
    // Returns the last applied panes with the window's measures forced each time: a 640 by 454
    // scale, a 20-high status bar and a 24-high toolbar, with Picture1's top set to 24 so it
    // starts just under the toolbar.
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
    void MoveDateLimitFrame(double top, double left) override {
        frameTop = top;
        frameLeft = left;
    }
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
    void SetCaption(const std::string& c) override { caption = c; }
    void SetMenuChecked(const std::string&, bool) override {}
    void SetMenuVisible(const std::string&, bool) override {}
    void DefaultPointers() override {}
    void ShowScrollDialog() override {
        ++scrollDialogs;
        if (onScrollDialog) onScrollDialog();
    }
    void CloseScrollDialog() override {}
    // Null unless a test sets printer.
    IPrinter* Printer() override { return printer; }
    IPrinter* printer = nullptr;
};

}  // namespace vorn::test
