#pragma once
// For a run that works without returning to the event loop and shows a box
// on its way (a question answered, then the run goes on): once the box is
// answered, what it covered is painted again before the run goes on.
//
// Under a window manager the box's frame leaves the screen only when the
// manager gets to it, after the box has closed; the windows below it are then
// told to paint the uncovered part, which a blocked event loop never hears.
// So, where a window of the program closed over other windows of the program
// while the watch lived, Uncover() lets the window system's events (not the
// user's) through until those windows are told they are uncovered, or a short
// while has passed, and then repaints them.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace vorn {

class ClosedWindowWatch : public QObject {
public:
    ClosedWindowWatch();
    ~ClosedWindowWatch() override;
    ClosedWindowWatch(const ClosedWindowWatch&) = delete;
    ClosedWindowWatch& operator=(const ClosedWindowWatch&) = delete;

    // The frames (screen pixels) of the windows that closed so far.
    const std::vector<QRect>& Closed() const { return closed_; }

    // Repaints the program's windows that a closed window lay over, once the
    // window system has taken it off the screen (at most `waitMs` later).
    // Returns the windows it repainted. Nothing when no window closed.
    std::vector<QWidget*> Uncover(int waitMs = 300);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::vector<QRect> closed_;
    std::vector<QPointer<QWidget>> covered_;  // while Uncover waits
    bool exposed_ = false;
    bool watching_ = true;
};

}  // namespace vorn
