#pragma once

#include "turn/flow.h"

namespace varnaga {

// Every month has 30 days; a step past the 30th lands on the 1st of the next
// month, so every 1st is reached and no other day need be.
Flow MoveCalendar(Game& game);
Flow RollNextDayStep(Game& game);
Flow ChangeYear(Game& game);
Flow GreetHolidays(Game& game);

}  // namespace varnaga
