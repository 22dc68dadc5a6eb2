#pragma once

#include <cstdint>

namespace varnaga {

// The time of day, the only thing the game ever asks of a clock: the dice are
// re-seeded from it.
class Clock {
public:
    virtual ~Clock() = default;
    // Nanoseconds since midnight (UTC), at the clock's full resolution.
    virtual std::uint64_t NanosecondsSinceMidnight() = 0;
};

class SystemClock final : public Clock {
public:
    std::uint64_t NanosecondsSinceMidnight() override;
};

}  // namespace varnaga
