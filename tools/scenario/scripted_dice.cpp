#include "tools/scenario/scripted_dice.h"

namespace varnaga {

ScriptedDice::ScriptedDice() : fallback_(static_cast<Clock&>(*this)) { fallback_.Seed(1); }

int ScriptedDice::RollInt(int n, int base) {
    log_.push_back("roll " + std::to_string(n) + " " + std::to_string(base));
    if (queued_.empty()) return fallback_.RollInt(n, base);
    int result = queued_.front();
    queued_.pop_front();
    if (result < base || result > base + n - 1) {
        misfits_.push_back("roll " + std::to_string(result) + " for a roll of " + std::to_string(base) + " to " +
                           std::to_string(base + n - 1));
        return base;
    }
    return result;
}

void ScriptedDice::Reseed() { log_.push_back("reseed"); }

}  // namespace varnaga
