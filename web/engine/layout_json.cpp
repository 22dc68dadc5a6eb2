/*
 * Turns what the presentation layer computes into JSON text, on two scales: one object for a
 * single control, and one for the values that belong to no particular window. Each of the two
 * public functions builds its own writer, opens the outer object, fills it in order and hands the
 * string over with Take, so nothing is kept between calls. The helpers translate faces, colours
 * and enum values into words and share the writing of laid-out text. An Open must be matched by
 * its Close before the text is taken.
 */
#include "web/engine/layout_json.h"

#include <cmath>

#include "presentation/faces.h"
#include "presentation/keyboard.h"
#include "presentation/metrics.h"
#include "presentation/palette.h"
#include "presentation/window_layout.h"
#include "web/engine/json.h"

namespace varnaga::web {

namespace {

namespace p = presentation;

// The page carries the faces under these names (style.css).
const char* PageFamily(p::Face face) {
    // The narrow test comes first, so a narrow face never reaches the serif test. The two serif
    // faces share one name because weight and slant travel separately as bold and italic.
    if (p::IsNarrow(face)) return "narrow";
    return face == p::Face::SerifRegular || face == p::Face::SerifBold ? "serif" : "sans";
}

// Adds a "text" member, so the caller must have an object open. Ascent and descent are rounded
// separately before they are added: 14.4 and 3.4 give 14 + 3 = 17, where rounding their sum would
// give 18.
void WriteText(Json& json, const p::TextBlock& text) {
    json.Key("text");
    json.Open('{');
    json.Text("shown", text.shown);
    json.Text("family", PageFamily(text.face));
    json.Number("pixels", text.pixels);
    json.Bool("bold", p::IsBold(text.face));
    json.Bool("italic", p::IsItalic(text.face));
    json.Bool("underline", text.underline);
    // The desktop's line height (its rounded ascent and descent): a line box
    // of this height puts the baseline within a fraction of a pixel of the
    // layout's in every browser.
    json.Number("lineHeight", static_cast<double>(std::lround(text.ascent) + std::lround(text.descent)));
    json.Number("keyLine", text.accessKeyLine);
    json.Number("keyColumn", static_cast<double>(text.accessKeyColumn));
    json.Key("lines");
    json.Open('[');
    for (const p::TextLine& line : text.lines) {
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

// Words are sent, not enum numbers, so reordering the enum does not change what the page receives.
// A value outside the listed ones gives an empty string.
const char* ActionName(p::KeyAction action) {
    switch (action) {
        case p::KeyAction::CloseWindow: return "closeWindow";
        case p::KeyAction::PressFocused: return "pressFocused";
        case p::KeyAction::NextStop: return "nextStop";
        case p::KeyAction::PreviousStop: return "previousStop";
        case p::KeyAction::MenuBar: return "menuBar";
        case p::KeyAction::AccessKey: return "accessKey";
        case p::KeyAction::Shortcut: return "shortcut";
    }
    return "";
}

const char* ReachName(p::KeyReach reach) {
    switch (reach) {
        case p::KeyReach::FocusedControl: return "focusedControl";
        case p::KeyReach::Window: return "window";
        case p::KeyReach::SecondaryWindow: return "secondaryWindow";
        case p::KeyReach::WindowWithMenu: return "windowWithMenu";
        case p::KeyReach::MenuWindow: return "menuWindow";
    }
    return "";
}

}  // namespace

// The index must be a valid place in the window's controls, as it is used unchecked. A control
// that is neither a menu item nor drawn yields an object with its access key alone.
std::string ControlLayoutJson(const Window& window, std::size_t index) {
    const Control& control = window.Controls()[index];
    Json json;
    json.Open('{');
    json.Text("accessKey", p::AccessKeyOf(control));
    if (control.Kind() == ControlKind::MenuItem) {
        for (const p::MenuItemLayout& item : p::LayOut(window).menuBar) {
            // The bar's entries carry the index of their control, and an item that is not on the
            // bar matches none and gets no x or width.
            if (item.index != index) continue;
            json.Number("x", item.box.x);
            json.Number("width", item.box.width);
            WriteText(json, item.text);
        }
        // An item under another item gets its text from its design and its present text, not from
        // the bar's layout.
        if (control.Design().parent != nullptr) WriteText(json, p::ControlText(control.Design(), control.Text()));
    } else if (p::IsDrawn(control.Design())) {
        const p::ControlLayout layout = p::LayOutControl(window, index);
        // The "text" member is left out entirely when the layout shows none, so a reader must
        // allow for its absence.
        if (layout.showsText) WriteText(json, layout.text);
    }
    json.Close('}');
    return json.Take();
}

std::string PresentationJson() {
    const p::Palette& c = p::kPalette;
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
    json.Number("height", p::kMenuBarHeight);
    json.Number("padding", p::kMenuBarItemPadding);
    json.Close('}');
    json.Key("keys");
    json.Open('[');
    // An array keeps the rules in the order of the table.
    for (const p::KeyRule& rule : p::kKeyRules) {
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
    // Each code becomes a member name of the object, so a code listed twice in the table would
    // produce a repeated name.
    for (const p::LayoutKey& key : p::kRussianLayout) json.Text(key.code, key.russian);
    json.Close('}');
    json.Close('}');
    return json.Take();
}

}  // namespace varnaga::web
