// Placing and centring windows by their frame, on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "common/ui/QtWindowPlacement.h"
#include "platform/qt/QtConvert.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

TEST(WindowPlacement, TheFrameGoesWhereAskedAndStaysOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QSize size;
        QPoint wanted;
        QPoint expected;  // the frame's top-left corner; (-1, -1): kept on the screen only
    } cases[] = {
        {"top-left corner", {300, 200}, area.topLeft(), area.topLeft()},
        {"inside", {300, 200}, area.topLeft() + QPoint(40, 30), area.topLeft() + QPoint(40, 30)},
        {"above and left", {300, 200}, area.topLeft() - QPoint(50, 80), area.topLeft()},
        {"past the bottom right", {300, 200}, area.bottomRight(), {-1, -1}},
        {"taller and wider than the screen", area.size() * 2, area.topLeft() - QPoint(9, 9),
         area.topLeft()},
    };
    for (const auto& c : cases) {
        for (bool shownFirst : {false, true}) {
            QWidget w(nullptr, Qt::Window);
            w.resize(c.size);
            if (shownFirst) test::ShowAndSettle(w);
            PlaceFrame(w, c.wanted);
            EXPECT_TRUE(test::FrameOnScreen(w)) << c.what;
            const QRect frame = w.frameGeometry();
            if (c.expected != QPoint(-1, -1)) {
                EXPECT_EQ(frame.topLeft(), c.expected) << c.what;
            }
            if (frame.width() <= area.width() && frame.height() <= area.height()) {
                EXPECT_TRUE(area.contains(frame)) << c.what;
            }
        }
    }
}

// A window manager may frame a window late and leave it where it first
// mapped it, its title bar above the screen: the window is placed again.
// A move that keeps the frame on the screen (the user's) stays.
TEST(WindowPlacement, AFrameLeftOffTheScreenAfterShowingIsPlacedAgain) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint wanted = area.topLeft() + QPoint(10, 10);
    QWidget w(nullptr, Qt::Window);
    w.resize(300, 200);
    PlaceFrame(w, wanted);
    test::ShowAndSettle(w);
    ASSERT_EQ(w.frameGeometry().topLeft(), wanted);

    // The title bar above the screen, as such a window manager leaves it.
    w.windowHandle()->setFramePosition(area.topLeft() - QPoint(1, 20));
    EXPECT_TRUE(test::RunEventsUntil([&] { return w.frameGeometry().topLeft() == wanted; }))
        << w.frameGeometry().left() << "," << w.frameGeometry().top();
    EXPECT_TRUE(area.contains(w.frameGeometry()));

    const QPoint moved = area.topLeft() + QPoint(120, 90);
    w.move(moved);
    EXPECT_TRUE(test::RunEventsUntil([&] { return w.frameGeometry().topLeft() == moved; }))
        << w.frameGeometry().left() << "," << w.frameGeometry().top();
    // It stays there until the placing is over (the placer deletes itself
    // later, which a loop of processEvents does not carry out by itself).
    EXPECT_TRUE(test::RunEventsUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !w.findChild<QObject*>(QStringLiteral("FramePlacer")) ||
               w.frameGeometry().topLeft() != moved;
    }));
    EXPECT_EQ(w.frameGeometry().topLeft(), moved);
}

TEST(WindowPlacement, CentringAWindowTallerThanTheScreenKeepsItsTitleBarOnIt) {
    test::TestContext t;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    t.host.screenWidth = PixelsToTwipsX(area.width());
    t.host.screenHeight = PixelsToTwipsY(area.height());
    QWidget w(nullptr, Qt::Window);
    w.resize(area.width() / 2, area.height() * 3 / 2);
    CentreForm(t.ctx, w);
    EXPECT_TRUE(test::FrameOnScreen(w));
    EXPECT_EQ(w.frameGeometry().top(), area.top());
}

TEST(WindowPlacement, CentreFormCentresTheFrameByItsSizeOnceShown) {
    // The windows' tests run on the smallest screen the program is made for.
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    test::TestContext t;
    t.host.screenWidth = PixelsToTwipsX(1024);
    t.host.screenHeight = PixelsToTwipsY(768);
    // Centred while small, as a window is before its layout sizes it.
    QWidget w(nullptr, Qt::Window);
    w.setObjectName(QStringLiteral("Centred"));
    w.resize(100, 80);
    CentreForm(t.ctx, w);
    w.resize(500, 420);
    EXPECT_TRUE(test::FrameCentred(w));
    EXPECT_TRUE(test::FrameOnScreen(w));
}

}  // namespace
}  // namespace vorn
