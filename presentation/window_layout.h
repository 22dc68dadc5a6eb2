#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/window.h"
#include "presentation/metrics.h"
#include "presentation/text_layout.h"

namespace varnaga::presentation {

// A control as it is presented now: its box in its parent (the window's
// content or its frame) and in the content, and its text as it is drawn.
struct ControlLayout {
    std::size_t index = 0;
    Rect box;
    Rect inContent;
    bool showsText = false;
    TextBlock text;
};

// A menu bar item: its place on the bar, its caption as drawn.
struct MenuItemLayout {
    std::size_t index = 0;
    Rect box;
    TextBlock text;
};

// A window as every edition draws it: the size of its content, its menu
// bar, and each control that is drawn (a figure only stored is not).
struct WindowLayout {
    Size content;
    int menuBarHeight = 0;
    std::vector<MenuItemLayout> menuBar;
    std::vector<ControlLayout> controls;
};

WindowLayout LayOut(const Window& window);
ControlLayout LayOutControl(const Window& window, std::size_t index);

// Whether the control is drawn at all: a figure only stored is not, nor a
// menu item, which its menu draws.
bool IsDrawn(const ControlDesign& design);
// The control's design box in the window's content, its frames' places added.
Rect InContent(const Window& window, const ControlDesign& design);
// Whether a control of the kind shows a text of its own.
bool ShowsText(ControlKind kind);

// The layout as text, one line a control, for a reader and a test to see.
std::string Described(const Window& window);
// A text's lines so, one line each, below its control's.
void DescribeText(std::string& out, const TextBlock& text);

}  // namespace varnaga::presentation
