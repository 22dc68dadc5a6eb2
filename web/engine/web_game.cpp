/*
 * Joins the engine to the page in both directions. Player events arrive as indexes, are resolved
 * to a window and passed to the engine; changes come back through observer callbacks, which turn
 * an object's address into its indexes and send its present state to the page. The two address
 * maps, filled once in the constructor, and the current screen fit are the state these paths
 * share. Message boxes, help and the end of the program go straight to the page.
 */
#include "web/engine/web_game.h"

#include "core/spoken_name.h"
#include "presentation/box_text.h"
#include "web/engine/browser_calls.h"
#include "presentation/layout_json.h"

namespace varnaga::web {

namespace {

// Red 255, green 128 and blue 0 pack to 0xFF8000.
int PackedColour(Rgb c) { return (c.red << 16) | (c.green << 8) | c.blue; }

// Each answer has its own bit: visible and enabled but unchecked gives 1 + 2 = 3, visible and
// checked but disabled gives 1 + 4 = 5.
int Flags(const Control& c) { return (c.Visible() ? 1 : 0) | (c.Enabled() ? 2 : 0) | (c.Checked() ? 4 : 0); }

int StateNumber(WindowState state) {
    switch (state) {
        case WindowState::Unloaded: return 0;
        case WindowState::Hidden: return 1;
        case WindowState::Shown: return 2;
    }
    return 0;
}

int IconNumber(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return 0;
        case MessageIcon::Information: return 1;
        case MessageIcon::Warning: return 2;
    }
    return 0;
}

}  // namespace

// The clock, dice and game are built in that order because each is handed the one before.
// Observers are attached only in the body, so changes made while the game is being built are not
// reported. The maps are keyed by address, so windows and controls must stay where they are.
WebGame::WebGame(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      dice_(*clock_),
      game_(Services{.dice = dice_, .messages = static_cast<MessageBoxes&>(*this), .frontEnd = static_cast<FrontEnd&>(*this)}) {
    game_.SetAnnouncing(true);
    const auto windows = game_.windows.All();
    for (std::size_t w = 0; w < windows.size(); ++w) {
        windowIndex_[windows[w]] = w;
        windows[w]->SetObserver(this);
        auto controls = windows[w]->Controls();
        for (std::size_t c = 0; c < controls.size(); ++c) {
            controlIndex_[&controls[c]] = {w, c};
            controls[c].SetObserver(this);
        }
    }
}

// Members are destroyed in reverse order, the maps before the game, so the observers are detached
// first; a late callback would otherwise look into a destroyed map.
WebGame::~WebGame() {
    for (Window* window : game_.windows.All()) {
        window->SetObserver(nullptr);
        for (Control& control : window->Controls()) control.SetObserver(nullptr);
    }
}

Window* WebGame::WindowAt(std::size_t window) {
    const auto windows = game_.windows.All();
    // A negative number cast to std::size_t by the caller becomes huge and fails this test too, so
    // the event is dropped.
    return window < windows.size() ? windows[window] : nullptr;
}

// The page's live region is always there to be read: every event tells
// what it changed.
void WebGame::Announce(const EventResult& result) {
    if (!result.announcement.empty()) page::Announce(result.announcement.c_str());
}

void WebGame::Click(std::size_t window, std::size_t control) {
    if (Window* target = WindowAt(window)) Announce(game_.Click(*target, control));
}

void WebGame::Type(std::size_t window, std::size_t control, std::string_view text) {
    if (Window* target = WindowAt(window)) Announce(game_.Type(*target, control, text));
}

void WebGame::Close(std::size_t window) {
    if (Window* target = WindowAt(window)) Announce(game_.Close(*target));
}


void WebGame::SendControl(std::size_t window, std::size_t control) {
    const Window& w = *game_.windows.All()[window];
    const Control& c = w.Controls()[control];
    const std::string spoken = SpokenName(w, c);
    const std::string layout = presentation::ControlLayoutJson(w, control, fit_);
    page::ControlChanged(static_cast<int>(window), static_cast<int>(control), c.Text().c_str(), Flags(c),
                         PackedColour(c.Fore()), PackedColour(c.Back()), spoken.c_str(), layout.c_str());
}

// An unchanged fit sends nothing. The new one is stored before the loop because SendControl reads
// it, and windows that are not loaded are skipped, since WindowStateChanged sends them whole when
// they are shown.
void WebGame::SetScreen(presentation::Screen screen) {
    const presentation::ScreenFit fit = presentation::FitFor(game_.windows.All(), screen);
    if (fit == fit_) return;
    fit_ = fit;
    const auto windows = game_.windows.All();
    for (std::size_t w = 0; w < windows.size(); ++w) {
        if (!windows[w]->Loaded()) continue;
        for (std::size_t c = 0; c < windows[w]->Controls().size(); ++c) SendControl(w, c);
    }
}

void WebGame::SendWindow(std::size_t window) {
    const Window& w = *game_.windows.All()[window];
    page::WindowCaption(static_cast<int>(window), w.Caption().c_str());
    for (std::size_t c = 0; c < w.Controls().size(); ++c) SendControl(window, c);
    page::WindowSummary(static_cast<int>(window), WindowSummary(w).c_str());
}

void WebGame::Show(const Message& message) {
    page::ShowBox(presentation::BoxText(message.text).c_str(), IconNumber(message.icon), message.title.c_str());
}

void WebGame::EndProgram() { page::EndProgram(); }

void WebGame::OpenHelp() { page::OpenHelp(); }

void WebGame::WindowStateChanged(const Window& window) {
    const std::size_t index = windowIndex_.at(&window);
    // The contents go before the state, so the page already holds them when it learns the window
    // is shown.
    if (window.State() == WindowState::Shown) SendWindow(index);
    page::WindowState(static_cast<int>(index), StateNumber(window.State()));
}

void WebGame::WindowCaptionChanged(const Window& window) {
    page::WindowCaption(static_cast<int>(windowIndex_.at(&window)), window.Caption().c_str());
}

void WebGame::WindowBroughtToFront(const Window& window) {
    page::WindowToFront(static_cast<int>(windowIndex_.at(&window)));
}

void WebGame::ControlChanged(const Control& control) {
    // An address missing from the map makes at throw.
    const auto [window, index] = controlIndex_.at(&control);
    SendControl(window, index);
}

}  // namespace varnaga::web
