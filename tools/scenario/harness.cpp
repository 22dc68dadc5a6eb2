#include "tools/scenario/harness.h"

namespace varnaga {

Harness::Harness()
    : game(Services{.dice = dice, .messages = static_cast<MessageBoxes&>(*this),
                    .frontEnd = static_cast<FrontEnd&>(*this)}) {}

void Harness::Show(const Message& message) {
    ShownMessage entry{.message = message, .snapshot = {}};
    for (const Window* window : game.windows.All()) {
        if (!window->Loaded()) continue;
        for (const Control& control : window->Controls()) {
            entry.snapshot.emplace(std::string(window->Name()) + "." + std::string(control.Name()), control.Text());
        }
    }
    shown.push_back(std::move(entry));
}

}  // namespace varnaga
