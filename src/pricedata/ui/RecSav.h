#pragma once
// The small notice without caption that reads "Saved" after a save or
// "PRINTING" while a report prints. A self-closing notice closes 500 ms after
// it was loaded (showing it again meanwhile keeps that time); a held one
// stays, whatever events run, until its caller closes it. The program has one.

#include <QWidget>

#include "platform/Progress.h"

class QLabel;

namespace vorn {

struct Context;
class Timer;

class RecSav : public QWidget, public INotice {
    Q_OBJECT
public:
    explicit RecSav(Context& ctx, QWidget* parent = nullptr);

    QLabel* Label1;
    Timer* Timer1;

    // INotice
    void Show(const std::string& text, Mode mode) override;
    void Close() override;
    bool IsShown() const override { return isVisible(); }

    void Timer1_Timer();

signals:
    void closed();

private:
    void Form_Load();

    Context& ctx_;
    bool held_ = false;
};

}  // namespace vorn
