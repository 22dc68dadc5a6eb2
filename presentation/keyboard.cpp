#include "presentation/keyboard.h"

#include <algorithm>
#include <string_view>

#include "core/access_key.h"
#include "core/spoken_name.h"
#include "presentation/utf.h"

namespace varnaga::presentation {

namespace {

char32_t Lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0x410 && c <= 0x42F)) return c + 0x20;
    if (c == 0x401) return 0x451;
    return c;
}

bool IsFlag(const Window& window, std::size_t index) {
    return window.Controls()[index].Kind() == ControlKind::Picture && window.Reacts(index);
}

}  // namespace

std::string RussianLetterOn(char latin) {
    const char lower = latin >= 'A' && latin <= 'Z' ? static_cast<char>(latin + 32) : latin;
    for (const LayoutKey& key : kRussianLayout) {
        if (key.latin == lower) return key.russian;
    }
    return {};
}

std::string AccessLetter(std::string_view letter) {
    std::u32string letters = Letters(letter);
    for (char32_t& c : letters) c = Lower(c);
    return Utf8(letters);
}

std::string AccessKeyOf(const Control& control) {
    if (!MarksAccessKeys(control.Kind())) return {};
    const AccessKeyCaption caption = ParseAccessKey(control.Text());
    if (caption.keyAt == std::string::npos) return {};
    const std::u32string rest = Letters(std::string_view(caption.plain).substr(caption.keyAt));
    return rest.empty() ? std::string{} : AccessLetter(Utf8(rest.substr(0, 1)));
}

bool AnswersFromEveryWindow(const Window& window, std::size_t item) {
    const auto& designs = window.Design().controls;
    const ControlDesign& d = designs[item];
    if (d.kind != ControlKind::MenuItem || d.parent != nullptr) return false;
    return std::none_of(designs.begin(), designs.end(), [&d](const ControlDesign& c) {
        return c.parent != nullptr && std::string_view(c.parent) == d.name;
    });
}

const KeyRule* RuleFor(std::string_view key, bool alt, bool shift) {
    const bool letter = Letters(key).size() == 1 && key != " ";
    for (const KeyRule& rule : kKeyRules) {
        if (rule.alt != alt) continue;
        if (std::string_view(rule.key) == "Letter" ? letter : rule.key == key && rule.shift == shift) return &rule;
    }
    return nullptr;
}

char LatinKeyOf(std::string_view russian) {
    const std::string lower = AccessLetter(russian);
    for (const LayoutKey& key : kRussianLayout) {
        if (key.russian == lower) return key.latin;
    }
    return '\0';
}

std::size_t AccessKeyTarget(const Window& window, std::string_view letter) {
    const auto controls = window.Controls();
    auto matches = [&](std::size_t i) { return !letter.empty() && AccessKeyOf(controls[i]) == letter; };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDesign& d = controls[i].Design();
        if (d.kind == ControlKind::MenuItem && d.parent == nullptr && matches(i) && window.WhyUnreachable(i).empty()) return i;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].Kind() != ControlKind::MenuItem && matches(i) && window.WhyUnreachable(i).empty()) return i;
    }
    return Window::npos;
}

bool IsTabStop(const Window& window, std::size_t index) {
    const ControlDesign& d = window.Controls()[index].Design();
    switch (d.kind) {
        case ControlKind::CommandButton:
        case ControlKind::TextBox:
        case ControlKind::OptionButton: return true;
        case ControlKind::Picture: return IsFlag(window, index);
        case ControlKind::Label: return IsFigure(d);
        case ControlKind::Frame:
        case ControlKind::Line:
        case ControlKind::RoundedRectangle:
        case ControlKind::MenuItem: return false;
    }
    return false;
}

std::vector<std::size_t> TabOrder(const Window& window) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < window.Controls().size(); ++i) {
        if (!IsTabStop(window, i)) continue;
        if (IsFlag(window, i)) {
            order.insert(order.begin(), i);
        } else {
            order.push_back(i);
        }
    }
    return order;
}

}  // namespace varnaga::presentation
