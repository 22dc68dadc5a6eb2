// The cost of one ordinary turn in the engine: a day that is not the 1st of a
// month and shows no box. Run plainly it prints turns per second; under
// callgrind, collecting only inside NextDay, it gives instructions per turn
// (see bench/turn.sh).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/clock.h"
#include "core/dice.h"
#include "turn/next_day.h"
#include "whole_game/whole_game.h"

namespace {

class SilentFrontEnd final : public varnaga::MessageBoxes, public varnaga::FrontEnd {
public:
    void Show(const varnaga::Message&) override { ++boxes; }
    void EndProgram() override { ended = true; }
    void OpenHelp() override {}
    long boxes = 0;
    bool ended = false;
};

// Puts the date back on the 10th with a step of 1, so every turn goes from
// the 10th to the 11th: no payday, no holiday, no event day.
void PrepareOrdinaryTurn(varnaga::GameState& state) {
    state.Day.SetText("10");
    state.DayStep.SetText("1");
    state.Mood.SetText("100");
}

}  // namespace

int main(int argc, char** argv) {
    const long turns = argc > 1 ? std::atol(argv[1]) : 1000000;
    varnaga::SystemClock clock;
    varnaga::RandomDice dice(clock);
    SilentFrontEnd frontEnd;
    varnaga::WholeGame game(varnaga::Services{.dice = dice, .messages = frontEnd, .frontEnd = frontEnd});
    game.Start();
    varnaga::Window& name = game.windows.Name();
    game.Click(name, name.IndexOf("Command1"));

    std::chrono::nanoseconds inTurns{0};
    for (long i = 0; i < turns; ++i) {
        PrepareOrdinaryTurn(game.state);
        auto start = std::chrono::steady_clock::now();
        varnaga::NextDay(game);
        inTurns += std::chrono::steady_clock::now() - start;
    }
    if (frontEnd.boxes != 0 || frontEnd.ended) {
        std::fprintf(stderr, "a turn showed a box or ended the game: not an ordinary turn\n");
        return 1;
    }
    const double seconds = std::chrono::duration<double>(inTurns).count();
    std::printf("%ld ordinary turns, %.1f ns per turn, %.0f turns per second\n", turns, seconds * 1e9 / turns,
                turns / seconds);
    return 0;
}
