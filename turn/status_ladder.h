#pragma once

#include <string_view>

#include "turn/flow.h"

namespace varnaga {

inline constexpr std::string_view kStartingRank = "Рядовой боец";
inline constexpr std::string_view kTopRank = "Гоша Рыжий";
inline constexpr std::string_view kRacketeer = "Рэкетир";
inline constexpr std::string_view kMafioso = "Мафиози";
inline constexpr std::string_view kDeputy = "Депутат";

// The phases of the turn that turn the figures into the player's standing.
Flow WinIfDeputy(Game& game);
Flow ClimbStatusLadder(Game& game);
Flow ShowTrustAtTopRank(Game& game);
Flow HoldElection(Game& game);
Flow LowerMood(Game& game);
Flow ShowMoodPicture(Game& game);
Flow EndAtDeadline(Game& game);

}  // namespace varnaga
