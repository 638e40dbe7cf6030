// Entry point of the windows' tests: one QApplication for all of them, on an
// offscreen screen of 1024 by 768 pixels with window frames, where every
// program window shown must have its frame on the screen's free area.
// VORN_TEST_SCREEN ("1920x1080") gives the screen another size: the tests of
// suites named "...OnEachScreen" run again on a large screen so.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/qt/WindowChecks.h"

int main(int argc, char** argv) {
    QTemporaryDir dir;
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        // The smallest screen the program is made for.
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile f(config);
        int width = 1024, height = 768;
        const QByteArray size = qgetenv("VORN_TEST_SCREEN");
        if (const int x = size.indexOf('x'); x > 0) {
            width = size.left(x).toInt();
            height = size.mid(x + 1).toInt();
        }
        if (f.open(QIODevice::WriteOnly)) {
            f.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "Screen%1",
                "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96,
                "logicalBaseDpi": 96, "dpr": 1}]})")
                        .arg(width)
                        .arg(height)
                        .toUtf8());
            f.close();
            platform = "offscreen:configfile=" + config.toUtf8();
        } else {
            platform = "offscreen";
        }
    }
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    vorn::test::WatchWindowFrames(app);
    return RUN_ALL_TESTS();
}
