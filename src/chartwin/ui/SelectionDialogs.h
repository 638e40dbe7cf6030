#pragma once
// The chart selection's small dialogs: the finish date ("Chart Finish
// Date"), the name search ("Search Result") and the list chooser ("Viewing
// Options"). Thin windows over the working parts of
// chartwin/SelectionDialogs.h.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "chartwin/SelectionDialogs.h"

class QEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorn {

struct Context;

// Helpers of the chart selection's windows: Return or Enter pressed; a
// button named as the window names it, not pressed by Enter elsewhere.
bool IsEnterKey(QEvent* e);
QPushButton* SelectionButton(const char* caption, const char* name, QWidget* parent);

class FinDate : public QDialog {
    Q_OBJECT
public:
    // Runs the load: the finish date offered, all of it selected.
    explicit FinDate(Context& ctx, QWidget* parent = nullptr);

    QLabel* Label1;         // "Enter Finish Date"
    QLineEdit* Text1;       // the date
    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "Close"

    void Command1_Click();
    void Command2_Click();
    // What the chart selection's finish date box shows afterwards.
    const std::string& Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Context& ctx_;
    std::string shown_ = "LATEST";
    bool ended_ = false;
};

class Search : public QDialog {
    Q_OBJECT
public:
    // Shows the search's boxes; its first activation (Form_Activate) runs
    // before the dialog is shown.
    Search(Context& ctx, NameSearch& search, QWidget* parent = nullptr);

    std::array<QLineEdit*, 2> Text1{};  // the code and the name of the match
    QPushButton* Command1;              // "Find Next"
    QPushButton* Command3;              // "OK"
    QPushButton* Command2;              // "Close"

    void Command1_Click();
    void Command3_Click();
    void Command2_Click();

private:
    void ShowMatch();

    Context& ctx_;
    NameSearch& search_;
};

class ChtOptions : public QDialog {
    Q_OBJECT
public:
    // Runs the load: the lists with their titles and empty marks, the first selected.
    explicit ChtOptions(Context& ctx, QWidget* parent = nullptr);

    QListWidget* List1;
    QLabel* Label2;         // "Current Selection"
    QLabel* Label1;         // the selected entry's text
    QPushButton* Command1;  // "OK"

    void Form_Load();
    void List1_Click();
    void Command1_Click();

private:
    Context& ctx_;
    std::vector<ListChoice> choices_;
};

}  // namespace vorn
