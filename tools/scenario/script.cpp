#include "tools/scenario/script.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "core/control.h"
#include "presentation/screen_layout.h"
#include "presentation/window_layout.h"
#include "tools/scenario/harness.h"
#include "tools/scenario/script_words.h"
#include "tools/scenario/state_trace.h"

namespace varnaga {

namespace {

struct Target {
    Window* window = nullptr;
    std::size_t control = Window::npos;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string MessageText(const Message& m) {
    std::string text;
    if (m.icon != MessageIcon::None) text += std::string(IconWord(m.icon)) + " ";
    return text + "title " + Quoted(m.title) + " " + Quoted(m.text);
}

// Splits "WORD REST" at the first space; REST keeps every later space.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return {text, {}};
    return {text.substr(0, space), text.substr(space + 1)};
}

// " = TEXT", or " =" alone for the empty text.
std::optional<std::string_view> AfterEquals(std::string_view rest) {
    if (rest == "=") return std::string_view{};
    if (rest.starts_with("= ")) return rest.substr(2);
    return std::nullopt;
}

class ScriptRun {
public:
    ScriptRun(std::ostream* trace, std::ostream* layouts) : layouts_(layouts) {
        if (trace != nullptr) trace_.emplace(*trace);
    }

    std::vector<ScriptFailure> Run(std::istream& script) {
        std::string line;
        while (std::getline(script, line)) {
            ++lineNumber_;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line.front() == '#') continue;
            Execute(line);
            if (trace_) trace_->After(lineNumber_, harness_);
        }
        lineNumber_ = 0;
        CheckDice();
        for (std::size_t i = expectedMessages_; i < harness_.shown.size(); ++i) {
            Fail("no further message box", MessageText(harness_.shown[i].message));
        }
        return std::move(failures_);
    }

private:
    void Fail(std::string expected, std::string actual) {
        failures_.push_back({lineNumber_, std::move(expected), std::move(actual)});
    }

    void CheckDice() {
        const auto& misfits = harness_.dice.Misfits();
        for (; reportedMisfits_ < misfits.size(); ++reportedMisfits_) {
            Fail("a queued roll within its call's range", misfits[reportedMisfits_]);
        }
    }

    void StartIfNeeded() {
        if (started_) return;
        started_ = true;
        harness_.game.Start();
    }

    Window* FindWindow(std::string_view name) {
        Window* window = harness_.game.windows.Find(name);
        if (window == nullptr) Fail("a window named " + std::string(name), "none");
        return window;
    }

    std::optional<Target> FindTarget(std::string_view dotted) {
        std::size_t dot = dotted.find('.');
        if (dot == std::string_view::npos) {
            Fail("FORM.CONTROL", std::string(dotted));
            return std::nullopt;
        }
        Window* window = FindWindow(dotted.substr(0, dot));
        if (window == nullptr) return std::nullopt;
        std::size_t control = window->IndexOf(dotted.substr(dot + 1));
        if (control == Window::npos) {
            Fail("a control named " + std::string(dotted), "none");
            return std::nullopt;
        }
        return Target{window, control};
    }

    bool Reachable(const Target& target, std::string_view what) {
        std::string why = target.window->WhyUnreachable(target.control);
        if (why.empty()) return true;
        Fail(std::string(what) + " " + std::string(target.window->Name()) + "." +
                 std::string(target.window->Controls()[target.control].Name()),
             why);
        return false;
    }

    void Execute(std::string_view line) {
        auto [command, rest] = SplitWord(line);
        if (command == "roll") return Roll(rest);
        if (command == "seed") return SeedDice(rest);
        StartIfNeeded();
        if (command == "expect") {
            Expect(rest);
        } else if (command == "layout") {
            Layout(rest);
        } else if (harness_.programEnded) {
            Fail("only expect after the end of the game", std::string(line));
        } else if (command == "click") {
            Click(rest);
        } else if (command == "type") {
            TypeText(rest);
        } else if (command == "close") {
            CloseWindow(rest);
        } else if (command == "set") {
            Set(rest);
        } else {
            Fail("a command", std::string(line));
        }
        CheckDice();
    }

    // What every edition draws of the window, or of it on a screen
    // ("Form1 360x640 touch"): it reads without touching, as an expect does.
    void Layout(std::string_view words) {
        auto [name, rest] = SplitWord(words);
        Window* window = FindWindow(name);
        if (window == nullptr) return;
        if (!window->Loaded()) return Fail(std::string(name) + " loaded to lay out", "the window is unloaded");
        presentation::ScreenFit fit;
        if (!rest.empty()) {
            auto [size, pointer] = SplitWord(rest);
            const std::size_t by = size.find('x');
            const auto width = by == std::string_view::npos ? std::nullopt : Whole(size.substr(0, by));
            const auto height = by == std::string_view::npos ? std::nullopt : Whole(size.substr(by + 1));
            const auto sensible = [](std::optional<long long> v) { return v && *v > 0 && *v <= 100000; };
            if (!sensible(width) || !sensible(height) || (!pointer.empty() && pointer != "touch")) {
                return Fail("a screen such as 360x640 touch", std::string(rest));
            }
            const presentation::Screen screen{static_cast<int>(*width), static_cast<int>(*height), pointer == "touch"};
            fit = presentation::FitFor(harness_.game.windows.All(), screen);
        }
        if (layouts_ != nullptr) *layouts_ << lineNumber_ << ": " << presentation::Described(*window, fit);
    }

    static std::optional<long long> Whole(std::string_view word) {
        long long value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
        return value;
    }

    void Roll(std::string_view rest) {
        while (!rest.empty()) {
            auto [word, more] = SplitWord(rest);
            rest = more;
            if (word.empty()) continue;
            auto value = Whole(word);
            if (!value) return Fail("a whole number to roll", std::string(word));
            harness_.dice.Queue(static_cast<int>(*value));
        }
    }

    void SeedDice(std::string_view rest) {
        auto value = Whole(rest);
        if (!value) return Fail("a whole number seed", std::string(rest));
        harness_.dice.Seed(static_cast<std::uint64_t>(*value));
    }

    void Click(std::string_view rest) {
        auto target = FindTarget(rest);
        if (!target || !Reachable(*target, "a click on")) return;
        harness_.game.Click(*target->window, target->control);
    }

    void TypeText(std::string_view rest) {
        auto [name, text] = SplitWord(rest);
        auto target = FindTarget(name);
        if (!target || !Reachable(*target, "typing into")) return;
        if (target->window->Controls()[target->control].Kind() != ControlKind::TextBox) {
            return Fail("a text box", std::string(name));
        }
        harness_.game.Type(*target->window, target->control, text);
    }

    void CloseWindow(std::string_view name) {
        Window* window = FindWindow(name);
        if (window == nullptr) return;
        if (window->State() != WindowState::Shown) {
            return Fail(std::string(name) + " on screen to close", std::string(StateWord(window->State())));
        }
        harness_.game.Close(*window);
    }

    void Set(std::string_view rest) {
        auto [name, assignment] = SplitWord(rest);
        auto target = FindTarget(name);
        if (!target) return;
        Control& control = target->window->At(target->control);
        if (auto text = AfterEquals(assignment)) return control.SetText(*text);
        auto [is, word] = SplitWord(assignment);
        if (is == "is") {
            if (word == "visible") return control.SetVisible(true);
            if (word == "hidden") return control.SetVisible(false);
            if (word == "enabled") return control.SetEnabled(true);
            if (word == "disabled") return control.SetEnabled(false);
            if (word == "checked") return control.SetChecked(true);
            if (word == "unchecked") return control.SetChecked(false);
        }
        Fail("= TEXT or is visible|hidden|enabled|disabled|checked|unchecked", std::string(assignment));
    }

    void Expect(std::string_view rest) {
        if (rest == "ended") return ExpectEnded(true);
        if (rest == "running") return ExpectEnded(false);
        if (rest == "no message") return ExpectNoMessage();
        auto [subject, tail] = SplitWord(rest);
        if (subject == "message") return ExpectMessage(tail);
        if (subject == "during") return ExpectDuring(tail);
        if (subject.find('.') == std::string_view::npos) return ExpectWindow(subject, tail);
        ExpectControl(subject, tail);
    }

    void ExpectEnded(bool ended) {
        if (harness_.programEnded != ended) {
            Fail(ended ? "ended" : "running", harness_.programEnded ? "ended" : "running");
        }
    }

    void ExpectNoMessage() {
        if (expectedMessages_ < harness_.shown.size()) {
            Fail("no message box", MessageText(harness_.shown[expectedMessages_].message));
        }
    }

    void ExpectMessage(std::string_view tail) {
        Message wanted;
        auto [word, more] = SplitWord(tail);
        if (word == "information" || word == "warning") {
            wanted.icon = word == "information" ? MessageIcon::Information : MessageIcon::Warning;
            tail = more;
        }
        if (tail.starts_with("title ")) {
            tail.remove_prefix(6);
            std::size_t end = tail.find(" = ");
            if (end == std::string_view::npos && tail.ends_with(" =")) end = tail.size() - 2;
            if (end == std::string_view::npos) return Fail("title TITLE = TEXT", std::string(tail));
            wanted.title.assign(tail.substr(0, end));
            tail.remove_prefix(end + 1);
        }
        auto text = AfterEquals(tail);
        if (!text) return Fail("expect message [ICON] [title TITLE] = TEXT", std::string(tail));
        wanted.text.assign(*text);
        if (expectedMessages_ >= harness_.shown.size()) return Fail(MessageText(wanted), "no message box");
        const Message& actual = harness_.shown[expectedMessages_++].message;
        if (actual.text != wanted.text || actual.icon != wanted.icon || actual.title != wanted.title) {
            Fail(MessageText(wanted), MessageText(actual));
        }
    }

    void ExpectDuring(std::string_view tail) {
        auto [name, assignment] = SplitWord(tail);
        auto text = AfterEquals(assignment);
        if (!text) return Fail("expect during FORM.CONTROL = TEXT", std::string(tail));
        if (expectedMessages_ == 0) return Fail("a message box expected before", "none");
        const auto& snapshot = harness_.shown[expectedMessages_ - 1].snapshot;
        auto found = snapshot.find(std::string(name));
        if (found == snapshot.end()) return Fail(std::string(name) + " loaded during the box", "not loaded");
        if (found->second != *text) Fail(Quoted(*text), Quoted(found->second));
    }

    void ExpectWindow(std::string_view name, std::string_view tail) {
        Window* window = FindWindow(name);
        if (window == nullptr) return;
        if (auto caption = AfterEquals(tail)) {
            if (!window->Loaded()) return Fail(Quoted(*caption), "the window is unloaded");
            if (window->Caption() != *caption) Fail(Quoted(*caption), Quoted(window->Caption()));
            return;
        }
        auto [is, word] = SplitWord(tail);
        if (is != "is") return Fail("= TEXT or is shown|hidden|unloaded", std::string(tail));
        if (word != StateWord(window->State())) Fail(std::string(word), std::string(StateWord(window->State())));
    }

    static std::optional<Rgb> ParseRgb(std::string_view text) {
        int parts[3] = {};
        for (int i = 0; i < 3; ++i) {
            std::size_t comma = text.find(',');
            std::string_view part = i < 2 ? text.substr(0, comma) : text;
            auto value = Whole(part);
            if (!value || *value < 0 || *value > 255 || (i < 2 && comma == std::string_view::npos)) return std::nullopt;
            parts[i] = static_cast<int>(*value);
            if (i < 2) text.remove_prefix(comma + 1);
        }
        return Rgb{static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                   static_cast<std::uint8_t>(parts[2])};
    }

    void ExpectControl(std::string_view name, std::string_view tail) {
        auto target = FindTarget(name);
        if (!target) return;
        if (!target->window->Loaded()) return Fail(std::string(name) + " in a loaded window", "the window is unloaded");
        const Control& control = target->window->Controls()[target->control];
        if (auto text = AfterEquals(tail)) {
            if (control.Text() != *text) Fail(Quoted(*text), Quoted(control.Text()));
            return;
        }
        auto [word, more] = SplitWord(tail);
        if (word == "is") return ExpectControlIs(control, more);
        if (word == "colors") return ExpectColours(control, more);
        Fail("= TEXT, is WORD or colors R,G,B on R,G,B", std::string(tail));
    }

    void ExpectControlIs(const Control& control, std::string_view word) {
        struct Check {
            std::string_view yes;
            std::string_view no;
            bool value;
        };
        const Check checks[] = {{"visible", "hidden", control.Visible()},
                                {"enabled", "disabled", control.Enabled()},
                                {"checked", "unchecked", control.Checked()}};
        for (const Check& check : checks) {
            if (word == check.yes || word == check.no) {
                bool wanted = word == check.yes;
                if (wanted != check.value) Fail(std::string(word), std::string(check.value ? check.yes : check.no));
                return;
            }
        }
        Fail("visible|hidden|enabled|disabled|checked|unchecked", std::string(word));
    }

    void ExpectColours(const Control& control, std::string_view tail) {
        auto [foreText, more] = SplitWord(tail);
        auto [on, backText] = SplitWord(more);
        auto fore = ParseRgb(foreText);
        auto back = ParseRgb(backText);
        if (!fore || !back || on != "on") return Fail("colors R,G,B on R,G,B", std::string(tail));
        if (control.Fore() != *fore || control.Back() != *back) {
            Fail(RgbText(*fore) + " on " + RgbText(*back), RgbText(control.Fore()) + " on " + RgbText(control.Back()));
        }
    }

    Harness harness_;
    std::optional<StateTrace> trace_;
    std::vector<ScriptFailure> failures_;
    std::size_t expectedMessages_ = 0;
    std::size_t reportedMisfits_ = 0;
    int lineNumber_ = 0;
    bool started_ = false;
    std::ostream* layouts_ = nullptr;
};

}  // namespace

std::vector<ScriptFailure> RunScript(std::istream& script, std::ostream* trace, std::ostream* layouts) {
    return ScriptRun(trace, layouts).Run(script);
}

}  // namespace varnaga
