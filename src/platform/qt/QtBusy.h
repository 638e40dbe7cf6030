#pragma once
// The busy (hourglass) pointer: one state, not a stack. However often busy is
// set, setting normal once ends it.

#include "platform/Progress.h"

namespace vorn {

class QtBusy : public IBusy {
public:
    ~QtBusy() override;
    void SetBusy(bool busy) override;
    bool IsBusy() const override { return busy_; }

private:
    bool busy_ = false;  // true while our override cursor is on the stack
};

}  // namespace vorn
