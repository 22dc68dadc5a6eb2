/*
 * Places a window's controls and menu bar in pixels and writes the result out as text. LayOut goes
 * once through the window's controls: top menu items are set side by side on the bar, the other
 * drawn ones go through LayOutControl, and ControlText breaks and fits the words of both. Each
 * entry keeps its control's index in window.Controls(), which is how Described finds the name
 * again, so a layout goes with the list it was made from.
 */
#include "presentation/window_layout.h"

#include <cmath>
#include <cstdio>

#include "presentation/utf.h"

namespace varnaga::presentation {

namespace {

bool OnMenuBar(const ControlDesign& d) { return d.kind == ControlKind::MenuItem && d.parent == nullptr; }

}  // namespace

Rect InContent(const Window& window, const ControlDesign& d) {
    Rect box = ControlRect(d);
    if (d.parent == nullptr) return box;
    const Control* frame = window.Peek(d.parent);
    // A parent the window does not hold adds nothing: the box stays as the design gives it.
    if (frame == nullptr) return box;
    // Frames may nest, so the sum goes up parent by parent: a box at 5,10 in a frame at 20,30 lies
    // at 25,40, more if that frame has a parent too.
    const Rect outer = InContent(window, frame->Design());
    return {outer.x + box.x, outer.y + box.y, box.width, box.height};
}

bool ShowsText(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CommandButton || kind == ControlKind::OptionButton ||
           kind == ControlKind::Frame || kind == ControlKind::TextBox;
}

bool IsDrawn(const ControlDesign& design) { return design.kind != ControlKind::MenuItem && !design.StoresOnly(); }

ControlLayout LayOutControl(const Window& window, std::size_t index) {
    const Control& control = window.Controls()[index];
    const ControlDesign& d = control.Design();
    ControlLayout layout{index, ControlRect(d), InContent(window, d), ShowsText(d.kind), {}};
    // With no room given, the text is fitted to the design's own box and font.
    if (layout.showsText) layout.text = ControlText(d, control.Text());
    return layout;
}

WindowLayout LayOut(const Window& window) {
    const WindowDesign& design = window.Design();
    WindowLayout layout;
    layout.content = ContentSize(design);
    const auto controls = window.Controls();
    int x = kMenuBarFirstItem;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDesign& d = controls[i].Design();
        if (OnMenuBar(d)) {
            // A copy of the kept block, so moving its lines below leaves the one ControlText holds
            // as it was.
            TextBlock text = ControlText(d, controls[i].Text());
            const double textWidth = text.lines.empty() ? 0 : text.lines.front().width;
            // The padding counts on both sides, and one pixel more: a caption 41.6 wide takes 42 +
            // 1 and twice the padding.
            const int width = static_cast<int>(std::lround(textWidth)) + 2 * kMenuBarItemPadding + 1;
            const Rect box{x, 0, width, kMenuBarHeight};
            // ControlText set the lines in the control's design box; here they are placed anew
            // from the item's corner, centred by line pitch in the bar's height.
            for (TextLine& line : text.lines) {
                line.x = kMenuBarItemPadding;
                line.top = (kMenuBarHeight - text.linePitch) / 2.0;
                line.baseline = line.top + text.ascent;
            }
            layout.menuBar.push_back({i, box, std::move(text)});
            // A hidden item still gets an entry but takes up no space, so the next item starts at
            // the same x.
            if (controls[i].Visible()) x += width + kMenuBarItemGap;
            // A hidden item is enough to give the bar its height.
            layout.menuBarHeight = kMenuBarHeight;
        }
        if (IsDrawn(d)) layout.controls.push_back(LayOutControl(window, i));
    }
    return layout;
}

void DescribeText(std::string& out, const TextBlock& text) {
    char line[256];
    for (const TextLine& l : text.lines) {
        std::snprintf(line, sizeof line, "    %s %dpx%s at %.2f,%.2f: ", FamilyName(text.face), text.pixels,
                      IsBold(text.face) ? " bold" : "", l.x, l.baseline);
        // The letters are added outside the buffer, so a long line is not cut at its 256 bytes,
        // nor in the middle of a letter.
        out += line;
        out += l.text;
        out += '\n';
    }
}

std::string Described(const Window& window) {
    const WindowLayout layout = LayOut(window);
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "%s content %dx%d menu bar %d\n", window.Design().name, layout.content.width,
                  layout.content.height, layout.menuBarHeight);
    out += line;
    auto describeText = [&out](const TextBlock& text) { DescribeText(out, text); };
    for (const MenuItemLayout& item : layout.menuBar) {
        const Rect& b = item.box;
        std::snprintf(line, sizeof line, "  %s menu %d,%d %dx%d\n", window.Controls()[item.index].Design().name, b.x, b.y,
                      b.width, b.height);
        out += line;
        describeText(item.text);
    }
    for (const ControlLayout& c : layout.controls) {
        // The box in the content, not the one in the parent, so controls inside frames compare
        // directly with those outside.
        const Rect& b = c.inContent;
        std::snprintf(line, sizeof line, "  %s %d,%d %dx%d\n", window.Controls()[c.index].Design().name, b.x, b.y, b.width,
                      b.height);
        out += line;
        if (c.showsText) describeText(c.text);
    }
    return out;
}

}  // namespace varnaga::presentation
