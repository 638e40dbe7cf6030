#pragma once
// "Check Advance/Decline Totals": the type-3 series of the name file, the
// base the chosen one's first record implies, and "Check Totals", which
// rewrites the series from the base (datafiles/ADTotals.h).

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorn {

struct Context;

class ADTotals : public QWidget {
    Q_OBJECT
public:
    explicit ADTotals(Context& ctx, QWidget* parent = nullptr);

    QListWidget* List1;     // the codes of the series
    QLabel* Label1;         // the chosen series' name
    QLabel* Label2;         // "Advance/Decline Base"
    QLineEdit* Text1;       // the base
    QPushButton* Command2;  // "Check Totals"
    QPushButton* Command1;  // "Close"
    QLabel* Label3;         // the explanation

    // The chosen price file ("XAD.WDT"), "" when none.
    const std::string& ChosenFile() const { return file_; }

    void Form_Load();
    void ShowBase();
    void Command2_Click();
    void Text1_Enter();
    void Text1_LostFocus();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Context& ctx_;
    std::string file_;
};

}  // namespace vorn
