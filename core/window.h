#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/control.h"

namespace varnaga {

// One cell of the window as a screen too narrow for its design shows it:
// the controls it holds and its share of its row, in twelfths; a row is
// full at twelve. One control takes the whole cell; several, named with a
// blank between, are kept together as they are drawn, as is a frame whose
// own controls no later cell names; names joined by "|" share one place,
// one of them shown at a time. A frame whose own controls the cells after
// it name holds them in rows of its own, and with a share of 0 draws round
// them wherever they are placed, taking no room itself.
struct NarrowCell {
    const char* controls = "";
    int span = 12;
};

struct WindowDesign {
    const char* name = "";
    const char* caption = "";
    int width = 0;  // outer size, twips
    int height = 0;
    Rgb back = kWindowFace;
    std::span<const ControlDesign> controls;
    // Every control the player sees, in the order a narrow screen shows them.
    std::span<const NarrowCell> narrow;
};

enum class WindowState { Unloaded, Hidden, Shown };

class Window;

class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void WindowStateChanged(const Window& window) = 0;
    virtual void WindowCaptionChanged(const Window& window) = 0;
    virtual void WindowBroughtToFront(const Window& window) = 0;
};

// One window for the whole run. A rule that reads or writes a control of an
// unloaded window loads it hidden first; loading resets every control to the
// design and then runs the load rule. Hiding keeps everything; the player's
// close box unloads.
class Window {
public:
    using Rule = std::function<void()>;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    explicit Window(const WindowDesign& design);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowDesign& Design() const { return *design_; }
    std::string_view Name() const { return design_->name; }
    WindowState State() const { return state_; }
    bool Loaded() const { return state_ != WindowState::Unloaded; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);

    void Touch();
    void Show();
    void Hide();
    void Close();

    // A rule's access: touches the window.
    Control& operator[](std::string_view name);
    Control& At(std::size_t index);

    // A look without touching, for views and checks.
    std::size_t IndexOf(std::string_view name) const;
    const Control* Peek(std::string_view name) const;
    std::span<const Control> Controls() const { return controls_; }
    std::span<Control> Controls() { return controls_; }

    void SetLoadRule(Rule rule) { loadRule_ = std::move(rule); }
    void SetClickRule(std::string_view control, Rule rule);
    // Whether a click on the control runs a rule at all.
    bool Reacts(std::size_t index) const { return static_cast<bool>(clickRules_.at(index)); }

    // Why the player cannot click or type into the control now; empty when he can.
    std::string WhyUnreachable(std::size_t index) const;
    // The player's click: an option button checks itself (and clears the
    // others of its frame) before its rule runs; a click on the option
    // already checked runs nothing.
    void Click(std::size_t index);
    // The player's typing: the text box now holds the text.
    void Type(std::size_t index, std::string_view text);

    void SetObserver(WindowObserver* observer) { observer_ = observer; }

private:
    void Load();
    void SetState(WindowState state);
    std::string WhyControlUnreachable(const Control& control) const;

    const WindowDesign* design_;
    std::vector<Control> controls_;
    std::unordered_map<std::string_view, std::size_t> indexByName_;
    std::vector<Rule> clickRules_;
    Rule loadRule_;
    std::string caption_;
    WindowState state_ = WindowState::Unloaded;
    WindowObserver* observer_ = nullptr;
};

}  // namespace varnaga
