#pragma once
// The whole-market destination folders ("Data Destination Paths"): six
// folders, one per market, and the row whose folder is the current chart
// data folder, kept in "WMPaths.lst". In full mode (WMPathFullMode, from the
// program folders dialog) every folder can be edited and saved, and the
// chosen row's folder goes into that dialog's data box; in choose mode a row
// click makes its folder the chart data folder at once, and only rows whose
// folder holds a name file can be chosen.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorn {

struct Context;

class WMPath : public QDialog {
    Q_OBJECT
public:
    // `setDataBox` writes a folder into the program folders dialog's data
    // box (full mode only; may be empty in choose mode).
    WMPath(Context& ctx, std::function<void(const std::string&)> setDataBox,
           QWidget* parent = nullptr);

    std::array<QRadioButton*, 6> Option1;  // row choices; 5 is the "ASX" row
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    QLabel* Label6;
    QPushButton* Command1;  // "SAVE"
    QPushButton* Command2;  // "Close"

    // The folder box of a row: Text1 to Text5 for rows 0 to 4, Text6 for row 5.
    QLineEdit* Box(int row) const;
    // The selected row, if any.
    std::optional<int> SelectedRow() const;

    void Form_Load();
    void Option1_Click(int row);
    void Command1_Click();
    void Command2_Click();

    void done(int result) override;

private:
    // Selects a row in code; the row choice runs as for a click.
    void SelectRow(int row);

    Context& ctx_;
    std::function<void(const std::string&)> setDataBox_;
};

}  // namespace vorn
