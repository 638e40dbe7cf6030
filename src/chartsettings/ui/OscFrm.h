#pragma once
// The oscillator settings box: up to four rows of a label and a box, with
// "OK", "Close" and, on a point-and-figure chart, "Auto ". A thin window
// over OscSettingsBox; what it ended with tells its opener whether to draw
// the oscillator's panel (ShowOscSettings does).

#include <QDialog>
#include <array>
#include <memory>

#include "chartsettings/OscSettingsBox.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn {

struct Context;

class OscFrm : public QDialog {
    Q_OBJECT
public:
    // Runs the load (the defaults are stored then).
    explicit OscFrm(Context& ctx, QWidget* parent = nullptr);
    ~OscFrm() override;

    OscSettingsBox& Values() { return *values_; }
    // How the box closed: CloseAndDraw after a valid OK.
    OscSettingsBox::Ending Ending() const { return ending_; }

    std::array<QLabel*, 4> Label{};    // Label1 to Label4
    std::array<QLineEdit*, 4> Text{};  // Text1 to Text4
    QPushButton* Command1;             // "OK"
    QPushButton* Command2;             // "Close"
    QPushButton* Command3;             // "Auto "

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Enter in box `row` (0 to 3).
    void Text_Enter(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void Handle(OscSettingsBox::Ending e);
    // Moves the focus on from a box; the whole text of a box it reaches is selected.
    void FocusNext();

    Context& ctx_;
    std::unique_ptr<OscSettingsBox> values_;
    QGridLayout* rows_;
    OscSettingsBox::Ending ending_ = OscSettingsBox::Ending::Close;
    bool enterInCompareBox_ = false;
};

}  // namespace vorn
