#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/scenario/scripted_dice.h"
#include "whole_game/whole_game.h"

namespace varnaga {

struct ShownMessage {
    Message message;
    // "Form1.Label24" -> text, for every control of every loaded window while
    // the box was on screen.
    std::map<std::string, std::string> snapshot;
};

// The real engine with a recorder for message boxes (each closed at once),
// scripted dice and a front end that only notes what it was asked.
class Harness final : private MessageBoxes, private FrontEnd {
public:
    Harness();

    ScriptedDice dice;
    std::vector<ShownMessage> shown;
    int helpOpened = 0;
    bool programEnded = false;
    WholeGame game;

private:
    void Show(const Message& message) override;
    void EndProgram() override { programEnded = true; }
    void OpenHelp() override { ++helpOpened; }
};

}  // namespace varnaga
