#include "core/spoken_name.h"

#include <string_view>

#include "core/window.h"

namespace varnaga {

namespace {

// On a button, an option, a frame or a menu item "&Имущество" is shown and
// read "Имущество" ("&&" stands for one ampersand); a label shows its text
// as it is.
bool MarksAccessKeys(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::OptionButton || kind == ControlKind::Frame ||
           kind == ControlKind::MenuItem;
}

std::string WithoutAccessKeys(const std::string& caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

bool ShowsItsText(ControlKind kind) {
    return kind != ControlKind::TextBox && kind != ControlKind::Picture && kind != ControlKind::Line &&
           kind != ControlKind::RoundedRectangle;
}

}  // namespace

std::string SpokenName(const Window& window, const Control& control) {
    const ControlDesign& design = control.Design();
    std::string words;
    if (design.spoken != nullptr) {
        words = design.spoken;
    } else if (design.captionedBy != nullptr) {
        if (const Control* caption = window.Peek(design.captionedBy)) words = caption->Text();
    }
    if (!ShowsItsText(control.Kind())) return words;
    const std::string text = MarksAccessKeys(control.Kind()) ? WithoutAccessKeys(control.Text()) : control.Text();
    if (words.empty()) return text;
    if (text.empty()) return words;
    return words + " " + text;
}

bool IsFigure(const ControlDesign& d) {
    return d.kind == ControlKind::Label && !d.StoresOnly() && !d.Decorates() && (d.captionedBy != nullptr || d.spoken != nullptr);
}

bool IsSilent(const Window& window, const ControlDesign& design) {
    if (design.Decorates()) return true;
    for (const Control& control : window.Controls()) {
        const ControlDesign& d = control.Design();
        if (d.kind == ControlKind::Label && d.captionedBy != nullptr && std::string_view(d.captionedBy) == design.name) {
            return true;
        }
    }
    return false;
}

}  // namespace varnaga
