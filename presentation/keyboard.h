#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/window.h"

namespace varnaga::presentation {

// What a key does in the game, the same in every edition.
enum class KeyAction {
    CloseWindow,   // the close box of a secondary window; it never ends the game
    PressFocused,  // the button, option or flag that has the focus
    NextStop,      // Tab goes round the window's stops
    PreviousStop,
    MenuBar,       // to the menu bar and back
    AccessKey,     // Alt and the underlined letter of a caption or menu item
    MenuAccessKey, // Alt and the underlined letter of a menu bar's item that acts
    Shortcut,      // a menu item's own key (F1, F5)
};

// Where the key is heard.
enum class KeyReach {
    FocusedControl,
    Window,           // the game window that has the focus
    SecondaryWindow,  // any game window but the main and the name window
    WindowWithMenu,
    MenuWindow,       // anywhere in the window that holds the menu item
    EveryWindow,      // any game window, the help page's too, while the main window is shown
};

struct KeyRule {
    const char* key;  // the key's name as the browser names it ("Escape", "F10"; "Letter" for any letter)
    bool alt;
    bool shift;
    KeyAction action;
    KeyReach reach;
};

inline constexpr KeyRule kKeyRules[] = {
    {"Escape", false, false, KeyAction::CloseWindow, KeyReach::SecondaryWindow},
    {"Enter", false, false, KeyAction::PressFocused, KeyReach::FocusedControl},
    {" ", false, false, KeyAction::PressFocused, KeyReach::FocusedControl},
    {"Tab", false, false, KeyAction::NextStop, KeyReach::Window},
    {"Tab", false, true, KeyAction::PreviousStop, KeyReach::Window},
    {"F10", false, false, KeyAction::MenuBar, KeyReach::WindowWithMenu},
    {"Alt", true, false, KeyAction::MenuBar, KeyReach::WindowWithMenu},
    {"Letter", true, false, KeyAction::AccessKey, KeyReach::Window},
    // The main window's menu bar answers from every window, so that a player
    // opens any window from any other; a window's own access key comes first.
    {"Letter", true, false, KeyAction::MenuAccessKey, KeyReach::EveryWindow},
    {"Shortcut", false, false, KeyAction::Shortcut, KeyReach::MenuWindow},
};

// The Russian layout's letter on each key, for a player whose keyboard is
// set to Latin letters when he presses Alt and an access key. Keys are
// named by their place, as the browser names them, with the Latin letter
// the key bears on the usual layout.
struct LayoutKey {
    const char* code;
    char latin;
    const char* russian;  // UTF-8, lower case
};

inline constexpr LayoutKey kRussianLayout[] = {
    {"KeyQ", 'q', "й"}, {"KeyW", 'w', "ц"}, {"KeyE", 'e', "у"}, {"KeyR", 'r', "к"}, {"KeyT", 't', "е"},
    {"KeyY", 'y', "н"}, {"KeyU", 'u', "г"}, {"KeyI", 'i', "ш"}, {"KeyO", 'o', "щ"}, {"KeyP", 'p', "з"},
    {"BracketLeft", '[', "х"}, {"BracketRight", ']', "ъ"}, {"KeyA", 'a', "ф"}, {"KeyS", 's', "ы"},
    {"KeyD", 'd', "в"}, {"KeyF", 'f', "а"}, {"KeyG", 'g', "п"}, {"KeyH", 'h', "р"}, {"KeyJ", 'j', "о"},
    {"KeyK", 'k', "л"}, {"KeyL", 'l', "д"}, {"Semicolon", ';', "ж"}, {"Quote", '\'', "э"}, {"KeyZ", 'z', "я"},
    {"KeyX", 'x', "ч"}, {"KeyC", 'c', "с"}, {"KeyV", 'v', "м"}, {"KeyB", 'b', "и"}, {"KeyN", 'n', "т"},
    {"KeyM", 'm', "ь"}, {"Comma", ',', "б"}, {"Period", '.', "ю"}, {"Backquote", '`', "ё"},
};

// The letter of the Russian layout on the key that bears `latin`; empty for none.
std::string RussianLetterOn(char latin);

// The game's rule for a key, named as the browser names it; null where the
// game leaves the key to the toolkit.
const KeyRule* RuleFor(std::string_view key, bool alt, bool shift);

// The Latin letter or sign on the key that bears the Russian layout's
// `russian`, so that Alt+F reaches "&Файл" with the Latin layout on; 0 for none.
char LatinKeyOf(std::string_view russian);

// What Alt and the letter reach in the window: an item of its menu bar
// first, then a control the player can reach; npos for nothing.
std::size_t AccessKeyTarget(const Window& window, std::string_view letter);

// A letter as an access key matches it: in lower case (Latin and Cyrillic).
std::string AccessLetter(std::string_view letter);

// The control's access key, in lower case; empty where its caption marks none.
std::string AccessKeyOf(const Control& control);

// Whether the menu item answers its access key from every game window, the
// MenuAccessKey rule: an item on the bar that acts, not one that opens a
// menu, which belongs to its own window.
bool AnswersFromEveryWindow(const Window& window, std::size_t item);

// Whether the keyboard stops at the control: a button, a text box, an
// option, the flag (a picture that acts), or a figure, read-only.
bool IsTabStop(const Window& window, std::size_t index);

// The stops of a window in the order Tab visits them: the flag first, so
// that the window opens on it, then the design's order.
std::vector<std::size_t> TabOrder(const Window& window);

}  // namespace varnaga::presentation
