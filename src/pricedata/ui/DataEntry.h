#pragma once
// The keyboard data entry window ("Data Entry - Keyboard"): the boxes of one
// trading day over the previous record of the security shown. Its events run
// KeyboardEntry (pricedata/DataEntry.h); the window copies its boxes in
// before each event and shows the result after it.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "common/ui/MenuHost.h"
#include "pricedata/DataEntry.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vorn {

struct Context;

class DataEntry : public QWidget {
    Q_OBJECT
public:
    explicit DataEntry(Context& ctx, QWidget* parent = nullptr);

    QLineEdit* Text7;                 // code
    QToolButton* UpArrow;             // UpDown1: previous name record
    QToolButton* DownArrow;           // UpDown1: next name record
    QLineEdit* Text8;                 // name
    QCheckBox* Check1;                // "Advance after Save"
    QCheckBox* Check2;                // "Auto Date Advance"
    QLabel* Label18;                  // the chart data folder
    QLabel* Label17;                  // "Rec.Tp  " and the record type
    std::array<QLabel*, 6> Caption;   // Label1, Label4, Label5, Label6, Label7, Label16
    std::array<QLineEdit*, 6> Box;    // Text1 to Text6: date, open, high, low, close, volume
    std::array<QLabel*, 6> Previous;  // Label8 to Label13
    QPushButton* Command1;            // "Save"
    QPushButton* Command2;            // "Reset"
    QPushButton* Command3;            // "Close"
    QPushButton* Command4;            // "Change Directory"

    // Shows the folder window in its mode for choosing the chart data folder;
    // true when the user chose another folder. Set by the opener.
    std::function<bool()> chooseDataFolder;

    // The procedures behind the window.
    KeyboardEntry& Entry() { return *entry_; }

    void Form_Load();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Runs one event of the procedures: boxes in, event, state out.
    void Run(const std::function<void()>& event);
    void Pull();
    void Push();
    void Command4_Click();
    QWidget* ControlOf(EntryControl c) const;

    Context& ctx_;
    std::unique_ptr<KeyboardEntry> entry_;
    bool placed_ = false;
    bool activated_ = false;
};

// Wires Edit > "Data Entry via &Keyboard": the window in the child area with
// the main menus locked while it is open.
void WireDataEntryMenu(Context& ctx, IMenuHost& host);

}  // namespace vorn
