#include "presentation/designs_json.h"

#include <cstdio>
#include <string_view>

#include "core/spoken_name.h"
#include "game/game.h"
#include "presentation/keyboard.h"
#include "presentation/metrics.h"
#include "presentation/json_writer.h"

namespace varnaga::presentation {

namespace {

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return "label";
        case ControlKind::CommandButton: return "button";
        case ControlKind::TextBox: return "textbox";
        case ControlKind::OptionButton: return "option";
        case ControlKind::Frame: return "frame";
        case ControlKind::Picture: return "picture";
        case ControlKind::Line: return "line";
        case ControlKind::RoundedRectangle: return "roundrect";
        case ControlKind::MenuItem: return "menuitem";
    }
    return "label";
}

const char* AlignmentName(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left: return "left";
        case Alignment::Centre: return "center";
        case Alignment::Right: return "right";
    }
    return "left";
}

int Packed(Rgb c) { return (c.red << 16) | (c.green << 8) | c.blue; }

void Control(Json& json, const Window& window, std::size_t index) {
    const ControlDesign& d = window.Controls()[index].Design();
    json.Open('{');
    json.Text("name", d.name);
    json.Text("kind", KindName(d.kind));
    // Its box in its parent, in pixels; a line's two ends.
    const Rect box = ControlRect(d);
    json.Key("box");
    json.Open('[');
    for (int v : {box.x, box.y, box.width, box.height}) json.Element(v);
    json.Close(']');
    if (d.kind == ControlKind::Line) {
        const LineEnds ends = LineEndsOf(d);
        json.Key("ends");
        json.Open('[');
        for (int v : {ends.x1, ends.y1, ends.x2, ends.y2}) json.Element(v);
        json.Close(']');
    }
    json.Text("parent", d.parent);
    json.Text("alignment", AlignmentName(d.alignment));
    json.Text("picture", d.picture);
    json.Bool("stretch", d.stretch);
    json.Bool("graphical", d.graphical);
    json.Bool("cross", d.pointer == PointerShape::Cross);
    json.Text("shortcut", d.shortcut);
    json.Bool("storesOnly", d.StoresOnly());
    json.Bool("numeric", d.numeric);
    json.Bool("reacts", window.Reacts(index));
    json.Bool("figure", IsFigure(d));
    json.Bool("silent", IsSilent(window, d));
    json.Close('}');
}

}  // namespace

std::string DesignsJson(const Game& game) {
    Json json;
    json.Open('[');
    for (const Window* window : game.windows.All()) {
        const WindowDesign& d = window->Design();
        json.Open('{');
        json.Text("name", d.name);
        json.Number("width", d.width);
        json.Number("height", d.height);
        json.Number("back", Packed(d.back));
        json.Bool("closingEnds", game.ClosingEndsTheProgram(*window));
        const Size content = ContentSize(d);
        json.Key("content");
        json.Open('[');
        json.Element(content.width);
        json.Element(content.height);
        json.Close(']');
        json.Key("tabOrder");
        json.Open('[');
        for (std::size_t stop : TabOrder(*window)) json.Element(static_cast<double>(stop));
        json.Close(']');
        json.Key("controls");
        json.Open('[');
        for (std::size_t c = 0; c < window->Controls().size(); ++c) Control(json, *window, c);
        json.Close(']');
        json.Close('}');
    }
    json.Close(']');
    return json.Take();
}

}  // namespace varnaga::presentation
