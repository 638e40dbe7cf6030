// The guarded entry of menu commands and window handlers.
#include "common/Guarded.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// RunGuarded catches any kind of throw and shows one critical message titled with the command
// name, so the caller carries on. VbError shows its number, other exceptions add their what()
// text, and a non-exception throw gets the bare text.
TEST(RunGuarded, EveryFailureBecomesAMessageAndTheCallerGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> fn;
        std::string text;  // empty: no message
    };
    const std::vector<Case> cases = {
        {"no failure", [] {}, ""},
        {"a run-time error", [] { throw VbError(err::FileNotFound); },
         "There is an unexpected error No. 53"},
        {"any other exception", [] { throw std::runtime_error("bad state"); },
         "There is an unexpected error - bad state"},
        {"not even an exception", [] { throw 42; }, "There is an unexpected error"},
    };
    // A new context for each case keeps the messages and the busy flag of one case from leaking
    // into the next.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestContext t;
        // Busy is set first, so that each failing case can show that RunGuarded clears it.
        t.busy.busy = true;
        RunGuarded(t.ctx, "Copy Files", k.fn);
        if (k.text.empty()) {
            EXPECT_TRUE(t.messages.shown.empty());
            continue;
        }
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].text, k.text);
        EXPECT_EQ(t.messages.shown[0].title, "Copy Files");
        EXPECT_EQ(t.messages.shown[0].style, mb::Critical);
        EXPECT_FALSE(t.busy.busy);  // no busy pointer left behind
    }
}

// EndProgram is never turned into a message. With no main window it is thrown on, and once a main
// window is set, that window's end is called exactly once instead.
TEST(RunGuarded, TheProgramEndingItselfEndsItThroughTheMainWindow) {
    test::TestContext t;
    auto end = [] { throw EndProgram(); };
    EXPECT_THROW(RunGuarded(t.ctx, "X", end), EndProgram);  // no main window: passed on
    test::FakeMainWindow main;
    t.ctx.shell.MainWindow = &main;
    RunGuarded(t.ctx, "X", end);
    EXPECT_EQ(main.ends, 1);
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace vorn
