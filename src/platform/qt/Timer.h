#pragma once
// A timer as windows used it: an interval in milliseconds, an enabled flag
// and a handler that runs every interval while enabled. An interval of 0
// keeps it from running. Enabling it (or changing the interval while it is
// enabled) starts the interval afresh. The handler may disable the timer.

#include <QObject>
#include <QTimer>
#include <functional>

namespace vorn {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    Timer(int intervalMs, std::function<void()> handler, QObject* parent = nullptr);

    void SetInterval(int ms);
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Milliseconds until the next run of the handler; -1 when it is not running.
    int RemainingMs() const { return timer_.remainingTime(); }

    std::function<void()> onTimer;

private:
    void Restart();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

}  // namespace vorn
