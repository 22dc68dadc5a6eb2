#pragma once

#include "turn/flow.h"

namespace varnaga {

// The money side of the turn: the end when money is gone, the two paydays of
// the 1st and the charges booked on it.
Flow EndWithoutMoney(Game& game);
Flow EndOfBoredom(Game& game);
Flow PayIncome(Game& game);
Flow BookMonthlyCharges(Game& game);
Flow TakeWeaponsFee(Game& game);

}  // namespace varnaga
