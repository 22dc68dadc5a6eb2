#include "tools/scenario/script_words.h"

namespace varnaga {

std::string_view StateWord(WindowState state) {
    switch (state) {
        case WindowState::Unloaded: return "unloaded";
        case WindowState::Hidden: return "hidden";
        case WindowState::Shown: return "shown";
    }
    return "";
}

std::string_view IconWord(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return "";
        case MessageIcon::Information: return "information";
        case MessageIcon::Warning: return "warning";
    }
    return "";
}

std::string RgbText(Rgb c) {
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

}  // namespace varnaga
