#pragma once
// "Update Name File from VORN Master List": fills the name grid's rows from
// the master list; a ticked item is written only into an empty cell. Works
// on the grid of the name file window, which stays loaded while it is open.

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vorn {

struct Context;
class INameGrid;

class ExMaster : public QWidget {
    Q_OBJECT
public:
    ExMaster(Context& ctx, INameGrid& grid, QWidget* parent = nullptr);
    ~ExMaster() override;

    std::array<QCheckBox*, 5> Check1;
    QLabel *Label1, *Label2;
    QPushButton *Command1, *Command2, *Command3;  // Update, Close, Help
    QProgressBar* ProgressBar1;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    Context& ctx_;
    INameGrid& grid_;
};

// The address of the maker's client web site shown in the window's note.
inline const char* const kClientWebSite = "(the client area of the VORN web page)";

}  // namespace vorn
