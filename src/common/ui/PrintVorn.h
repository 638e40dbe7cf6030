#pragma once
// The Print dialog ("Print"): print all or only the selected rows, and the
// number of copies. The caller may set PrintRange first, shows it modally and
// afterwards prints nothing when CancelRequested is set, otherwise
// PrintCopies copies of everything or of the selection (PrintRange).
// "Print" and the close box both count as Print; "Close" (and Escape) cancel.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorn {

struct Context;

class PrintVorn : public QDialog {
    Q_OBJECT
public:
    explicit PrintVorn(Context& ctx, QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QRadioButton* Option1;  // "Print All"
    QRadioButton* Option2;  // "Print Selected Only"
    QLabel* Label3;
    QLineEdit* Text1;       // copies
    QPushButton* Command1;  // "Print"
    QPushButton* Command2;  // "Close"

    void Form_Load();
    void Form_Activate();
    void Option1_Click();
    void Option2_Click();
    void Command1_Click();
    void Command2_Click();
    // Whatever closes the dialog: takes the copies unless cancelled.
    void Form_QueryUnload();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Context& ctx_;
};

}  // namespace vorn
