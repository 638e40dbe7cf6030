// Draws the chart of one security of a data folder into a PNG file, headless,
// with the settings file and colour table of a program folder, and leaves the
// drawing record "TCht.Tmp" in the data folder as the chart window would. A
// developer's tool: a run asks nothing, so the same arguments always give the
// same picture.
//
//   draw_chart <root> <code> <out.png> [options]
//
// <root> is laid out as for the program started with VORN_ROOT=<root> (see
// make_demo_folder): the settings file is <root>/windows/Vorn.ini, and the
// program and data folders are those it names. Options:
//   --size WxH        picture size in pixels (default 800x600)
//   --period A|W|M    daily, weekly or monthly (default A)
//   --type B|C|L|P    bar, candlestick, line, point and figure (default B)
//   --spacing N       bar spacing (default 3; point and figure: the reversal)
//   --finish yyyymmdd the chart ends at this date
//   --box V           point and figure box value (default: worked out)
//   --split CODE      a split screen: <code> above, CODE below
//   --over CODE       CODE superimposed on <code>
//   --averages A,B    the two moving averages of A and B bars (0 leaves one out)
//   --bands 1|2       percentage or Bollinger bands
//   --stoploss PCT    outside days with a stop loss PCT per cent below them
//   --reversals       reversal markers on a bar chart
//   --mma             the multiple moving averages of the settings file (or
//                     the settings dialog's default set)
//   --para            parabolic stops over the chart
//   --parav           parabolic stops of the average close positions
//   --swing TYPE[:X]  a swing chart: NORM, XDay:X, XPoint:X or XPointAuto
//   --saved FILE      shows the saved chart FILE (a host path) instead of
//                     drawing <code> (give "-" for <code>)
//   --pdf FILE        then prints the chart (or the saved chart) into the PDF
//                     FILE through the print replay, at 600 dpi
//   --efact F         prints F times as large, centred (default: the page set-up's
//                     factor, 1.5 before any)

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "chart/ChartDrawer.h"
#include "chart/DrawingRecord.h"
#include "chart/Parabolic.h"
#include "chart/PrintChart.h"
#include "chart/SavedChart.h"
#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/MountTable.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/UserStore.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPrinter.h"
#include "settings/ChartSettingsLoad.h"
#include "settings/Colours.h"
#include "settings/Paths.h"

namespace {

int Usage() {
    std::cerr << "usage: draw_chart <root> <code> <out.png> [--size WxH] [--period A|W|M]\n"
                 "         [--type B|C|L|P] [--spacing N] [--finish yyyymmdd] [--box V]\n"
                 "         [--split CODE] [--over CODE] [--averages A,B] [--bands 1|2]\n"
                 "         [--stoploss PCT] [--reversals] [--mma] [--para | --parav]\n"
                 "         [--swing TYPE[:X]] [--saved FILE] [--pdf FILE] [--efact F]\n"
                 "  Draws the chart of <code> from the program folder of <root> (laid out as\n"
                 "  for VORN_ROOT) into <out.png> and leaves TCht.Tmp in the data folder;\n"
                 "  --saved shows a saved chart instead, --pdf prints the result.\n";
    return 2;
}

// Messages go to the standard error; every box answers its first button.
class StderrMessages : public vorn::IMessages {
public:
    int MsgBox(const std::string& text, int style,
               const std::optional<std::string>& title) override {
        std::cerr << "draw_chart: [" << title.value_or(vorn::kAppTitle) << "] "
                  << vorn::Cp1252ToUtf8(text) << "\n";
        ++shown;
        return (style & 7) == vorn::mb::YesNo ? vorn::mb::Yes : vorn::mb::OK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& d) override {
        return d;
    }
    void Beep() override {}
    int shown = 0;
};

class NoBusy : public vorn::IBusy {
public:
    void SetBusy(bool) override {}
    bool IsBusy() const override { return false; }
};

class NoHost : public vorn::IHost {
public:
    double ScreenWidthTwips() const override { return 9600; }
    double ScreenHeightTwips() const override { return 7200; }
    void DoEvents() override {}
    void ShowHelp(const std::string&, int) override {}
};

// The chart window as the drawer and the print see it: the picture, the
// PDF printer the print layout is worked out for, and a box-value dialog
// that answers the --box value.
class ToolView : public vorn::PictureView, public vorn::IPrintingWindow {
public:
    ToolView(vorn::IPicture& picture, vorn::IPrinter* printer, float box)
        : PictureView(picture), printer_(printer), box_(box) {}
    vorn::IPrinter* Printer() override { return printer_; }
    vorn::BoxValueAnswer AskBoxValue(float) override { return {box_, false}; }
    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& c) override { caption_ = c; }

private:
    vorn::IPrinter* printer_;
    float box_;
    std::string caption_ = "Chart";
};

// Makes the security of `code` the current one; false when the name file
// does not hold it.
bool UseSecurity(vorn::Context& ctx, const std::string& code) {
    ctx.data.CurCode = vorn::PadField(vorn::UCase(code), 6);
    vorn::FindCode(ctx);
    return ctx.data.CurRecNo >= 1 && !ctx.data.DataFile.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Usage();
    const std::filesystem::path root = std::filesystem::absolute(argv[1]);
    const std::string code = argv[2];
    const std::string out = argv[3];
    int width = 800, height = 600;
    std::string period = "A", type = "B", finish, second, swing, saved, pdf;
    int spacing = 3;
    double box = 0, efact = 0;
    bool split = false;
    int average1 = -1, average2 = -1, bands = 0;
    double stopLoss = -1;
    bool reversals = false, mma = false;
    std::string parabolic;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--reversals" || arg == "--mma" || arg == "--para" || arg == "--parav") {
            if (arg == "--reversals") reversals = true;
            if (arg == "--mma") mma = true;
            if (arg == "--para") parabolic = "PARA";
            if (arg == "--parav") parabolic = "PARAV";
            continue;
        }
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--averages") {
            if (std::sscanf(value.c_str(), "%d,%d", &average1, &average2) != 2) return Usage();
        } else if (arg == "--bands") {
            bands = std::atoi(value.c_str());
        } else if (arg == "--stoploss") {
            stopLoss = vorn::Val(value);
        } else if (arg == "--size") {
            if (std::sscanf(value.c_str(), "%dx%d", &width, &height) != 2) return Usage();
        } else if (arg == "--period") {
            period = value;
        } else if (arg == "--type") {
            type = value;
        } else if (arg == "--spacing") {
            spacing = std::atoi(value.c_str());
        } else if (arg == "--finish") {
            finish = value;
        } else if (arg == "--box") {
            box = vorn::Val(value);
        } else if (arg == "--swing") {
            swing = value;
        } else if (arg == "--saved") {
            saved = value;
        } else if (arg == "--pdf") {
            pdf = value;
        } else if (arg == "--efact") {
            efact = vorn::Val(value);
        } else if (arg == "--split" || arg == "--over") {
            second = value;
            split = arg == "--split";
        } else {
            return Usage();
        }
    }
    if (width < 1 || height < 1) return Usage();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    vorn::FileSystem fs(vorn::MountTable::UnderRoot(root));
    StderrMessages messages;
    NoBusy busy;
    NoHost host;
    vorn::MemoryUserStore store;
    vorn::Context ctx;
    ctx.sys.fs = &fs;
    ctx.sys.messages = &messages;
    ctx.sys.busy = &busy;
    ctx.sys.host = &host;
    ctx.sys.store = &store;
    ctx.shell.WinDir = "C:\\WINDOWS\\";
    try {
        vorn::LoadPaths(ctx);
        // The annotations folder: the trend lines and notes drawn over the chart.
        ctx.shell.ChtMiscFolder = vorn::Trim(ctx.shell.System) + "chtmisc\\";
        vorn::LoadOscDefaults(ctx);
        vorn::LoadColourTable(ctx);
        vorn::LoadDisplaySettings(ctx);
        // The printer answers as stored; a colour printer printing white as black when none are.
        if (fs.FileExists(ctx.shell.System + "vornprn.dat")) {
            vorn::LoadPrinterAnswers(ctx);
        } else {
            ctx.shell.ColourPrinter = 1;
            ctx.shell.WhiteAsBlack = 1;
        }
        if (ctx.shell.ChtData.empty()) {
            std::cerr << "draw_chart: the settings file names no data folder\n";
            return 1;
        }

        auto& cw = ctx.chartwin;
        cw.ChartType = vorn::ChartKindOf(type);
        cw.ChartPeriod = vorn::PeriodOf(period);
        cw.Spacing = static_cast<std::int16_t>(spacing);
        cw.FinishDateSet = !finish.empty();
        cw.DateLimitYMD = finish;
        cw.PFAuto = box == 0;
        cw.PFBoxValue = static_cast<float>(box);
        cw.Bands = static_cast<std::int16_t>(bands);
        cw.ReversalsOn = reversals;
        cw.ShowMMA = mma;
        cw.OscCode = parabolic;
        auto& cs = ctx.chartsettings;
        if (average1 >= 0) {
            cs.Av1D = cs.Av1W = static_cast<std::int16_t>(average1);
            cs.Av2D = cs.Av2W = static_cast<std::int16_t>(average2);
            cs.AvOne = average1 > 0 ? "True" : "False";
            cs.AvTwo = average2 > 0 ? "True" : "False";
        }
        // Without a set in the settings file, the settings dialog's default set.
        if (mma && std::all_of(cs.MMAPeriods.begin(), cs.MMAPeriods.end(),
                               [](std::int16_t p) { return p == 0; }))
            cs.MMAPeriods = {3, 5, 8, 10, 12, 15, 30, 35, 40, 45, 50, 60};
        if (stopLoss >= 0) {
            cw.OutsideDays = true;
            cs.StopLoss = true;
            cs.SLPercent = static_cast<float>(stopLoss);
        }

        if (!swing.empty()) {
            const auto colon = swing.find(':');
            cw.SwingOn = true;
            cw.SwingType = swing.substr(0, colon);
            cw.SwingX = colon == std::string::npos ? 0 : vorn::Val(swing.substr(colon + 1));
            if (cw.Spacing < 3) cw.Spacing = 3;
        }

        vorn::QtPicture picture(width, height);
        std::unique_ptr<vorn::QtPrinter> printer;
        if (!pdf.empty()) printer = vorn::QtPrinter::ToPdf(QString::fromStdString(pdf));
        ToolView view(picture, printer.get(), static_cast<float>(box));
        if (!saved.empty()) {
            cw.SavedChartFile = fs.mounts().ToWindows(std::filesystem::absolute(saved));
            // The chart picture as a chart leaves it: its scale is its size.
            picture.SetScale(0, 0, width, height);
            picture.SetBackColour(ctx.shell.ChartColours[vorn::ColourRole::Background]);
            vorn::SavedChartPicture savedView(picture);
            vorn::ShowSavedChart(ctx, savedView);
        } else if (!UseSecurity(ctx, code)) {
            return 1;
        } else if (second.empty()) {
            vorn::DrawMainChart(ctx, ctx.chart, view);
        } else if (split) {
            cw.SplitScreen = true;
            cw.SplitHalf = 1;
            vorn::DrawMainChart(ctx, ctx.chart, view);
            if (!UseSecurity(ctx, second)) return 1;
            vorn::DrawMainChart(ctx, ctx.chart, view);
        } else {
            // The superimpose command clears the picture for the pair.
            picture.SetBackColour(ctx.shell.ChartColours[vorn::ColourRole::Background]);
            picture.Cls();
            cw.ChartCmdCode = vorn::ChartCommand::Superimpose;
            cw.Pair = vorn::PairMode::First;
            vorn::DrawMainChart(ctx, ctx.chart, view);
            if (!UseSecurity(ctx, second)) return 1;
            cw.Pair = vorn::PairMode::Second;
            vorn::DrawMainChart(ctx, ctx.chart, view);
        }
        if (parabolic == "PARA")
            vorn::ParabolicStops(vorn::ParabolicLookOf(ctx), ctx.chart, picture);
        if (parabolic == "PARAV")
            vorn::ParabolicAve(vorn::ParabolicLookOf(ctx), ctx.chart, picture);
        if (!picture.Image().save(QString::fromStdString(out), "PNG")) {
            std::cerr << "draw_chart: cannot write " << out << "\n";
            return 1;
        }
        if (saved.empty())
            std::cout << "Drew " << vorn::Trim(ctx.data.NameRec.Code) << " into " << out
                      << "; drawing record " << fs.Resolve(vorn::DrawingRecordPath(ctx)).string()
                      << "\n";
        else
            std::cout << "Showed " << saved << " into " << out << "\n";
        if (printer) {
            // A saved chart shown before any chart was drawn has no page factor yet.
            if (efact <= 0 && ctx.chartsettings.Efact == 0) efact = 1.5;
            if (efact > 0) {
                ctx.chartsettings.Efact = static_cast<float>(efact);
                ctx.chartsettings.SW = ctx.chartsettings.SH = 0;
            }
            cw.RecordingOff = true;
            vorn::PrintChart(ctx, view, *printer, {picture.ScaleWidth(), picture.ScaleHeight()});
            std::cout << "Printed into " << pdf << " (page factor " << ctx.chartsettings.Efact
                      << ")\n";
        }
    } catch (const vorn::VbError& e) {
        std::cerr << "draw_chart: error " << e.number() << " " << e.description() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "draw_chart: " << e.what() << "\n";
        return 1;
    }
    return messages.shown == 0 ? 0 : 3;
}
