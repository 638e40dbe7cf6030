#pragma once
// The code selection window ("Code Selection"): every code of the name file
// in a list, a code box, the chosen security's name and price file name, and
// "Show Data", which opens the price data grid for the chosen security.

#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "pricedata/CodeSelection.h"
#include "pricedata/ui/PriceDataLinks.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

struct Context;

// The code box: after every key the text from the caret to the end is
// selected, so the next character replaces it (a clicked code stands padded
// to six characters).
class CodeBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class EnterCode : public QWidget {
    Q_OBJECT
public:
    // Runs the load: locks the main menus and lists the name file's codes.
    EnterCode(Context& ctx, PriceDataLinks links, QWidget* parent = nullptr);

    CodeBox* GetCode;
    QListWidget* List1;
    QLabel* Label4;         // the chosen security's name
    QLabel* Label3;         // its price file name
    QPushButton* Command1;  // "Show Data"
    QPushButton* Command3;  // "Select", hidden: a double-click runs it
    QPushButton* Command2;  // "Close"

    void Form_Load();
    void Form_Unload();
    void List1_Click(int index);
    void List1_DblClick();
    void GetCode_Enter();
    void Command1_Click();
    void Command3_Click();

    // Room for eight columns of codes.
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowLabels(const CodeSelection::Labels& labels);

    Context& ctx_;
    PriceDataLinks links_;
    std::unique_ptr<CodeSelection> codes_;
    bool unloaded_ = false;
};

}  // namespace vorn
