/*
 * Backs the scripted doubles: message and input boxes are recorded in `shown` in call order and
 * answered from their queues, and the progress box keeps its labels and every value.
 */
#include "support/Doubles.h"

namespace vorn::test {

int ScriptedMessages::MsgBox(const std::string& text, int style,
                             const std::optional<std::string>& title) {
    // A missing title is recorded as kAppTitle.
    shown.push_back({text, style, title ? *title : std::string(kAppTitle), false, {}});
    if (onMessage) onMessage(shown.back());
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    // With no queued answer, the low three bits of style pick the buttons: the two Yes/No sets
    // answer Yes, any other set OK.
    switch (style & 7) {
        case mb::YesNo:
        case mb::YesNoCancel: return mb::Yes;
        default: return mb::OK;
    }
}

std::string ScriptedMessages::InputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
    shown.push_back({prompt, 0, title, true, defaultText});
    if (!inputs.empty()) {
        std::string s = inputs.front();
        inputs.pop_front();
        return s;
    }
    return defaultText;
}

std::vector<std::string> ScriptedMessages::Texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
        if (!s.isInput) out.push_back(s.text);
    return out;
}

void ScriptedTaskBox::SetLabel(int index, const std::string& text) {
    // Indexes outside 1 to 3 are dropped, so labels[0] stays empty.
    if (index >= 1 && index <= 3) labels[index] = text;
}

void ScriptedTaskBox::SetValue(int v) {
    value = v;
    values.push_back(v);
    if (onValue) onValue(v);
}

}  // namespace vorn::test
