#include <chrono>

#include "core/clock.h"

namespace varnaga {

std::uint64_t SystemClock::NanosecondsSinceMidnight() {
    using namespace std::chrono;
    auto now = system_clock::now().time_since_epoch();
    auto sinceMidnight = now % days(1);
    return static_cast<std::uint64_t>(duration_cast<nanoseconds>(sinceMidnight).count());
}

}  // namespace varnaga
