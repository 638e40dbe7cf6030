#pragma once
// Test doubles of the platform services.

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "platform/Progress.h"

namespace vorn::test {

// Records every message and input box and answers from queues. An empty
// answer queue gives mb::OK for a message (or the first button's answer) and
// the default text for an input box.
class ScriptedMessages : public IMessages {
public:
    struct Shown {
        std::string text;
        int style = 0;
        std::string title;  // the title actually shown (kAppTitle when none given)
        bool isInput = false;
        std::string defaultText;
    };

    int MsgBox(const std::string& text, int style,
               const std::optional<std::string>& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void Beep() override { ++beeps; }

    void Answer(int answer) { answers.push_back(answer); }
    void Input(std::string text) { inputs.push_back(std::move(text)); }

    std::vector<Shown> shown;
    std::deque<int> answers;
    std::deque<std::string> inputs;
    int beeps = 0;
    // Runs with every message box as it is shown, before it is answered (a
    // test can change the world the answer acts on, such as a full disk).
    std::function<void(const Shown&)> onMessage;

    // Texts of the message boxes (not input boxes), in order.
    std::vector<std::string> Texts() const;
};

class FakeBusy : public IBusy {
public:
    void SetBusy(bool b) override {
        busy = b;
        ++changes;
        if (onChange) onChange(b);
    }
    bool IsBusy() const override { return busy; }
    bool busy = false;
    int changes = 0;
    // Runs on every change (a test can change the world as a procedure
    // starts its work).
    std::function<void(bool)> onChange;
};

// Records the progress box; `onValue` runs on every SetValue so a test can
// press Cancel at a chosen step.
class ScriptedTaskBox : public ITaskBox {
public:
    void Show(const std::string& c) override { shown = true; caption = c; ++shows; }
    void SetLabel(int index, const std::string& text) override;
    void SetRange(int mn, int mx) override { min = mn; max = mx; }
    void SetValue(int v) override;
    void Close() override { shown = false; ++closes; }
    bool IsShown() const override { return shown; }

    bool shown = false;
    std::string caption;
    std::string labels[4];
    int min = 0, max = 0, value = 0, shows = 0, closes = 0;
    std::vector<int> values;
    std::function<void(int)> onValue;
};

// Records the notice: every showing with its text and mode, and the closes.
class FakeNotice : public INotice {
public:
    struct Shown {
        std::string text;
        Mode mode;
    };
    // A modal showing returns closed, as after its 500 ms.
    void Show(const std::string& text, Mode mode) override {
        shows.push_back({text, mode});
        shown = mode != Mode::Modal;
    }
    void Close() override { shown = false; ++closes; }
    bool IsShown() const override { return shown; }

    bool shown = false;
    std::vector<Shown> shows;
    int closes = 0;
};

struct RunCall {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::filesystem::path folder;
};

class FakeProcessRunner : public IProcessRunner {
public:
    RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingFolder) override {
        calls.push_back({program, args, workingFolder});
        if (onRun) onRun(calls.back());
        return result;
    }
    std::vector<RunCall> calls;
    RunResult result{true, 0};
    // Does, with each call, what the program would (writes its answer file).
    std::function<void(const RunCall&)> onRun;
};

class FakeHost : public IHost {
public:
    double ScreenWidthTwips() const override { return screenWidth; }
    double ScreenHeightTwips() const override { return screenHeight; }
    double WorkAreaWidthTwips() const override { return workWidth > 0 ? workWidth : screenWidth; }
    double WorkAreaHeightTwips() const override {
        return workHeight > 0 ? workHeight : screenHeight;
    }
    void DoEvents() override {
        ++doEvents;
        if (onDoEvents) onDoEvents();
    }
    void ShowHelp(const std::string& file, int topic) override { help.emplace_back(file, topic); }

    double screenWidth = 9600, screenHeight = 7200;  // 640 x 480
    double workWidth = 0, workHeight = 0;             // 0: the whole screen
    int doEvents = 0;
    std::function<void()> onDoEvents;
    std::vector<std::pair<std::string, int>> help;
};

}  // namespace vorn::test
