#pragma once
// The print margins window ("Printer Page"): the paper picture of
// PrintMarginsSetup with its four lines under a menu bar ("&Close",
// "&Portrait", "&Landscape", "&Default Margins"). However it closes, a
// change is stored.

#include <QDialog>

#include "chartsettings/PrintMarginsSetup.h"

class QAction;
class QMenuBar;

namespace vorn {

struct Context;
class PictureBox;

class CHTPage : public QDialog {
    Q_OBJECT
public:
    // `printer` null: no printer (the window says so and closes once shown).
    CHTPage(Context& ctx, IPrinter* printer, QWidget* parent = nullptr);

    PrintMarginsSetup setup;

    QMenuBar* MenuBar;
    QAction* pmClose;
    QAction* pmPort;
    QAction* pmLand;
    QAction* pmDMarg;
    PictureBox* Picture;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Show();

    Context& ctx_;
    bool activated_ = false;
};

}  // namespace vorn
