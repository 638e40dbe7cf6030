// The multi-oscillator window over the chart window of a small demo market,
// offscreen: the toolbar shows a set in five panels, the set switch draws
// the other, the moving line leaves the panels as they were, Print puts the
// chart and the panels on one PDF page, and the set-up dialog keeps the sets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "chartwin/ui/ChartWindowMenu.h"
#include "chartwin/ui/ChtSel.h"
#include "chartwin/ui/Chts.h"
#include "common/ui/MenuHost.h"
#include "common/ui/PrintVorn.h"
#include "oscillators/MultiOscSets.h"
#include "oscillators/ui/Anal.h"
#include "oscillators/ui/MultiOsc.h"
#include "oscillators/ui/MultiOscMenu.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPrinter.h"
#include "settings/Settings.h"
#include "support/DemoChartFolder.h"
#include "support/TestContext.h"
#include "support/qt/ImageChecks.h"

namespace vorn {
namespace {

using test::Drawn;

// A host that keeps every window it shows, by name, and hands each modal
// dialog to the test, shown.
struct Host : IMenuHost {
    std::map<std::string, std::function<void()>> handlers;
    std::map<std::string, QPointer<QWidget>> windows;
    std::function<void(QDialog&)> onModal;
    std::vector<std::string> modals;

    ~Host() override {
        for (auto& [name, w] : windows) delete w.data();
    }
    void SetHandler(MenuId item, std::function<void()> handler) override {
        handlers[std::string(MenuName(item))] = std::move(handler);
    }
    QWidget* ShowForm(const std::string& name, const std::function<QWidget*()>& make,
                      Place) override {
        if (QWidget* w = windows[name]) return w;
        QWidget* w = make();
        w->setAttribute(Qt::WA_DeleteOnClose);
        windows[name] = w;
        w->show();
        return w;
    }
    int ShowModal(const std::string& name, QDialog& dialog) override {
        modals.push_back(name);
        dialog.show();
        QApplication::processEvents();
        if (onModal) onModal(dialog);
        if (dialog.isVisible()) dialog.reject();
        return dialog.result();
    }
    QWidget* Frame() override { return nullptr; }
};

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Click(QWidget* w, QPoint at) {
    Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

struct AnalFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    Host host;
    Chts* chts = nullptr;

    AnalFixture() {
        test::MakeDemoChartFolder(ctx, 8, 400);
        ChartWindowLinks links;
        links.showMultiOscillators = [this](IMultiOscChart& chart) {
            ShowMultiOscillators(ctx, host, chart);
        };
        links.showMultiOscSetup = [this] { ShowMultiOscSetup(ctx, host); };
        WireChartWindowMenu(ctx, host, links);
        host.onModal = [](QDialog& d) { static_cast<ChtSel&>(d).OK->click(); };  // SHOW CHART
        host.handlers.at("mnuChartDisplay")();
        host.onModal = nullptr;
        host.modals.clear();
        chts = qobject_cast<Chts*>(host.windows["Chts"].data());
        QApplication::processEvents();
        // The periods these panels are drawn with (Chart Display has read the stored ones).
        auto& cs = ctx.chartsettings;
        cs.RsiP = 14;
        cs.Md1 = 12;
        cs.Md2 = 26;
        cs.Md3 = 9;
        cs.RocP = 10;
        cs.RocA = 5;
        cs.MMA = 10;
        cs.WmsA = 14;
        cs.StochK = 14;
        cs.StochD = 3;
        cs.ERA = 13;
    }

    Anal* Window() { return qobject_cast<Anal*>(host.windows["Anal"].data()); }
    void Store(int set, const std::string& names) { SaveSetting(ctx, MultiOscKey(set), names); }
};

TEST_F(AnalFixture, FivePanelsTheOtherSetAndTheMovingLine) {
    ASSERT_NE(chts, nullptr);
    Store(1, "RSI,MACD,ROC,Momentum,Williams %R");
    Store(2, "Stochastic (Slow),Elder Ray,OBV");
    chts->Button("mo1")->trigger();
    Anal* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(t.messages.shown.empty()) << t.messages.shown[0].text;
    EXPECT_EQ(ctx.shell.ActiveFormName, "Anal");
    for (PictureBox* box : w->Picture2) {
        EXPECT_TRUE(box->isVisible());
        EXPECT_GT(Drawn(box->Picture().Image()), 0.005) << box->objectName().toStdString();
        EXPECT_EQ(box->width(), w->Picture2[0]->width());
    }
    EXPECT_NEAR(w->Picture2[4]->geometry().bottom(), w->Picture2[0]->parentWidget()->height(), 2);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("Multi-Oscillator 1")));
    const QByteArray dir = qgetenv("VORN_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("multi-oscillator.png"));

    // The other set: three panels.
    w->amSAn2->trigger();
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("Multi-Oscillator 2")));
    EXPECT_EQ(w->amSAn2->text(), QStringLiteral("Show &Multi-Oscillator 1"));
    EXPECT_TRUE(w->Picture2[2]->isVisible());
    EXPECT_FALSE(w->Picture2[3]->isVisible());
    EXPECT_TRUE(t.messages.shown.empty());

    // The moving line across the panels, then taken away to the last pixel.
    std::vector<QImage> before;
    for (PictureBox* box : w->Picture2) before.push_back(box->Picture().Image().copy());
    w->amGrid->trigger();
    PictureBox* middle = w->Picture2[1];
    for (int x : {300, 320, 20, 400}) Mouse(middle, QEvent::MouseMove, QPoint(x, 30));
    EXPECT_NE(w->Picture2[0]->Picture().Image(), before[0]);
    EXPECT_EQ(w->Picture2[3]->Picture().Image(), before[3]);  // hidden
    Click(middle, QPoint(400, 30));
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(w->Picture2[i]->Picture().Image(), before[i]) << i;

    // Close: back to the chart, drawn again.
    w->amRet->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(ctx.chartwin.MultiOscOn);
    EXPECT_EQ(ctx.shell.ActiveFormName, "Chts");

    // Not on a point-and-figure chart: only the set changes.
    ctx.chartwin.ChartType = ChartKind::PointFigure;
    chts->Button("mo2")->trigger();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(ctx.chartwin.MultiOscSet, 2);
}

int Pages(const QString& pdf) {
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page[^s])"));
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(page));
}

std::optional<QImage> Render(const QString& pdf, int dpi) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return std::nullopt;
    const QString out = pdf + QStringLiteral("-page");
    if (QProcess::execute(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, out}) != 0)
        return std::nullopt;
    QImage image(out + QStringLiteral(".png"));
    if (image.isNull()) return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

// The rows of the page with ink on them.
std::pair<int, int> InkRows(const QImage& page) {
    int first = -1, last = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (QColor(page.pixel(x, y)) != Qt::white) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST_F(AnalFixture, PrintsTheChartWithThePanelsUnderItOnOnePage) {
    ASSERT_NE(chts, nullptr);
    Store(1, "RSI,MACD,ROC");
    ctx.shell.ColourPrinter = 0;  // every line black
    ctx.chartsettings.Efact = 0.2f;  // 3 twips a unit: a fifth of the screen's 15
    ctx.chartsettings.SW = ctx.chartsettings.SH = 0;  // centred at that size
    chts->Button("mo1")->trigger();
    Anal* w = Window();
    ASSERT_NE(w, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("anal.pdf"));
    w->makePrinters = [&](int) -> std::unique_ptr<IPrinter> {
        auto printer = QtPrinter::ToPdf(pdf);
        printer->Device().setPageSize(QPageSize(QPageSize::A4));
        return printer;
    };
    w->runModal = [](QDialog& d) { static_cast<PrintVorn&>(d).Command1->click(); };
    const double chartHeight = chts->Picture1->Picture().ScaleHeight();
    w->ampnt->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(t.messages.shown.empty()) << t.messages.shown[0].text;
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(ctx.chartwin.MultiOscOn);
    EXPECT_EQ(Pages(pdf), 1);

    const auto page = Render(pdf, 72);
    if (!page) GTEST_SKIP() << "pdftoppm is not installed (Debian: poppler-utils)";
    // 3 twips a unit, 20 twips a pixel at 72 dpi: the chart alone would be
    // 0.15 of its height; its panels come below it.
    const auto [first, last] = InkRows(*page);
    ASSERT_GE(first, 0);
    EXPECT_GT(last - first, chartHeight * 0.15 * 1.5);
    EXPECT_LT(last, page->height() - 10);
}

TEST_F(AnalFixture, SetUpDialogKeepsTheSets) {
    ASSERT_NE(chts, nullptr);
    const std::string unset = "(none)";
    // Nothing stored: ten "None", and closing saves nothing.
    host.onModal = [&](QDialog& d) {
        auto& m = static_cast<MultiOsc&>(d);
        for (int i = 0; i < MultiOscSetup::kBoxes; ++i) {
            EXPECT_EQ(m.Text1[size_t(i)]->text(), QStringLiteral("None"));
            EXPECT_EQ(m.Text2[size_t(i)]->text(), QStringLiteral("None"));
        }
        EXPECT_EQ(m.List1->count(), 17);
    };
    chts->Item("cmuMOS")->trigger();
    EXPECT_EQ(host.modals, std::vector<std::string>{"MultiOsc"});
    EXPECT_EQ(GetSetting(ctx, "Multi-Osc 1", unset), unset);

    // A double click before any box was clicked changes nothing; a click
    // chooses a box, a double click fills it; a box emptied by typing is
    // saved empty.
    host.onModal = [&](QDialog& d) {
        auto& m = static_cast<MultiOsc&>(d);
        QListWidgetItem* rsi = m.List1->findItems(QStringLiteral("RSI"), Qt::MatchExactly).at(0);
        m.List1->setCurrentItem(rsi);
        emit m.List1->itemDoubleClicked(rsi);
        EXPECT_EQ(m.Text1[2]->text(), QStringLiteral("None"));
        Click(m.Text1[2], QPoint(5, 5));
        EXPECT_EQ(m.Text1[2]->selectedText(), QStringLiteral("None"));
        emit m.List1->itemDoubleClicked(rsi);
        EXPECT_EQ(m.Text1[2]->text(), QStringLiteral("RSI"));
        m.Text2[0]->selectAll();
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(m.Text2[0], &del);
    };
    chts->Item("cmuMOS")->trigger();
    EXPECT_EQ(GetSetting(ctx, "Multi-Osc 1", unset), "None,None,RSI,None,None");
    EXPECT_EQ(GetSetting(ctx, "Multi-Osc 2", unset), ",None,None,None,None");

    // A set without oscillators: the message, and the dialog instead of the window.
    host.onModal = nullptr;
    chts->Button("mo2")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"No oscillators have been set"});
    EXPECT_EQ(host.modals.back(), "MultiOsc");
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
}  // namespace vorn
