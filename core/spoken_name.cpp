#include "core/spoken_name.h"

#include <string_view>

#include "core/access_key.h"
#include "core/window.h"

namespace varnaga {

namespace {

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
    const std::string text = MarksAccessKeys(control.Kind()) ? ParseAccessKey(control.Text()).plain : control.Text();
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
