#pragma once
// What the volume and parabolic scan windows share: the criteria laid out
// from one table that binds each box to the selection it shows (the price
// range and the industry class box with its picker among them), the hit list
// shown in columns, the buttons "Scan Charts", "Print" and "Close", the
// checked run with its closing message, the print, and the closing that
// keeps the criteria.

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/qt/QtConvert.h"
#include "pricedata/PriceReport.h"
#include "scans/ListScan.h"
#include "settings/ChartFont.h"
#include "settings/ShellState.h"
#include "settings/ui/PrintCommand.h"

class QPushButton;
class QTreeWidget;

namespace vorn {

struct Context;
class IMenuHost;

// What tells one list scan window from another.
struct ScanWindowKind {
    const char* name;  // of the window's object
    const char* title;
    const char* caption;        // titles the guarded handlers; "caption.pdf" is
                                // the PDF file suggested
    Caller pickerCode;          // opens the class picker
    const ListScanLook& look;   // the hit list, closing message and printed list
    const char* criteriaValue;  // the stored criteria
};

class ScanListWindow : public QWidget {
    Q_OBJECT
public:
    ~ScanListWindow() override;

    QCheckBox* Check1 = nullptr;  // "By closing price range"
    QLineEdit* Text1 = nullptr;   // lowest close
    QLineEdit* Text2 = nullptr;   // highest close
    QCheckBox* Check4 = nullptr;  // "Check only Industry Class"
    QLineEdit* Text6 = nullptr;   // the class Id
    QTreeWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Scan Charts"
    QPushButton* Command3 = nullptr;  // "Print"
    QPushButton* Command2 = nullptr;  // "Close"

    static constexpr int kHelpTopic = 510;

    // The hits as the list holds them (TAB-separated lines).
    const std::vector<std::string>& Lines() const { return lines_; }

    // At the child area's top left, the criteria kept from the last closing
    // shown (an unreadable value leaves the starting state).
    void Form_Load();

    void Command1_Click();
    void Command3_Click();
    void Text6_DblClick();
    void Text6_LostFocus();

    // The Print button's dialogs and printers.
    PrintCommand printCommand;

protected:
    ScanListWindow(Context& ctx, IMenuHost& host, ScanWindowKind kind, QWidget* parent);

    // A cell of the criteria grid: a check box or an entry box, made into
    // the window's member `*check` or `*entry`; a label; or nothing.
    struct Cell {
        const char* name = nullptr;  // nullptr: an empty cell
        const char* caption = "";
        QCheckBox** check = nullptr;
        QLineEdit** entry = nullptr;
        Qt::Alignment align = {};
    };
    static Cell Label(const char* name, const char* caption, Qt::Alignment align = {});
    // Makes the criteria row by row under the heading ("Stock selection
    // criteria:", "Min", "Max") and the price range, then the buttons below
    // them and the hit list on the right (the tab order), and connects them.
    void LayOutCriteria(std::vector<Cell> priceRow, const std::vector<std::vector<Cell>>& rows);

    // The window's own parts: check and run the scan (the list was emptied);
    // the criteria as stored, and shown from a stored value (blank: the
    // starting state).
    virtual void Scan() = 0;
    virtual std::string StoredCriteria() const = 0;
    virtual void ShowCriteria(std::string_view stored) = 0;

    // A start the checks refused shows its message and sends the focus to
    // its box among `boxes` (a box not listed leaves the focus). Otherwise
    // `run` goes with the window taking no input (and refusing to close), its
    // hits fill the list and then the closing message is shown. True when
    // the scan ran.
    template <class Criteria, class Box>
    bool CheckAndRun(const ListScanCheck<Criteria, Box>& check,
                     std::initializer_list<std::pair<Box, QWidget*>> boxes,
                     const std::function<ListScanOutcome()>& run) {
        if (check.message.empty()) return RunAndReport(run);
        QWidget* focus = nullptr;
        for (const auto& [box, widget] : boxes)
            if (box == check.focus) focus = widget;
        Refused(check.message, check.caption, focus);
        return false;
    }
    void closeEvent(QCloseEvent* e) override;

    Context& ctx_;
    IMenuHost& host_;

private:
    void Refused(const std::string& message, const std::string& caption, QWidget* focus);
    bool RunAndReport(const std::function<ListScanOutcome()>& run);
    void SetLines(const std::vector<std::string>& lines);

    void MakeList();
    void MakeButtons();
    void Wire();

    ScanWindowKind kind_;
    std::vector<std::string> lines_;
    QObject* classFilter_ = nullptr;
    bool running_ = false;
    bool unloaded_ = false;
};

// A list scan window over the selections S (which hold priceRange, minPrice,
// maxPrice, indClass and indClassId), kept as stored by `format` and
// `apply`: the boxes made by Check and Entry read and show the selections.
template <class S>
class ScanWindowOf : public ScanListWindow {
public:
    S Selections() const {
        S s;
        for (const Bound& b : bound_) {
            if (b.flag)
                s.*b.flag = (*b.check)->isChecked();
            else
                s.*b.text = FromQString((*b.entry)->text());
        }
        return s;
    }
    void SetSelections(const S& s) {
        for (const Bound& b : bound_) {
            if (b.flag)
                (*b.check)->setChecked(s.*b.flag);
            else
                (*b.entry)->setText(ToQString(s.*b.text));
        }
        Text6->setEnabled(s.indClass);
    }

protected:
    using Format = std::string (*)(const S&);
    using Apply = void (*)(std::string_view, S&);
    ScanWindowOf(Context& ctx, IMenuHost& host, ScanWindowKind kind, Format format, Apply apply,
                 QWidget* parent)
        : ScanListWindow(ctx, host, std::move(kind), parent), format_(format), apply_(apply) {}

    Cell Check(QCheckBox*& box, const char* name, const char* caption, bool S::*flag) {
        bound_.push_back({&box, nullptr, flag, nullptr});
        return {name, caption, &box, nullptr};
    }
    Cell Entry(QLineEdit*& box, const char* name, std::string S::*text) {
        bound_.push_back({nullptr, &box, nullptr, text});
        return {name, "", nullptr, &box};
    }
    // The criteria (see ScanListWindow::LayOutCriteria), the price range
    // first.
    void LayOutCriteria(const std::vector<std::vector<Cell>>& rows) {
        ScanListWindow::LayOutCriteria(
            {Check(Check1, "Check1", "By closing price range", &S::priceRange),
             Entry(Text1, "Text1", &S::minPrice), Entry(Text2, "Text2", &S::maxPrice)},
            rows);
    }
    // The row of the industry class box.
    std::vector<Cell> ClassRow() {
        return {Check(Check4, "Check4", "Check only Industry Class", &S::indClass),
                Entry(Text6, "Text6", &S::indClassId), Label("Label13", "stocks")};
    }

    std::string StoredCriteria() const override { return format_(Selections()); }
    void ShowCriteria(std::string_view stored) override {
        S s;
        apply_(stored, s);
        SetSelections(s);
    }

private:
    struct Bound {
        QCheckBox** check;
        QLineEdit** entry;
        bool S::*flag;
        std::string S::*text;
    };
    std::vector<Bound> bound_;
    Format format_;
    Apply apply_;
};

// Shows the scan window `make` makes under `name` (brought forward when
// open) and loads it when it is new.
void ShowScanWindow(IMenuHost& host, const char* name,
                    const std::function<ScanListWindow*()>& make);

}  // namespace vorn
