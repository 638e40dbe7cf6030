/*
 * Wraps a QTimer. Restart runs it only while it is enabled with a positive interval and stops it
 * otherwise, so SetInterval and SetEnabled both start the countdown afresh.
 */
#include "platform/qt/Timer.h"

namespace vorn {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Checked again at timeout, so a tick already queued when the timer was disabled does not
        // run the handler.
        if (enabled_ && onTimer) onTimer();
    });
}

Timer::Timer(int intervalMs, std::function<void()> handler, QObject* parent) : Timer(parent) {
    onTimer = std::move(handler);
    SetInterval(intervalMs);
}

void Timer::SetInterval(int ms) {
    // A negative interval is clamped to 0, which stops the timer.
    interval_ = ms < 0 ? 0 : ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void Timer::Restart() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

}  // namespace vorn
