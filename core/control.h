#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnaga {

enum class ControlKind {
    Label,
    CommandButton,
    TextBox,
    OptionButton,
    Frame,
    Picture,
    Line,
    RoundedRectangle,
    MenuItem,
};

enum class Alignment { Left, Centre, Right };

enum class PointerShape { Arrow, Cross };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kLightGrey{192, 192, 192};
// The face colour of windows and buttons in the desktop scheme the game was
// drawn for; a default back colour is this one.
inline constexpr Rgb kWindowFace{212, 208, 200};

inline constexpr const char* kSansSerif = "MS Sans Serif";
inline constexpr const char* kSerif = "MS Serif";

struct Font {
    const char* family = kSansSerif;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One row of a window's design table. Places are twips from the window's
// corner or, with a parent frame, from the frame's corner; a line runs from
// (left, top) to (right, bottom) instead. A menu item's parent is the menu
// that holds it, none for an item on the menu bar.
struct ControlDesign {
    const char* name = "";
    ControlKind kind = ControlKind::Label;
    const char* caption = "";
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char* parent = nullptr;
    Font font{};
    Rgb fore = kBlack;
    Rgb back = kWindowFace;
    Alignment alignment = Alignment::Left;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    const char* picture = nullptr;
    bool stretch = false;
    bool graphical = false;
    PointerShape pointer = PointerShape::Arrow;
    const char* shortcut = nullptr;
    // What a screen reader says where the caption does not tell: a phrase of
    // the control's own, or the control whose caption names it ("Label23",
    // "Деньги:", names the money beside it).
    const char* spoken = nullptr;
    const char* captionedBy = nullptr;
    // Drawn only to look at (the pointer to the flag, the emblem): a screen
    // reader passes over it.
    bool decoration = false;
    // A text box that takes a number: a touch screen offers its number keys
    // (what may be typed stays the same).
    bool numeric = false;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    // A label that starts hidden and disabled only stores a figure; the
    // player never sees it, and its place may lie outside the window.
    bool StoresOnly() const { return kind == ControlKind::Label && !visible && !enabled; }
    bool Decorates() const { return decoration || kind == ControlKind::Line || kind == ControlKind::RoundedRectangle; }
};

class Control;

class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void ControlChanged(const Control& control) = 0;
};

// A control as the rules see it: what it shows and whether it can be used.
// Setters tell the observer (the view) and do nothing else.
class Control {
public:
    explicit Control(const ControlDesign& design);

    const ControlDesign& Design() const { return *design_; }
    std::string_view Name() const { return design_->name; }
    ControlKind Kind() const { return design_->kind; }

    // Caption or text, whichever the kind shows.
    const std::string& Text() const { return text_; }
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    bool Checked() const { return checked_; }
    Rgb Fore() const { return fore_; }
    Rgb Back() const { return back_; }
    // How many times a rule has written the text, the same text again included.
    unsigned long Writes() const { return writes_; }

    void SetText(std::string_view text);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetChecked(bool checked);
    void SetFore(Rgb colour);
    void SetBack(Rgb colour);

    // Back to the window's design, as every load does.
    void Reset();

    void SetObserver(ControlObserver* observer) { observer_ = observer; }

private:
    void Changed();

    const ControlDesign* design_;
    std::string text_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    unsigned long writes_ = 0;
    Rgb fore_;
    Rgb back_;
    ControlObserver* observer_ = nullptr;
};

}  // namespace varnaga
