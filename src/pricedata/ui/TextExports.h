#pragma once
// The two closing-price text export windows, both "Create Text File of
// Closing Prices": TextData (one date, every security) and TextFull (one
// security, every record).

#include <QWidget>
#include <vector>

#include "datafiles/Records.h"
#include "pricedata/TextExports.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vorn {

struct Context;
class IMenuHost;

// The parts both windows share: the formats, the file label, the progress.
class TextExportWindow : public QWidget, public IExportView {
    Q_OBJECT
public:
    TextExportWindow(Context& ctx, const char* name, QWidget* parent);

    QLabel* Label1;
    QCheckBox* Check1;  // comma format
    QCheckBox* Check2;  // column format
    QLabel* Label3;     // the file written
    QProgressBar* ProgressBar1;
    QPushButton* Command1;  // "Create Text File"
    QPushButton* Command2;  // "Close"

    // IExportView
    void SetFileLabel(const std::string& text) override;
    void ShowProgress(bool shown) override;
    void SetProgressRange(int min, int max) override;
    void SetProgress(int value) override;

protected:
    // Lays out the window's own controls above the shared ones.
    void Finish(QLayout* own, const QString& formats1, const QString& formats2);
    Context& ctx_;
    QHBoxLayout* buttons_ = nullptr;
};

class TextData : public TextExportWindow {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 360;
    TextData(Context& ctx, QWidget* parent = nullptr);

    QRadioButton* Option1;  // "Latest Date"
    QRadioButton* Option2;  // "Particular date"
    QLineEdit* Text1;       // the date
    QPushButton* Cancel;    // shown while a file is written

    void Option1_Click();
    void Option2_Click();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool running_ = false;
};

class TextFull : public TextExportWindow {
    Q_OBJECT
public:
    TextFull(Context& ctx, QWidget* parent = nullptr);

    QLineEdit* Text7;  // the code
    QLineEdit* Text8;  // the name
    QScrollBar* VScroll1;

    void VScroll1_Change();
    void Text7_Enter();
    void Command1_Click();

private:
    std::vector<NameRecord> names_;
};

// Wires "Create text file of closing prices", "Create text file of data
// (OHLCV)" (shown and enabled) and "Remove data for a specific date".
void WireDataToolsMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
