#pragma once
// Controls the scan windows make alike.

#include <QObject>
#include <functional>

#include "settings/ShellState.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace vorn {

struct Context;
class IMenuHost;
class ScanListWindow;

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption);
// An entry box `widthTwips` wide.
QLineEdit* MakeEntryBox(QWidget* parent, const char* name, double widthTwips = 800);
QLabel* MakePlainLabel(QWidget* parent, const char* name, const char* caption);

// A list scan window's layout: the criteria grid on the left with the
// buttons in a row at `buttonRow`, the hit list under its title on the right.
void LayOutScanWindow(ScanListWindow& w, QGridLayout* criteria, int buttonRow,
                      const char* titleName, const char* title);

// The industry class box of a scan window and the check box that enables it.
// Opens the class picker (with the window's caller code) when the box is
// enabled: a pick writes the Id into the box and ticks the check box.
void OpenClassPicker(Context& ctx, IMenuHost& host, Caller callerCode, QLineEdit* box,
                     QCheckBox* check);
// The box left: a number is written "000"; other text is refused with a
// message and emptied; a blank box stays.
void CheckClassBox(Context& ctx, QLineEdit* box);

// Watches a class box: a double-click runs `dblClick`, Enter moves the focus
// on as Tab does, leaving the box (not for another window) runs `left`; both
// guarded under `caption`.
class ClassBoxFilter : public QObject {
public:
    ClassBoxFilter(Context& ctx, const char* caption, QLineEdit* box,
                   std::function<void()> dblClick, std::function<void()> left);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Context& ctx_;
    const char* caption_;
    QLineEdit* box_;
    std::function<void()> dblClick_, left_;
};

}  // namespace vorn
