#include "game/announcement.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/spoken_name.h"

namespace varnaga {

namespace {

// The day, the month and the year are one figure to the ear: "Дата: 7.1.1989".
struct SpokenTogether {
    std::string_view window;
    std::string_view frame;
    std::array<std::string_view, 3> figures;
    std::string_view separator;
};
constexpr SpokenTogether kDate{"Form1", "Frame1", {"Label1", "Label2", "Label30"}, "."};

bool IsDateFigure(const Window& window, std::string_view control) {
    return window.Name() == kDate.window &&
           std::find(kDate.figures.begin(), kDate.figures.end(), control) != kDate.figures.end();
}

std::string DatePhrase(const Window& window) {
    std::string phrase = window.Peek(kDate.frame)->Text() + ": ";
    for (std::size_t i = 0; i < kDate.figures.size(); ++i) {
        if (i > 0) phrase += kDate.separator;
        phrase += window.Peek(kDate.figures[i])->Text();
    }
    return phrase;
}

// Decorations say nothing, and what the player types he has heard already.
bool Announces(const Control& control) {
    switch (control.Kind()) {
        case ControlKind::Line:
        case ControlKind::RoundedRectangle:
        case ControlKind::MenuItem:
        case ControlKind::TextBox: return false;
        default: return !control.Design().StoresOnly() && !control.Design().Decorates();
    }
}

// "Деньги:" is heard with the money it names, never alone.
bool NamesAFigure(const Window& window, const Control& control) {
    return std::any_of(window.Controls().begin(), window.Controls().end(), [&](const Control& other) {
        return other.Design().captionedBy != nullptr && control.Name() == other.Design().captionedBy;
    });
}

// A figure with a phrase of its own ("Выпало:") is the answer to the
// player's action, heard each time a rule gives it, the same as before or not:
// the wheel may stop on the same parity twice.
bool WrittenAgain(const Control& control, unsigned long writesBefore) {
    return control.Kind() == ControlKind::Label && control.Design().spoken != nullptr && control.Writes() != writesBefore;
}

bool CanBeUsed(ControlKind kind) { return kind == ControlKind::CommandButton || kind == ControlKind::OptionButton; }

}  // namespace

void Announcer::BeforeEvent() {
    before_.clear();
    for (const Window* window : windows_.All()) {
        if (window->State() != WindowState::Shown) continue;
        WindowSeen seen{window, {}};
        seen.controls.reserve(window->Controls().size());
        for (const Control& control : window->Controls()) {
            seen.controls.push_back({control.Text(), control.Visible(), control.Enabled(), control.Writes()});
        }
        before_.push_back(std::move(seen));
    }
}

std::vector<std::string> Announcer::Changes() const {
    std::vector<std::string> mainChanges;
    std::vector<std::string> changes;
    for (const WindowSeen& seen : before_) {
        const Window& window = *seen.window;
        if (window.State() != WindowState::Shown) continue;
        auto controls = window.Controls();
        auto textChanged = [&](std::size_t i) {
            return controls[i].Text() != seen.controls[i].text || controls[i].Visible() != seen.controls[i].visible;
        };
        std::vector<std::string> phrases;
        bool dateChanged = false;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& control = controls[i];
            const Seen& was = seen.controls[i];
            if (!Announces(control) || NamesAFigure(window, control)) continue;
            // A caption that changes changes what its figure is called.
            bool changed = textChanged(i) || WrittenAgain(control, was.writes);
            if (const char* caption = control.Design().captionedBy) {
                const std::size_t captionIndex = window.IndexOf(caption);
                if (captionIndex != Window::npos) changed = changed || textChanged(captionIndex);
            }
            if (IsDateFigure(window, control.Name())) {
                dateChanged = dateChanged || changed;
                continue;
            }
            const bool usableBefore = was.visible && was.enabled;
            const bool usable = control.Visible() && control.Enabled();
            if (CanBeUsed(control.Kind()) && usable != usableBefore) {
                phrases.push_back((usable ? "Доступно: " : "Недоступно: ") + SpokenName(window, control));
                continue;
            }
            if (!changed) continue;
            if (control.Visible()) {
                if (!control.Text().empty() || control.Kind() == ControlKind::Picture) {
                    phrases.push_back(SpokenName(window, control));
                }
            } else if (control.Kind() == ControlKind::Label && was.visible) {
                phrases.push_back("Скрыто: " + SpokenName(window, control));
            }
        }
        // A turn is heard from its new date on.
        if (dateChanged) phrases.insert(phrases.begin(), DatePhrase(window));
        std::vector<std::string>& heard = &window == &windows_.Main() ? mainChanges : changes;
        heard.insert(heard.end(), phrases.begin(), phrases.end());
    }
    changes.insert(changes.end(), mainChanges.begin(), mainChanges.end());
    return changes;
}

std::string Announcer::AfterEvent() const { return JoinedChanges(Changes()); }

std::string WindowSummary(const Window& window) {
    std::vector<std::string> phrases;
    for (const Control& control : window.Controls()) {
        if (!control.Visible() || !Announces(control) || NamesAFigure(window, control)) continue;
        if (const char* parent = control.Design().parent) {
            const Control* frame = window.Peek(parent);
            if (frame != nullptr && !frame->Visible()) continue;
        }
        const std::string name = SpokenName(window, control);
        if (name.empty()) continue;
        phrases.push_back(CanBeUsed(control.Kind()) && !control.Enabled() ? "Недоступно: " + name : name);
    }
    return JoinedChanges(phrases);
}

std::string JoinedChanges(const std::vector<std::string>& changes) {
    std::string text;
    for (const std::string& phrase : changes) {
        if (!text.empty()) text += ". ";
        text += phrase;
    }
    return text;
}

}  // namespace varnaga
