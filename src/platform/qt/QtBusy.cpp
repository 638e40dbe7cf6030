#include "platform/qt/QtBusy.h"

#include <QApplication>

namespace vorn {

QtBusy::~QtBusy() {
    SetBusy(false);
}

void QtBusy::SetBusy(bool busy) {
    if (busy == busy_) return;  // the application's cursor stack holds at most one of ours
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    busy_ = busy;
}

}  // namespace vorn
