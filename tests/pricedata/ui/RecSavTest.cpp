// The self-closing notice: one notice, closed 500 ms after it was loaded,
// held up through a print run however long it lets events run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

#include "pricedata/ui/RecSav.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Lets events run until `done` or `ms` have passed; the time taken.
template <class Done>
qint64 RunEvents(int ms, Done done) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !done()) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return clock.elapsed();
}

int VisibleNotices() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("RecSav") && w->isVisible()) ++n;
    return n;
}

TEST(RecSav, ClosesHalfASecondAfterItWasFirstShown) {
    test::TestContext t;
    RecSav notice(t.ctx);
    QElapsedTimer clock;
    clock.start();
    notice.Show("Saved", INotice::Mode::SelfClosing);
    EXPECT_EQ(notice.Label1->text(), QStringLiteral("Saved"));
    RunEvents(300, [] { return false; });
    const qint64 shownAgainAt = clock.elapsed();
    // A machine too busy to run the events on time cannot tell the two timings apart.
    if (shownAgainAt >= 450) GTEST_SKIP() << "events ran " << shownAgainAt << " ms late";
    ASSERT_TRUE(notice.IsShown());
    notice.Show("Saved", INotice::Mode::SelfClosing);  // again within 500 ms
    EXPECT_EQ(VisibleNotices(), 1);
    RunEvents(2000, [&] { return !notice.IsShown(); });
    const qint64 closedAt = clock.elapsed();
    EXPECT_FALSE(notice.IsShown());
    EXPECT_GE(closedAt, 450);
    EXPECT_LT(closedAt, shownAgainAt + 450);  // not 500 ms after the second showing

    // Shown modally, the caller goes on once it has closed.
    clock.restart();
    notice.Show("Saved", INotice::Mode::Modal);
    EXPECT_FALSE(notice.IsShown());
    EXPECT_GE(clock.elapsed(), 450);
}

TEST(RecSav, PrintingStaysUpUntilTheRunClosesIt) {
    test::TestContext t;
    RecSav notice(t.ctx);
    notice.Show("Saved", INotice::Mode::SelfClosing);
    {
        HeldNotice printing(notice, "PRINTING");
        EXPECT_EQ(notice.Label1->text(), QStringLiteral("PRINTING"));
        RunEvents(800, [] { return false; });
        EXPECT_TRUE(notice.IsShown());
    }
    EXPECT_FALSE(notice.IsShown());
    // The next showing starts afresh: it closes by itself again.
    notice.Show("Saved", INotice::Mode::SelfClosing);
    EXPECT_LT(RunEvents(2000, [&] { return !notice.IsShown(); }), 2000);
}

}  // namespace
}  // namespace vorn
