#pragma once

#include "turn/flow.h"

namespace varnaga {

inline constexpr const char* kStartingRank = "Рядовой боец";
inline constexpr const char* kTopRank = "Гоша Рыжий";
inline constexpr const char* kRacketeer = "Рэкетир";
inline constexpr const char* kMafioso = "Мафиози";
inline constexpr const char* kDeputy = "Депутат";

// The phases of the turn that turn the figures into the player's standing.
Flow WinIfDeputy(Game& game);
Flow ClimbStatusLadder(Game& game);
Flow ShowTrustAtTopRank(Game& game);
Flow HoldElection(Game& game);
Flow LowerMood(Game& game);
Flow ShowMoodPicture(Game& game);
Flow EndAtDeadline(Game& game);

}  // namespace varnaga
