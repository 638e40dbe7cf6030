#pragma once
// The zoom window: the section of the chart that the zoom box covers,
// enlarged over the whole main window. It is modal and stays until the user
// closes it; its working part is ZoomChart.

#include <QDialog>

#include "chartwin/ZoomChart.h"

namespace vorn {

struct Context;
class PictureBox;

class ZoomVorn : public QDialog {
    Q_OBJECT
public:
    ZoomVorn(Context& ctx, QWidget* parent = nullptr);

    PictureBox* Picture1;
    ZoomChart& Core() { return core_; }

    // Takes the main window's place and size; the picture fills the window.
    void Form_Load();
    // Draws the zoom (the section is worked out the first time).
    void Form_Activate();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Context& ctx_;
    ZoomChart core_;
    bool drawn_ = false;
    bool deactivated_ = false;
};

}  // namespace vorn
