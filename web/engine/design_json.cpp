#include "web/engine/design_json.h"

#include <cstdio>
#include <string_view>

#include "core/spoken_name.h"
#include "game/game.h"

namespace varnaga::web {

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

class Json {
public:
    void Raw(const char* text) { out_ += text; }
    void Key(const char* key) {
        Comma();
        String(key);
        out_ += ':';
        fresh_ = true;
    }
    void Open(char bracket) {
        Comma();
        out_ += bracket;
        fresh_ = true;
    }
    void Close(char bracket) {
        out_ += bracket;
        fresh_ = false;
    }
    void Text(const char* key, const char* value) {
        Key(key);
        if (value == nullptr) {
            out_ += "null";
        } else {
            String(value);
        }
        fresh_ = false;
    }
    void Number(const char* key, double value) {
        Key(key);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        out_ += buffer;
        fresh_ = false;
    }
    void Bool(const char* key, bool value) {
        Key(key);
        out_ += value ? "true" : "false";
        fresh_ = false;
    }
    std::string Take() { return std::move(out_); }

private:
    void Comma() {
        if (!fresh_) out_ += ',';
        fresh_ = false;
    }
    void String(const char* text) {
        out_ += '"';
        for (const char* p = text; *p != '\0'; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out_ += escape;
            } else {
                out_ += static_cast<char>(c);
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool fresh_ = true;
};

int Packed(Rgb c) { return (c.red << 16) | (c.green << 8) | c.blue; }

void Control(Json& json, const Window& window, std::size_t index) {
    const ControlDesign& d = window.Controls()[index].Design();
    json.Open('{');
    json.Text("name", d.name);
    json.Text("kind", KindName(d.kind));
    json.Number("left", d.left);
    json.Number("top", d.top);
    json.Number("width", d.width);
    json.Number("height", d.height);
    json.Text("parent", d.parent);
    json.Key("font");
    json.Open('{');
    json.Text("family", d.font.family);
    json.Number("points", d.font.points);
    json.Bool("bold", d.font.bold);
    json.Bool("italic", d.font.italic);
    json.Bool("underline", d.font.underline);
    json.Close('}');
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
        json.Key("controls");
        json.Open('[');
        for (std::size_t c = 0; c < window->Controls().size(); ++c) Control(json, *window, c);
        json.Close(']');
        json.Close('}');
    }
    json.Close(']');
    return json.Take();
}

}  // namespace varnaga::web
