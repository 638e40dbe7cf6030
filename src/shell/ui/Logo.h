#pragma once
// The splash window: shown while the program initialises, it hands over to
// the main window three seconds later (Timer2), closes itself and offers the
// update of downloaded files that are waiting.

#include <QWidget>

class QLabel;

namespace vorn {

struct Context;
class IMessages;

class Main;
class MountTable;
class SingleInstanceLock;
class Timer;

// The first step of the start-up: when another copy of the program holds the
// lock, says so ("You already have this application running.") and returns
// true; the program then ends.
bool RefuseSecondCopy(IMessages& messages, SingleInstanceLock& lock, const MountTable& mounts);

class Logo : public QWidget {
    Q_OBJECT
public:
    Logo(Context& ctx, Main& main, QWidget* parent = nullptr);
    ~Logo() override;

    QLabel* Image1;
    QLabel* Label1;  // "VORN"
    QLabel* Label4;  // "VORN Charting 5T"
    Timer* Timer2;   // 3000 ms, off until the end of the load

    // Centres the window, runs InitGlobals (which may throw EndProgram), makes
    // the program folder current and starts Timer2. Any other error of the
    // initialisation is reported and the start-up goes on.
    void Form_Load();
    // Fires once: shows the main window with its caption, closes the splash
    // window and offers the waiting downloads; errors are reported, not
    // passed on (the event loop would end the program).
    void Timer2_Timer();

private:
    Context& ctx_;
    Main& main_;
};

}  // namespace vorn
