/*
 * Writes layouts, the fit of a screen and the measures shared by the windows as JSON text. Each
 * public function fills a Json of its own from the opening brace to the closing one and gives the
 * text up with Take, so the order of the calls is the order of the output. Places come from
 * LayOutFor, which keeps them by design and fit, while the words are set again through ControlText
 * from the control's present text. Menu bar items take their own way through MenuBarItem, because
 * only the narrow arrangement places them anew.
 */
#include "presentation/layout_json.h"

#include <cmath>

#include "presentation/faces.h"
#include "presentation/keyboard.h"
#include "presentation/metrics.h"
#include "presentation/palette.h"
#include "presentation/json_writer.h"
#include "presentation/screen_layout.h"
#include "presentation/window_layout.h"

namespace varnaga::presentation {

namespace {

// The page carries the faces under these names (style.css).
const char* PageFamily(Face face) {
    if (IsNarrow(face)) return "narrow";
    return face == Face::SerifRegular || face == Face::SerifBold ? "serif" : "sans";
}

void WriteText(Json& json, const TextBlock& text) {
    json.Key("text");
    json.Open('{');
    json.Text("shown", text.shown);
    json.Text("family", PageFamily(text.face));
    json.Number("pixels", text.pixels);
    json.Bool("bold", IsBold(text.face));
    json.Bool("italic", IsItalic(text.face));
    json.Bool("underline", text.underline);
    // The desktop's line height (its rounded ascent and descent): a line box
    // of this height puts the baseline within a fraction of a pixel of the
    // layout's in every browser.
    json.Number("lineHeight", static_cast<double>(std::lround(text.ascent) + std::lround(text.descent)));
    json.Number("keyLine", text.accessKeyLine);
    json.Number("keyColumn", static_cast<double>(text.accessKeyColumn));
    json.Key("lines");
    json.Open('[');
    for (const TextLine& line : text.lines) {
        json.Open('{');
        json.Text("text", line.text);
        json.Number("x", line.x);
        json.Number("top", line.top);
        json.Number("width", line.width);
        json.Bool("blankAfter", line.blankAfter);
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
}

// The palette's shadow {128, 128, 128} becomes "rgb(128, 128, 128)", a form CSS reads.
std::string Colour(Rgb c) {
    return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

// There is no default case, so a compiler that warns of unhandled enumerators points here when
// KeyAction gains one. The empty string is for a value outside the enumeration.
const char* ActionName(KeyAction action) {
    switch (action) {
        case KeyAction::CloseWindow: return "closeWindow";
        case KeyAction::PressFocused: return "pressFocused";
        case KeyAction::NextStop: return "nextStop";
        case KeyAction::PreviousStop: return "previousStop";
        case KeyAction::MenuBar: return "menuBar";
        case KeyAction::AccessKey: return "accessKey";
        case KeyAction::MenuAccessKey: return "menuAccessKey";
        case KeyAction::Shortcut: return "shortcut";
    }
    return "";
}

const char* ReachName(KeyReach reach) {
    switch (reach) {
        case KeyReach::FocusedControl: return "focusedControl";
        case KeyReach::Window: return "window";
        case KeyReach::SecondaryWindow: return "secondaryWindow";
        case KeyReach::WindowWithMenu: return "windowWithMenu";
        case KeyReach::MenuWindow: return "menuWindow";
        case KeyReach::EveryWindow: return "everyWindow";
    }
    return "";
}

}  // namespace

namespace {

const char* ArrangementName(Arrangement arrangement) {
    switch (arrangement) {
        case Arrangement::Designed: return "designed";
        case Arrangement::Scaled: return "scaled";
        case Arrangement::Narrow: return "narrow";
    }
    return "designed";
}

// The four numbers stand in the order x, y, width, height, and a reader must take them by
// position: a box at 6, 0 of 50 by 18 is written 6, 0, 50, 18.
void WriteBox(Json& json, const char* key, const Rect& r) {
    json.Key(key);
    json.Open('[');
    for (int v : {r.x, r.y, r.width, r.height}) json.Element(v);
    json.Close(']');
}

// A menu bar item's place on the bar and its caption there: as the design
// lays the bar out, or in the middle of the item a narrow screen gives it.
struct BarItem {
    Rect box;
    TextBlock text;
};

// Wants the index of an item that stands on the bar. Designed and scaled windows share the
// design's bar, in design pixels; WindowLayoutJson writes the scale apart.
BarItem MenuBarItem(const Window& window, std::size_t index, const ScreenFit& fit) {
    const Control& control = window.Controls()[index];
    if (fit.arrangement != Arrangement::Narrow) {
        for (MenuItemLayout& item : LayOut(window).menuBar) {
            if (item.index == index) return {item.box, std::move(item.text)};
        }
        return {};
    }
    const Placement& p = LayOutFor(window, fit).controls[index];
    TextBlock text = ControlText(control.Design(), control.Text(), &p.room);
    for (TextLine& line : text.lines) {
        line.x = (p.box.width - line.width) / 2.0;
        line.top = (p.box.height - text.linePitch) / 2.0;
        line.baseline = line.top + text.ascent;
    }
    return {p.box, std::move(text)};
}

// Only a control laid anew has a room of its own; for the others null leaves ControlText to the
// design's measures.
TextBlock TextFor(const Window& window, std::size_t index, const Placement& p) {
    const Control& control = window.Controls()[index];
    return ControlText(control.Design(), control.Text(), p.laidAnew ? &p.room : nullptr);
}

}  // namespace

// What is written depends on the kind: an item on the bar gets a box and text, an item of an
// opened menu its text only, and a control that is not drawn nothing but its access key.
std::string ControlLayoutJson(const Window& window, std::size_t index, const ScreenFit& fit) {
    const Control& control = window.Controls()[index];
    const ControlDesign& d = control.Design();
    Json json;
    json.Open('{');
    json.Text("accessKey", AccessKeyOf(control));
    if (d.kind == ControlKind::MenuItem) {
        json.Bool("fromEveryWindow", AnswersFromEveryWindow(window, index));
        if (d.parent == nullptr) {
            const BarItem item = MenuBarItem(window, index, fit);
            json.Number("x", item.box.x);
            json.Number("width", item.box.width);
            WriteBox(json, "box", item.box);
            WriteText(json, item.text);
        } else {
            WriteText(json, TextFor(window, index, LayOutFor(window, fit).controls[index]));
        }
    } else if (IsDrawn(d)) {
        const Placement& p = LayOutFor(window, fit).controls[index];
        // Measured from the parent, a frame or the content, whereas WindowLayoutJson writes the
        // same control measured from the content.
        WriteBox(json, "box", p.box);
        if (d.kind == ControlKind::Line) {
            // The box alone cannot tell which of its two diagonals the line follows, so its ends
            // go with it, measured from the same parent.
            json.Key("ends");
            json.Open('[');
            for (int v : {p.ends.x1, p.ends.y1, p.ends.x2, p.ends.y2}) json.Element(v);
            json.Close(']');
        }
        if (ShowsText(d.kind)) WriteText(json, TextFor(window, index, p));
    }
    json.Close('}');
    return json.Take();
}

std::string WindowLayoutJson(const Window& window, const ScreenFit& fit) {
    // This reference outlives the calls to MenuBarItem below: they ask for the same window and
    // fit, find the kept layout and so never clear the store.
    const ScreenLayout& layout = LayOutFor(window, fit);
    const auto controls = window.Controls();
    Json json;
    json.Open('{');
    json.Text("name", window.Design().name);
    json.Text("arrangement", ArrangementName(fit.arrangement));
    json.Number("scale", fit.scale);
    json.Key("content");
    json.Open('[');
    json.Element(layout.content.width);
    json.Element(layout.content.height);
    json.Close(']');
    json.Number("menuBarHeight", layout.menuBarHeight);
    json.Number("menuItemHeight", layout.menuItemHeight);
    json.Key("controls");
    json.Open('[');
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDesign& d = controls[i].Design();
        // Items of opened menus are left out; those on the bar come first in the array, with boxes
        // measured in the bar.
        if (d.kind != ControlKind::MenuItem || d.parent != nullptr) continue;
        const BarItem item = MenuBarItem(window, i, fit);
        json.Open('{');
        json.Text("name", d.name);
        WriteBox(json, "box", item.box);
        WriteText(json, item.text);
        json.Close('}');
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDesign& d = controls[i].Design();
        if (!IsDrawn(d)) continue;
        const Placement& p = layout.controls[i];
        json.Open('{');
        json.Text("name", d.name);
        WriteBox(json, "box", p.inContent);
        if (ShowsText(d.kind)) WriteText(json, TextFor(window, i, p));
        json.Close('}');
    }
    json.Close(']');
    // Where each control answers a tap, where that is more than its box:
    // in the content, or for a menu bar item in the bar.
    json.Key("taps");
    json.Open('[');
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Placement& p = layout.controls[i];
        // A width of zero means that no tap area was set, as in the designed arrangement, where
        // the array stays empty.
        if (p.tap.width == 0) continue;
        json.Open('{');
        json.Text("name", controls[i].Design().name);
        // Tells the reader which origin the box has. A bar item of a scaled window may have a
        // negative y, reaching up into the title bar.
        json.Bool("onBar", controls[i].Kind() == ControlKind::MenuItem);
        WriteBox(json, "box", p.tap);
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
    return json.Take();
}

std::string ScreenFitJson(const ScreenFit& fit) {
    Json json;
    json.Open('{');
    json.Text("arrangement", ArrangementName(fit.arrangement));
    json.Number("scale", fit.scale);
    json.Key("room");
    json.Open('[');
    json.Element(fit.room.width);
    json.Element(fit.room.height);
    json.Close(']');
    json.Number("titleBar", fit.arrangement == Arrangement::Designed ? 0 : kTouchTitleBar);
    json.Number("tapTarget", kTapTarget);
    json.Close('}');
    return json.Take();
}

std::string PresentationJson() {
    const Palette& c = presentation::kPalette;
    Json json;
    json.Open('{');
    json.Key("colours");
    json.Open('{');
    json.Text("face", Colour(c.face));
    json.Text("light", Colour(c.light));
    json.Text("shadow", Colour(c.shadow));
    json.Text("dark", Colour(c.dark));
    json.Text("text", Colour(c.text));
    json.Text("base", Colour(c.base));
    json.Text("highlight", Colour(c.highlight));
    json.Text("highlightedText", Colour(c.highlightedText));
    json.Text("disabledText", Colour(c.disabledText));
    json.Text("inactiveTitle", Colour(c.inactiveTitle));
    json.Text("inactiveTitleText", Colour(c.inactiveTitleText));
    json.Close('}');
    json.Key("menuBar");
    json.Open('{');
    json.Number("height", presentation::kMenuBarHeight);
    json.Number("padding", presentation::kMenuBarItemPadding);
    json.Close('}');
    json.Key("keys");
    json.Open('[');
    // The order of the table is kept because two rows share Alt and a letter, and the window's own
    // access key stands before the main menu's.
    for (const KeyRule& rule : presentation::kKeyRules) {
        json.Open('{');
        json.Text("key", rule.key);
        json.Bool("alt", rule.alt);
        json.Bool("shift", rule.shift);
        json.Text("action", ActionName(rule.action));
        json.Text("reach", ReachName(rule.reach));
        json.Close('}');
    }
    json.Close(']');
    json.Key("russianLayout");
    json.Open('{');
    // Each code becomes a member's name, so a code may stand only once in the table; the Latin
    // letter is not written.
    for (const LayoutKey& key : presentation::kRussianLayout) json.Text(key.code, key.russian);
    json.Close('}');
    json.Close('}');
    return json.Take();
}

}  // namespace varnaga::presentation
