#pragma once
// The chart fonts window ("Fonts Selection") over ChartFontsDialog: the two
// samples, "Select Font 1" and "Select Font 2", the choice between the
// printer's fonts and all fonts, "SAVE" and "Close".

#include <QDialog>
#include <memory>

#include "chartsettings/ChartFonts.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vorn {

struct Context;
class IPrintSetupHost;

class ChtFonts : public QDialog {
    Q_OBJECT
public:
    // `fontDialog` stands in for the window's own font dialog (tests).
    ChtFonts(Context& ctx, QWidget* parent = nullptr, IPrintSetupHost* fontDialog = nullptr);
    ~ChtFonts() override;

    QLabel* Label12;        // instructions
    QLabel* Label3;         // "Current Selections"
    QLabel* Label4;         // "FONT 1"
    QLabel* Label5;         // "FONT 2"
    QLabel* Label2;         // what font 1 is for
    QLabel* Label1;         // what font 2 is for
    QLabel* Label8;         // sample of font 1
    QLabel* Label10;        // sample of font 2
    QPushButton* Command1;  // "Select Font 1"
    QPushButton* Command2;  // "Select Font 2"
    QRadioButton* Option2;  // "List only fonts supported by your printer"
    QRadioButton* Option1;  // "List all fonts available"
    QPushButton* Command3;  // "SAVE"
    QPushButton* Command4;  // "Close"

    ChartFontsDialog& Dialog() { return *dialog_; }

protected:
    void done(int result) override;

private:
    void Show();

    Context& ctx_;
    std::unique_ptr<IPrintSetupHost> ownHost_;
    std::unique_ptr<ChartFontsDialog> dialog_;
    bool unloaded_ = false;
};

}  // namespace vorn
