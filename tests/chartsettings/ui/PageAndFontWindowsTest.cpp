// The page set-up, print margins, fonts and colours windows, and the main
// menu's "&Fonts" and "&Page Setup (Text)".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <deque>
#include <functional>

#include "chartsettings/ui/CHTPage.h"
#include "chartsettings/ui/ChartSettingsMenu.h"
#include "chartsettings/ui/ChtFonts.h"
#include "chartsettings/ui/ColNew.h"
#include "chartsettings/ui/Page.h"
#include "chartsettings/ui/PageAndFontWindows.h"
#include "chartwin/ui/ChartPictureSizes.h"
#include "chartwin/ui/ChartWindowMenu.h"
#include "chartwin/ui/Chts.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"
#include "settings/ChartFont.h"
#include "settings/Colours.h"
#include "settings/Settings.h"
#include "support/DemoChartFolder.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Sends a mouse event to a widget at a pixel of it.
void Mouse(QWidget* w, QEvent::Type type, QPoint at) {
    // A release leaves no button held, while a press or move reports the left button as down; the
    // changed button stays left in every case, so handlers see an ordinary left-button press, drag
    // and release.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the widget's state can be checked right after
    // the call returns.
    QApplication::sendEvent(w, &e);
}

// Each test gets a fresh context with the default folders and a printer with the same
// twips-per-pixel scale on both axes.
struct Windows : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::RecordingPicture printer;  // printable 11520 x 15840 twips

    Windows() {
        t.UseDefaultFolders();
        printer.twipsPerPixelX = printer.twipsPerPixelY = 2.4;
        ctx.chartsettings.Efact = 1.5f;
    }
    // Pending events, such as a single-shot timer a test left queued, run here so they cannot fire
    // during the next test.
    ~Windows() override { QApplication::processEvents(); }
};

TEST_F(Windows, PageDragsTheChartAndKeepsItOnThePage) {
    Page page(ctx, printer, {200, 150}, nullptr);  // 1500 by 1125 twips in the preview
    page.show();
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Printer Page (Portrait)"));
    // The preview is the printable page at a third of its size: 11520 x 15840 twips gives 3840 x
    // 5280 twips, converted to screen pixels.
    EXPECT_EQ(page.Picture->width(), TwipsToPixelsX(3840));
    EXPECT_EQ(page.Picture->height(), TwipsToPixelsY(5280));
    EXPECT_EQ(page.MenuBar->actions().size(), 5);
    EXPECT_EQ(page.cmDeflt->text(), QStringLiteral("&RESET"));

    // Pressing at (5,5) and releasing at (55,45) drags by 50 pixels right and 40 down; the offsets
    // move the other way, scaled by preview twips per pixel, with 1 twip of tolerance for
    // rounding.
    Mouse(page.Picture, QEvent::MouseButtonPress, {5, 5});
    EXPECT_TRUE(page.setup.dragging);
    Mouse(page.Picture, QEvent::MouseMove, {55, 45});
    Mouse(page.Picture, QEvent::MouseButtonRelease, {55, 45});
    EXPECT_FALSE(page.setup.dragging);
    const double unitsPerPixel = 3840.0 / page.Picture->width();
    EXPECT_NEAR(page.setup.offsetX, -50 * unitsPerPixel, 1);
    EXPECT_NEAR(page.setup.offsetY, -40 * unitsPerPixel, 1);

    // Twenty enlargements push an edge of the chart off the page, so closing is refused with a
    // message and the window stays up.
    for (int i = 0; i < 20; ++i) page.cmInc->trigger();
    EXPECT_FALSE(page.close());
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"All edges of chart MUST be on page"});
    // Reset brings the chart back within the page, so the next close goes through and stores the
    // chart settings.
    page.cmDeflt->trigger();
    EXPECT_TRUE(page.close());
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(ctx.shell.HelpContext, "410");
    EXPECT_NE(ReadIni(ctx, "Charts", "Cw"), "unknown");
}

TEST_F(Windows, PrintMarginsStoreAChangeHoweverTheWindowCloses) {
    {
        // The inner scope destroys this window before the printerless one below is built.
        CHTPage page(ctx, &printer, nullptr);
        page.show();
        EXPECT_EQ(page.windowTitle(), QStringLiteral("Printer Page (Portrait)"));
        EXPECT_EQ(page.MenuBar->actions().size(), 4);
        // The margins set through the menu are stored even though the window is closed from its
        // menu rather than by a button.
        page.pmDMarg->trigger();
        page.pmClose->trigger();
        EXPECT_FALSE(page.isVisible());
        EXPECT_EQ(ReadIni(ctx, "CHTPage", "PPRht"), ".94");
        EXPECT_EQ(ctx.shell.HelpContext, "99");
    }
    // Without a printer the window says so and closes once it is up.
    CHTPage page(ctx, nullptr, nullptr);
    page.show();
    // The printerless window shows first and only closes once the event loop runs, so the events
    // are processed before it is checked.
    QApplication::processEvents();
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(t.messages.Texts().back(),
              "There is no default printer and therefore cannot show Page setup");
}

// A page too large for the screen at a third of its size (A2 and larger):
// the window still fits the screen, the page in its proportions, and a
// margin set on it is the same share of the page.
struct PagesOnEachScreen : Windows {};

TEST_F(PagesOnEachScreen, APageTooLargeForTheScreenIsShownSmaller) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Scale 1 makes the paper three times the usable screen area, so a third of it only just fills
    // the screen; scale 3 makes it nine times. Dividing the width by 1.4 gives a shape that
    // differs from the screen's, so the width and height limits differ.
    for (double scale : {1.0, 3.0}) {
        printer.paperWidthTwips = 3 * PixelsToTwipsX(area.width()) * scale / 1.4;
        printer.paperHeightTwips = 3 * PixelsToTwipsY(area.height()) * scale;
        printer.pageWidthTwips = printer.paperWidthTwips - 400;
        printer.pageHeightTwips = printer.paperHeightTwips - 400;
        CHTPage page(ctx, &printer, nullptr);
        test::ShowAndSettle(page);
        // frameGeometry includes the title bar and borders, so the whole window must fit, not just
        // its contents.
        EXPECT_TRUE(area.contains(page.frameGeometry())) << scale;
        const double shape = double(page.Picture->width()) / page.Picture->height();
        // Rounding to whole pixels lets the preview's width to height ratio drift slightly from
        // the paper's.
        EXPECT_NEAR(shape, printer.paperWidthTwips / printer.paperHeightTwips, 0.01) << scale;
        page.pmDMarg->trigger();
        page.pmClose->trigger();
        // The same stored margin as on the ordinary page shows the margin is kept as a share of
        // the page, whatever the preview size.
        EXPECT_EQ(ReadIni(ctx, "CHTPage", "PPRht"), ".94") << scale;
    }
}

// A print set-up host that answers every font request with DejaVu Sans at 9 points and records
// each request, and gives no printer font.
class OneFont : public IPrintSetupHost {
public:
    void ShowPrintDialog() override {}
    std::optional<ChosenFont> ChoosePrinterFont(int, int) override { return std::nullopt; }
    std::optional<ChosenFont> ChooseFont(const FontChoice& c) override {
        asked.push_back(c);
        return ChosenFont{"DejaVu Sans", 9};
    }
    std::vector<FontChoice> asked;
};

TEST_F(Windows, FontsShowTheirSamplesAndSave) {
    OneFont fonts;
    ChtFonts w(ctx, nullptr, &fonts);
    EXPECT_TRUE(test::FrameOnScreen(w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fonts Selection"));
    EXPECT_TRUE(w.Option2->isChecked());
    // Option1 switches the font dialog to list all fonts; Command1 and Command2 each ask the host
    // once, hence two recorded requests.
    w.Option1->click();
    EXPECT_TRUE(w.Dialog().ListAllFonts);
    w.Command1->click();
    w.Command2->click();
    ASSERT_EQ(fonts.asked.size(), 2u);
    EXPECT_FALSE(fonts.asked[0].printerFonts);
    EXPECT_EQ(w.Label8->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(w.Label8->font().pointSizeF(), 9);
    // Command3 accepts the window and writes the chosen sample font to the settings.
    w.Command3->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "SFont"), "DejaVu Sans");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(Windows, ColoursPaintTheItemsClicked) {
    SetColourScheme(ctx, "Black");
    ColNew w(ctx);
    EXPECT_TRUE(test::FrameOnScreen(w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(w));
    EXPECT_EQ(w.Label2[4]->text(), QStringLiteral("Chart lines"));
    // A press on swatch 12 picks its colour and a press on label 4 applies it: the label's text
    // turns red and the chart colour at index 18 takes the base palette's entry 12.
    Mouse(w.Label1[12], QEvent::MouseButtonPress, {2, 2});
    Mouse(w.Label2[4], QEvent::MouseButtonPress, {2, 2});
    EXPECT_EQ(w.Label2[4]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(ctx.shell.ChartColours[18], BasePalette()[12]);
    w.Command3->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ctx.shell.HelpContext, "410");
}

// Runs `check` on the modal window once it is up, then closes it.
void WhenModal(const std::function<void(QWidget*)>& check) {
    // A zero-delay timer fires from the event loop that the modal window's exec runs, so the check
    // sees the window up; closing it ends exec and lets the handler return.
    QTimer::singleShot(0, [check] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        check(w);
        w->close();
    });
}

TEST_F(Windows, MainMenuOpensFontsAndListMargins) {
    test::FakeMenuHost host;
    WireChartSettingsMenu(ctx, host);
    ASSERT_TRUE(host.handlers.count("mnFnts"));
    ASSERT_TRUE(host.handlers.count("mnTPSU"));

    bool fromMain = false;
    // FontsFromMain is read while the window is open, since the handler clears it again once the
    // window closes.
    WhenModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("ChtFonts"));
        fromMain = ctx.chartsettings.FontsFromMain;
    });
    host.handlers["mnFnts"]();
    EXPECT_TRUE(fromMain);
    EXPECT_FALSE(ctx.chartsettings.FontsFromMain);

    WhenModal([](QWidget* w) { EXPECT_EQ(w->objectName(), QStringLiteral("CHTPage")); });
    host.handlers["mnTPSU"]();
}

TEST_F(Windows, ChartWindowOpensThePageSetUpOnItsPictures) {
    EXPECT_EQ(ChartPicturesOf(nullptr).width, 0);
    test::MakeDemoChartFolder(ctx, 8, 200);
    test::FakeMenuHost host;
    ChartWindowLinks links;
    // The chart window's page set-up link opens the page set-up sized by that window's pictures.
    links.PageSetup = [&](QWidget* chartWindow) {
        ShowPageSetup(ctx, host, ChartPicturesOf(chartWindow));
        return false;
    };
    WireChartWindowMenu(ctx, host, links);
    std::vector<std::string> modals;
    int printedWidth = 0;
    bool recordingOff = false;
    // The fake host runs no dialog: it accepts the chart selection by clicking OK, notes the page
    // preview's chart width and whether recording is off while the page is up, and returns the
    // dialog's result.
    host.onModal = [&](const std::string& name, QDialog& dialog) {
        modals.push_back(name);
        if (name == "ChtSel") static_cast<ChtSel&>(dialog).OK->click();
        if (name == "Page") {
            printedWidth = static_cast<Page&>(dialog).setup.chartWidth;
            recordingOff = ctx.chartwin.RecordingOff;
        }
        return dialog.result();
    };
    // Opening the chart display leaves the new chart window in host.shown.
    host.handlers.at("mnuChartDisplay")();
    auto* chart = qobject_cast<Chts*>(host.shown.get());
    ASSERT_NE(chart, nullptr);
    chart->Item("cmPageSetup")->trigger();
    EXPECT_EQ(modals, (std::vector<std::string>{"ChtSel", "Page"}));
    EXPECT_TRUE(recordingOff);
    EXPECT_GT(printedWidth, 0);  // the preview has the chart's size
    const ChartPictures measured = ChartPicturesOf(chart);
    EXPECT_EQ(measured.width, chart->Picture1->Picture().ScaleWidth());
    EXPECT_EQ(measured.height, chart->Picture1->Picture().ScaleHeight());
    EXPECT_EQ(measured.panelHeight, 0);  // no oscillator panel shown
}

}  // namespace
}  // namespace vorn
