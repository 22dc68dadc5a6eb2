#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/dice.h"

namespace varnaga {

// Dice for scripts and tests: queued results first, then a generator seeded
// once by the script, so a run never depends on the clock. Re-seeds are
// counted, not obeyed.
class ScriptedDice final : public Dice, private Clock {
public:
    ScriptedDice();

    void Queue(int result) { queued_.push_back(result); }
    void Seed(std::uint64_t seed) { fallback_.Seed(seed); }

    int RollInt(int n, int base) override;
    void Reseed() override;

    // Every call in order, as "reseed" or "roll N BASE".
    const std::vector<std::string>& Log() const { return log_; }
    // Queued results that did not fit their call's range.
    const std::vector<std::string>& Misfits() const { return misfits_; }

private:
    std::uint64_t NanosecondsSinceMidnight() override { return 0; }

    std::deque<int> queued_;
    RandomDice fallback_;
    std::vector<std::string> log_;
    std::vector<std::string> misfits_;
};

}  // namespace varnaga
