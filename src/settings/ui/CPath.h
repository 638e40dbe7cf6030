#pragma once
// The program folders dialog ("Path Details"): the program, chart data and
// backup folders, typed or picked, and the two portfolio folders, shown only.
// SAVE stores them in the settings file; "W/M Data Paths" opens the
// whole-market folders for data services 2 and 3. Opened without a program
// folder setting (PathsMissing = 1) it first asks how the folders are to be
// set.

#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vorn {

struct Context;

class CPath : public QWidget {
    Q_OBJECT
public:
    // Runs the load; a Cancel to the first-run question throws EndProgram.
    // SAVE passes EndProgram on, after closing, when the initialisation it
    // runs again ends the program.
    explicit CPath(Context& ctx, QWidget* parent = nullptr);

    QLineEdit* Text1;                      // program folder
    QLineEdit* Text2;                      // chart data folder
    QLineEdit* Text4;                      // chart backup folder
    std::array<QToolButton*, 2> Picture1;  // folder buttons of Text2 and Text4
    std::array<QLabel*, 2> Label10;        // portfolio data and backup folders
    QPushButton* Command1;                 // "SAVE"
    QPushButton* Command2;                 // "Close"
    QPushButton* Command3;                 // "W/M Data Paths"

    void Form_Load();
    void Form_Unload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Picture1_Click(int index);
    void Text_GotFocus(QLineEdit* box);
    void Text_LostFocus(QLineEdit* box);

    bool Changed() const { return changed_; }

    // Writes a folder handed back by the folder picker into box 0 (Text2)
    // or 1 (Text4).
    void SetPickedFolder(int box, const std::string& folder);

    // How the dialog shows the folder picker and the whole-market window
    // modally; the main window sets its own (registering them while open).
    std::function<void(QDialog&)> ShowModal;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Context& ctx_;
    bool changed_ = false;
    bool unloaded_ = false;
};

}  // namespace vorn
