#include "game/windows.h"

namespace varnaga {

Windows::Windows(const WindowDesigns& designs) {
    for (const WindowDesign* design : designs) {
        owned_.push_back(std::make_unique<Window>(*design));
        all_.push_back(owned_.back().get());
    }
}

Window* Windows::Find(std::string_view name) {
    for (Window* window : all_) {
        if (window->Name() == name) return window;
    }
    return nullptr;
}

}  // namespace varnaga
