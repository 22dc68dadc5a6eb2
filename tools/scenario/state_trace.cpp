#include "tools/scenario/state_trace.h"

#include <cstdint>
#include <cstdio>

#include "tools/scenario/script_words.h"

namespace varnaga {

namespace {

// One line whatever the text holds; a long text (a pasted megabyte) by its
// length and a hash, which tell two texts apart as well.
std::string Printable(const std::string& text) {
    constexpr std::size_t kLongest = 200;
    char buffer[48];
    if (text.size() > kLongest) {
        std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
        for (unsigned char c : text) hash = (hash ^ c) * 0x100000001B3ull;
        std::snprintf(buffer, sizeof buffer, "<%zu bytes, %016llx>", text.size(),
                      static_cast<unsigned long long>(hash));
        return buffer;
    }
    std::string printable = "\"";
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            printable += buffer;
        } else {
            if (c == '"' || c == '\\') printable += '\\';
            printable += static_cast<char>(c);
        }
    }
    return printable + "\"";
}

std::string ControlState(const Control& control) {
    return Printable(control.Text()) + (control.Visible() ? " visible" : " hidden") +
           (control.Enabled() ? " enabled" : " disabled") + (control.Checked() ? " checked" : " unchecked") + " " +
           RgbText(control.Fore()) + " on " + RgbText(control.Back());
}

// Every window and control, always in the registry's order.
std::vector<std::string> Snapshot(const Harness& harness) {
    std::vector<std::string> entries;
    for (const Window* window : harness.game.windows.All()) {
        const std::string name(window->Name());
        entries.push_back(name + " " + std::string(StateWord(window->State())) + " " + Printable(window->Caption()));
        for (const Control& control : window->Controls()) {
            entries.push_back(name + "." + std::string(control.Name()) + " " + ControlState(control));
        }
    }
    return entries;
}

}  // namespace

void StateTrace::After(int line, const Harness& harness) {
    std::vector<std::string> now = Snapshot(harness);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (i >= previous_.size() || now[i] != previous_[i]) out_ << line << ": " << now[i] << "\n";
    }
    previous_ = std::move(now);
    for (; messages_ < harness.shown.size(); ++messages_) {
        const Message& message = harness.shown[messages_].message;
        out_ << line << ": box " << (message.icon == MessageIcon::None ? "plain" : IconWord(message.icon)) << " " << Printable(message.title) << " "
             << Printable(message.text) << "\n";
    }
}

}  // namespace varnaga
