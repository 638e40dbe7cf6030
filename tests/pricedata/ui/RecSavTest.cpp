// The self-closing notice: one notice, closed 500 ms after it was loaded,
// held up through a print run however long it lets events run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

#include "pricedata/ui/RecSav.h"
#include "platform/qt/Timer.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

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
    // Shown once before: the costs of a first showing do not eat its time below.
    notice.Show("Saved", INotice::Mode::Held);
    notice.Close();
    QElapsedTimer clock;
    clock.start();
    notice.Show("Saved", INotice::Mode::SelfClosing);
    const qint64 shownAt = clock.elapsed();  // its 500 ms run from before here
    EXPECT_EQ(notice.Label1->text(), QStringLiteral("Saved"));
    // Without events running it cannot close: show it again within its time.
    QThread::msleep(100);
    if (clock.elapsed() >= 450) GTEST_SKIP() << "shown again " << clock.elapsed() << " ms late";
    ASSERT_TRUE(notice.IsShown());
    notice.Show("Saved", INotice::Mode::SelfClosing);
    EXPECT_EQ(VisibleNotices(), 1);
    // The time left is what was left of the first showing's, not 500 ms anew.
    if (notice.IsShown()) {
        const qint64 now = clock.elapsed();
        EXPECT_LE(notice.Timer1->RemainingMs() + (now - shownAt), 502);
    }
    EXPECT_TRUE(test::RunEventsUntil([&] { return !notice.IsShown(); }));
    EXPECT_GE(clock.elapsed(), 450);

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
    EXPECT_TRUE(test::RunEventsUntil([&] { return !notice.IsShown(); }));
}

}  // namespace
}  // namespace vorn
