#include "presentation/layout_json.h"

#include <cmath>

#include "presentation/faces.h"
#include "presentation/keyboard.h"
#include "presentation/metrics.h"
#include "presentation/palette.h"
#include "presentation/json_writer.h"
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

std::string Colour(Rgb c) {
    return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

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

std::string ControlLayoutJson(const Window& window, std::size_t index) {
    const Control& control = window.Controls()[index];
    Json json;
    json.Open('{');
    json.Text("accessKey", AccessKeyOf(control));
    if (control.Kind() == ControlKind::MenuItem) {
        json.Bool("fromEveryWindow", AnswersFromEveryWindow(window, index));
        for (const MenuItemLayout& item : LayOut(window).menuBar) {
            if (item.index != index) continue;
            json.Number("x", item.box.x);
            json.Number("width", item.box.width);
            WriteText(json, item.text);
        }
        if (control.Design().parent != nullptr) WriteText(json, ControlText(control.Design(), control.Text()));
    } else if (IsDrawn(control.Design())) {
        const ControlLayout layout = LayOutControl(window, index);
        if (layout.showsText) WriteText(json, layout.text);
    }
    json.Close('}');
    return json.Take();
}

std::string WindowLayoutJson(const Window& window) {
    const WindowLayout layout = LayOut(window);
    Json json;
    json.Open('{');
    json.Text("name", window.Design().name);
    json.Key("content");
    json.Open('[');
    json.Element(layout.content.width);
    json.Element(layout.content.height);
    json.Close(']');
    json.Number("menuBarHeight", layout.menuBarHeight);
    json.Key("controls");
    json.Open('[');
    auto box = [&json](const Rect& r) {
        json.Key("box");
        json.Open('[');
        for (int v : {r.x, r.y, r.width, r.height}) json.Element(v);
        json.Close(']');
    };
    for (const MenuItemLayout& item : layout.menuBar) {
        json.Open('{');
        json.Text("name", window.Controls()[item.index].Design().name);
        box(item.box);
        WriteText(json, item.text);
        json.Close('}');
    }
    for (const ControlLayout& control : layout.controls) {
        json.Open('{');
        json.Text("name", window.Controls()[control.index].Design().name);
        box(control.inContent);
        if (control.showsText) WriteText(json, control.text);
        json.Close('}');
    }
    json.Close(']');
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
    for (const LayoutKey& key : presentation::kRussianLayout) json.Text(key.code, key.russian);
    json.Close('}');
    json.Close('}');
    return json.Take();
}

}  // namespace varnaga::presentation
