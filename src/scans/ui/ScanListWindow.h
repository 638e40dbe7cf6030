#pragma once
// What the volume and parabolic scan windows share: the industry class box
// with its picker, the hit list shown in columns, the buttons "Scan Charts",
// "Print" and "Close", the print plumbing and the closing that keeps the
// criteria. Each window lays out its own criteria.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/ChartFont.h"
#include "settings/ShellState.h"
#include "settings/ui/PrintCommand.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vorn {

struct Context;
class IMenuHost;

class ScanListWindow : public QWidget {
    Q_OBJECT
public:
    ~ScanListWindow() override;

    QCheckBox* Check4 = nullptr;  // "Check only Industry Class"
    QLineEdit* Text6 = nullptr;   // the class Id
    QTreeWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Scan Charts"
    QPushButton* Command3 = nullptr;  // "Print"
    QPushButton* Command2 = nullptr;  // "Close"

    // The hits as the list holds them (TAB-separated lines).
    const std::vector<std::string>& Lines() const { return lines_; }

    void Command1_Click();
    void Command3_Click();
    void Text6_DblClick();
    void Text6_LostFocus();

    // The Print button's dialogs and printers.
    PrintCommand printCommand;

protected:
    // `caption` titles the guarded handlers, `pickerCode` opens the class
    // picker, `columns` head the hit list, `pdfName` suggests a PDF file.
    ScanListWindow(Context& ctx, IMenuHost& host, const char* caption, Caller pickerCode,
                   QStringList columns, QString pdfName, QWidget* parent);

    // The shared controls, made by the window in its own tab order.
    void MakeClassBox();
    void MakeList();
    void MakeButtons();
    // Connects the shared controls once they are made.
    void Wire();

    // The window's own parts: check and run the scan (the list was emptied;
    // the hits go into the list before the closing message is asked), print
    // the hits, store the criteria.
    virtual void Scan() = 0;
    virtual void Print(IPrintSetupHost& host, const PrinterForCopy& printers) = 0;
    virtual void StoreCriteria() = 0;

    // Runs a scan with the window taking no input (and refusing to close).
    void WhileRunning(const std::function<void()>& run);
    void SetLines(const std::vector<std::string>& lines);
    void closeEvent(QCloseEvent* e) override;

    Context& ctx_;
    IMenuHost& host_;
    QObject* classFilter_ = nullptr;

private:
    const char* caption_;
    Caller pickerCode_;
    QStringList columns_;
    std::vector<std::string> lines_;
    bool running_ = false;
    bool unloaded_ = false;
};

}  // namespace vorn
