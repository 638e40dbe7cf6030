#pragma once
// The old error number a call raises, 0 when it raises none.

#include <functional>

#include "platform/Errors.h"

namespace vorn::test {

inline int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace vorn::test
