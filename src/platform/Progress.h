#pragma once
// The busy pointer, the progress box that long procedures drive and the
// small self-closing notice.

#include <string>

namespace vorn {

// The busy (hourglass) pointer is one state, not a stack: setting normal
// ends every busy state.
class IBusy {
public:
    virtual ~IBusy() = default;
    virtual void SetBusy(bool busy) = 0;
    virtual bool IsBusy() const = 0;
};

// The shared progress box ("Task Box"): a task text (Label1), a status line
// (Label2, "Checking:" until changed), a third line (Label3), a progress bar
// and a Cancel button. Cancel sets the context's CancelRequested; the box
// stays open until the caller closes it.
class ITaskBox {
public:
    virtual ~ITaskBox() = default;
    virtual void Show(const std::string& caption) = 0;
    virtual void SetLabel(int index, const std::string& text) = 0;  // 1, 2 or 3
    virtual void SetRange(int min, int max) = 0;
    virtual void SetValue(int value) = 0;
    virtual void Close() = 0;
    virtual bool IsShown() const = 0;
};

// The small notice that tells the user a list was saved ("Saved") or a
// report is being printed ("PRINTING"). There is one notice: showing it while
// it is up changes its text and keeps it as it is otherwise.
class INotice {
public:
    enum class Mode {
        // Closes itself 500 ms after it was loaded; the caller goes on.
        SelfClosing,
        // As SelfClosing, but the call returns once the notice has closed.
        Modal,
        // Stays up, whatever events run, until the caller closes it.
        Held,
    };
    virtual ~INotice() = default;
    // Shows the notice reading `text`, drawn at once.
    virtual void Show(const std::string& text, Mode mode) = 0;
    virtual void Close() = 0;
    virtual bool IsShown() const = 0;
};

// Holds the notice up with a text for the lifetime of the guard (a print
// run), and closes it however the run ends.
class HeldNotice {
public:
    HeldNotice(INotice& notice, const std::string& text) : notice_(notice) {
        notice_.Show(text, INotice::Mode::Held);
    }
    ~HeldNotice() { notice_.Close(); }
    HeldNotice(const HeldNotice&) = delete;
    HeldNotice& operator=(const HeldNotice&) = delete;

private:
    INotice& notice_;
};

// Sets the busy pointer for the lifetime of the guard, also when a run ends
// with an error.
class BusyGuard {
public:
    explicit BusyGuard(IBusy& busy) : busy_(busy) { busy_.SetBusy(true); }
    ~BusyGuard() { busy_.SetBusy(false); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    IBusy& busy_;
};

// Closes the progress box however a run ends.
class TaskBoxGuard {
public:
    explicit TaskBoxGuard(ITaskBox& box) : box_(box) {}
    ~TaskBoxGuard() {
        if (box_.IsShown()) box_.Close();
    }
    TaskBoxGuard(const TaskBoxGuard&) = delete;
    TaskBoxGuard& operator=(const TaskBoxGuard&) = delete;

private:
    ITaskBox& box_;
};

}  // namespace vorn
