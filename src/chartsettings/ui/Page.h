#pragma once
// The chart page set-up window ("Printer Page"): the page picture of
// ChartPageSetup under a menu bar ("&Portrait", "&Landscape", "&Increase",
// "&Decrease", "&RESET"). Its close box stores the placement, or keeps the
// window open while an edge of the chart is off the page.

#include <QDialog>

#include "chartsettings/ChartPageSetup.h"

class QAction;
class QMenuBar;

namespace vorn {

struct Context;
class PictureBox;

class Page : public QDialog {
    Q_OBJECT
public:
    // Loads: the printer turned to Orient, the page built from it.
    Page(Context& ctx, IPrinter& printer, ChartPictures pictures, QWidget* parent = nullptr);

    ChartPageSetup setup;

    QMenuBar* MenuBar;
    QAction* cmPort;
    QAction* cmLand;
    QAction* cmInc;
    QAction* cmDec;
    QAction* cmDeflt;
    PictureBox* Picture;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Show();

    Context& ctx_;
};

}  // namespace vorn
