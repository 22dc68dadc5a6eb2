/*
 * Works out how windows stand on a screen: FitFor picks one arrangement and scale for a whole set
 * of windows, and LayOutFor turns that fit into a placement for each control. A designed layout is
 * taken over from LayOut, a scaled one adds grown tap areas, and a narrow one is built afresh from
 * the design's cells, which are read into a tree, run into rows and set in one to three columns.
 * NarrowLayout measures with trial layouters before the final one places anything. FitFor and
 * LayOutFor keep their results, so layouts must not rest on a control's present text.
 */
#include "presentation/screen_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <tuple>

#include "core/access_key.h"
#include "presentation/faces.h"
#include "presentation/utf.h"
#include "presentation/window_layout.h"

namespace varnaga::presentation {

namespace {

constexpr std::size_t npos = Window::npos;
// Taken off before a ceil and added before a floor, so that a product or quotient meant to be 40
// is not turned into 41 or 39 by rounding in the last digits.
constexpr double kEpsilon = 1e-9;

// A narrow screen's measures.
constexpr int kMargin = 8;          // from the screen's edges
constexpr int kGap = 6;             // between cells, and between rows
constexpr int kColumnGap = 16;      // between columns
constexpr int kFramePadding = 8;    // inside a frame, either side of its rows
constexpr int kFrameGap = 2;        // a frame's rows stand close, as a list
constexpr int kNarrowPixels = 13;   // what the design sets smaller is set at this
constexpr int kTypedPixels = 16;    // what is typed: a phone zooms in on a field set smaller
constexpr int kButtonPadding = 6;   // above and below a button's lines
constexpr int kMenuPadding = 10;    // either side of a menu bar item's caption
constexpr int kColumnLeast = 300;   // a column narrower holds too little
constexpr double kGroupMost = 1.25;  // controls kept as drawn grow no more than this
constexpr double kPictureMost = 1.5;  // nor does a picture
// A picture gives up room for the rest, down to this share of its size;
// one that keeps this share keeps the window in fewer columns.
constexpr double kPictureLeast = 0.35;
constexpr double kPictureComfort = 0.7;
constexpr int kPictureSmallest = 20;
constexpr int kRowSpan = 12;

Font AtPixels(Font font, int pixels) {
    font.points = pixels * 72.0 / 96.0;
    return font;
}

int DesignPixels(const ControlDesign& d) { return PixelsFromPoints(d.font.points); }

int NarrowPixels(const ControlDesign& d) {
    return std::max(d.kind == ControlKind::TextBox ? kTypedPixels : kNarrowPixels, DesignPixels(d));
}

// The caption as shown, without its access key's mark.
std::u32string ShownCaption(const ControlDesign& d) {
    return Letters(MarksAccessKeys(d.kind) ? ParseAccessKey(d.caption).plain : std::string(d.caption));
}

std::size_t ParentOf(const Window& window, std::size_t index) {
    const char* parent = window.Controls()[index].Design().parent;
    return parent == nullptr ? npos : window.IndexOf(parent);
}

bool Within(const Window& window, std::size_t index, std::size_t frame) {
    for (std::size_t at = ParentOf(window, index); at != npos; at = ParentOf(window, at)) {
        if (at == frame) return true;
    }
    return false;
}

// An empty first box is the seed of a running union and is dropped, or every union would be
// stretched to the point 0, 0.
Rect Union(const Rect& a, const Rect& b) {
    if (a.width == 0 && a.height == 0) return b;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

// Boxes that only touch do not overlap: one ending at 44 and one starting at 44 may stand side by
// side.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// The lines a text takes at a size in a width, and their height.
struct Measured {
    int lines = 1;
    int height = 0;
};

Measured Measure(const Font& font, int width, std::u32string_view text, Wrap wrap = Wrap::Words) {
    const TextBlock block = LayOutText({.font = font, .room = {0, 0, std::max(width, 1), 1 << 20}, .wrap = wrap}, text);
    const int lines = std::max<int>(1, static_cast<int>(block.lines.size()));
    const int last = static_cast<int>(std::ceil(block.ascent + block.descent - 1e-6));
    return {lines, (lines - 1) * block.linePitch + last};
}

// A cell of the narrow design, read.
struct Cell {
    // Single is one control set afresh, Group keeps its controls as drawn at one scale, and Stack
    // gives several the same place. Frame lays its inner cells out in rows within itself, while
    // Enclosure lets them flow with the rest and is drawn round them afterwards. Empty holds
    // nothing but its span.
    enum class Kind { Empty, Single, Group, Stack, Frame, Enclosure };
    Kind kind = Kind::Empty;
    int span = kRowSpan;
    std::vector<std::size_t> controls;
    std::vector<Cell> inner;
};

// Splits at spaces and bars and drops a name the window does not know. One bar anywhere makes the
// whole cell a stack: "a|b" gives two stacked controls, "a b" two that form a group.
std::vector<std::size_t> Named(const Window& window, std::string_view names, bool& stacked) {
    std::vector<std::size_t> found;
    stacked = names.find('|') != std::string_view::npos;
    while (!names.empty()) {
        const std::size_t end = names.find_first_of(" |");
        const std::string_view name = names.substr(0, end);
        if (!name.empty()) {
            const std::size_t index = window.IndexOf(name);
            if (index != npos) found.push_back(index);
        }
        if (end == std::string_view::npos) break;
        names.remove_prefix(end + 1);
    }
    return found;
}

// Reads cells into a tree, with `at` shared by every level of the recursion. A level for a frame
// ends at the first cell whose first control lies outside that frame, and leaves the cell unread
// for its caller; the outermost level, with npos, reads to the end.
std::vector<Cell> Read(const Window& window, std::span<const NarrowCell> cells, std::size_t& at, std::size_t frame) {
    std::vector<Cell> read;
    while (at < cells.size()) {
        bool stacked = false;
        std::vector<std::size_t> controls = Named(window, cells[at].controls, stacked);
        if (frame != npos && !controls.empty() && !Within(window, controls.front(), frame)) break;
        Cell cell{.span = cells[at].span, .controls = controls, .inner = {}};
        ++at;
        const auto kindOf = [&window](std::size_t i) { return window.Controls()[i].Kind(); };
        const bool oneFrame = controls.size() == 1 && kindOf(controls.front()) == ControlKind::Frame;
        bool holds = false;
        if (oneFrame && at < cells.size()) {
            bool nextStacked = false;
            // A look ahead that leaves `at` alone: a frame is a container only if the next cell
            // begins with one of its own controls. Otherwise it becomes a group and is drawn with
            // all it holds.
            const std::vector<std::size_t> next = Named(window, cells[at].controls, nextStacked);
            holds = !next.empty() && Within(window, next.front(), controls.front());
        }
        if (holds) {
            cell.kind = cell.span == 0 ? Cell::Kind::Enclosure : Cell::Kind::Frame;
            cell.inner = Read(window, cells, at, controls.front());
        } else if (controls.empty()) {
            cell.kind = Cell::Kind::Empty;
        } else if (stacked) {
            cell.kind = Cell::Kind::Stack;
        } else if (controls.size() > 1 || oneFrame || kindOf(controls.front()) == ControlKind::Line ||
                   kindOf(controls.front()) == ControlKind::RoundedRectangle) {
            // A lone line, rounded rectangle or frame comes here too: PlaceGroup works out a
            // line's ends and takes along what a frame holds, which PlaceSingle does not do.
            cell.kind = Cell::Kind::Group;
        } else {
            cell.kind = Cell::Kind::Single;
        }
        read.push_back(std::move(cell));
    }
    return read;
}

using Row = std::vector<const Cell*>;

// A frame that only draws round its controls takes no room: they are set
// in the rows about it.
void Flatten(const std::vector<Cell>& cells, std::vector<const Cell*>& out) {
    for (const Cell& cell : cells) {
        if (cell.kind == Cell::Kind::Enclosure) Flatten(cell.inner, out);
        else out.push_back(&cell);
    }
}

std::vector<Row> Rows(const std::vector<Cell>& cells) {
    std::vector<const Cell*> flat;
    Flatten(cells, flat);
    std::vector<Row> rows;
    int filled = 0;
    for (const Cell* cell : flat) {
        if (filled == 0) rows.emplace_back();
        rows.back().push_back(cell);
        // A row closes once its spans reach 12, and no cell is sent on to the next row for being
        // too wide: spans 8 and 6 share a row, where PlaceRows leaves the second only the last 4.
        filled += cell->span;
        if (filled >= kRowSpan) filled = 0;
    }
    return rows;
}

// Inner enclosures are listed before the one about them, since Enclose draws the outer box round
// the inner one's finished box.
void Enclosures(const std::vector<Cell>& cells, std::vector<std::size_t>& out) {
    for (const Cell& cell : cells) {
        Enclosures(cell.inner, out);
        if (cell.kind == Cell::Kind::Enclosure) out.push_back(cell.controls.front());
    }
}

// Lays a window's narrow cells out, the pictures given a share of the
// room they could take.
class NarrowLayouter {
public:
    explicit NarrowLayouter(const Window& window) : window_(window) {
        layout_.controls.resize(window.Controls().size());
    }

    // From kPictureLeast to 1, and it shrinks groups as well as pictures. It must be set before
    // any row is placed.
    double pictures = 1;

    int PlaceMenuBar(int width);
    int PlaceRows(const std::vector<Row>& rows, std::size_t from, std::size_t to, int x, int y, int width,
                  std::vector<std::size_t>& placed, int gap = kGap);
    void Enclose(std::size_t frame);
    // Comes last: it needs the final boxes of frames and controls alike, and moves the layout out.
    ScreenLayout Finish(Size content);

private:
    int PlaceCell(const Cell& cell, int x, int y, int width, std::vector<std::size_t>& placed);
    int PlaceSingle(std::size_t index, int x, int y, int width);
    int PlaceGroup(const Cell& cell, int x, int y, int width, std::vector<std::size_t>& placed);
    void Shift(const std::vector<std::size_t>& placed, std::size_t from, int dy);
    Placement& At(std::size_t index) { return layout_.controls[index]; }
    const ControlDesign& Design(std::size_t index) const { return window_.Controls()[index].Design(); }

    const Window& window_;
    ScreenLayout layout_;
};

// Gives items of opened menus their height and letter size too, but places only those on the bar.
// Returns the bar's height, 0 for a window without one, and the caller takes it from the room for
// the rows.
int NarrowLayouter::PlaceMenuBar(int width) {
    std::vector<std::size_t> items;
    for (std::size_t i = 0; i < window_.Controls().size(); ++i) {
        const ControlDesign& d = Design(i);
        if (d.kind != ControlKind::MenuItem) continue;
        Placement& p = At(i);
        p.laidAnew = true;
        p.room = {{0, kTapTarget}, NarrowPixels(d)};
        if (d.parent == nullptr) items.push_back(i);
    }
    layout_.menuItemHeight = kTapTarget;
    if (items.empty()) return 0;
    // As few rows as their captions leave room for, as many items on each,
    // each row shared out among its items; the captions a size smaller and
    // closer to their edges where that spares a row.
    using Rows = std::vector<std::vector<std::pair<std::size_t, int>>>;
    auto rowsAt = [&](int pixels, int padding) {
        std::vector<int> least;
        int total = 0;
        for (std::size_t i : items) {
            const ControlDesign& d = Design(i);
            least.push_back(std::max(kTapTarget, OneLineWidth(AtPixels(d.font, std::max(pixels, DesignPixels(d))), ShownCaption(d)) +
                                                     2 * padding));
            total += least.back();
        }
        Rows rows;
        // Starts from the fewest rows the total width allows, a total of 500 in 360 giving 2, and
        // adds a row until all fit. The items are dealt out evenly, so 5 items in 2 rows stand as
        // 3 and 2.
        for (std::size_t count = std::max<std::size_t>(1, static_cast<std::size_t>((total + width - 1) / width));
             rows.empty(); ++count) {
            const std::size_t each = (items.size() + count - 1) / count;
            Rows tried;
            bool fit = true;
            for (std::size_t k = 0; k < items.size(); k += each) {
                tried.emplace_back();
                int used = 0;
                for (std::size_t j = k; j < std::min(items.size(), k + each); ++j) {
                    tried.back().emplace_back(items[j], least[j]);
                    used += least[j];
                }
                // A row of one item cannot be split further, so it passes even if too wide; with
                // as many rows as items the search therefore ends.
                fit = fit && (used <= width || tried.back().size() == 1);
            }
            if (fit || count >= items.size()) rows = std::move(tried);
        }
        return rows;
    };
    Rows rows = rowsAt(kNarrowPixels, kMenuPadding);
    int pixels = kNarrowPixels;
    // The tighter setting, 12 pixels with 4 of padding, is taken only where it saves a row;
    // otherwise the roomier one stays.
    if (Rows smaller = rowsAt(kLegiblePixels, kMenuPadding / 2 - 1); smaller.size() < rows.size()) {
        rows = std::move(smaller);
        pixels = kLegiblePixels;
    }
    for (std::size_t i : items) At(i).room.pixels = std::max(pixels, DesignPixels(Design(i)));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int sum = 0;
        for (const auto& item : rows[r]) sum += item.second;
        const int spare = std::max(0, width - sum);
        int x = 0;
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            const auto [index, least] = rows[r][k];
            // Differences of running totals hand out every spare pixel: 10 among 3 items come to
            // 3, 3 and 4.
            const int share = spare * static_cast<int>(k + 1) / static_cast<int>(rows[r].size()) -
                              spare * static_cast<int>(k) / static_cast<int>(rows[r].size());
            const int itemWidth = k + 1 == rows[r].size() ? width - x : least + share;
            Placement& p = At(index);
            p.box = {x, static_cast<int>(r) * kTapTarget, itemWidth, kTapTarget};
            p.inContent = p.box;
            p.room.box = {itemWidth, kTapTarget};
            p.tap = p.box;
            x += itemWidth;
        }
    }
    layout_.menuBarHeight = static_cast<int>(rows.size()) * kTapTarget;
    return layout_.menuBarHeight;
}

// Sets the control at y and returns its height; PlaceRows centres it in its row later through
// Shift, and Finish turns inContent into the box. Only a picture may get a width other than the
// cell's, and is then centred on the cell.
int NarrowLayouter::PlaceSingle(std::size_t index, int x, int y, int width) {
    const ControlDesign& d = Design(index);
    const Rect design = ControlRect(d);
    const int pixels = NarrowPixels(d);
    const Font font = AtPixels(d.font, pixels);
    int height = 0;
    int boxWidth = width;
    switch (d.kind) {
        case ControlKind::Label: {
            const std::u32string caption = ShownCaption(d);
            const Font designFont = d.font;
            const Measured one = Measure(designFont, design.width, U"x");
            // As many lines as the design gave it room for, or as its
            // design's words take here.
            const int designLines = std::max(1, design.height / std::max(1, one.height));
            const Measured here = Measure(font, width - 2 * kLabelGap, caption);
            const Measured line = Measure(font, width, U"x");
            // Two words in a width of 1 must break into two lines, so their height less that of
            // one line is the pitch. With a pitch of 16 and a last line of 15, three lines take
            // 47.
            const int pitch = Measure(font, 1, U"x x").height - line.height;
            const int lines = std::max(designLines, here.lines);
            height = (lines - 1) * pitch + line.height;
            break;
        }
        case ControlKind::CommandButton:
        case ControlKind::OptionButton: {
            const int room = d.kind == ControlKind::OptionButton ? width - kOptionCaptionLeft
                                                                 : width - 2 * (d.graphical ? 2 : kButtonCaptionInset);
            const std::u32string caption = ShownCaption(d);
            const bool oneLine = d.graphical || OneLineWidth(font, caption) <= room;
            const Measured text = oneLine ? Measure(font, 1 << 20, caption, Wrap::Lines)
                                          : Measure(font, room, PricesKeptWhole(caption));
            height = std::max(kTapTarget, text.height + 2 * kButtonPadding);
            break;
        }
        case ControlKind::TextBox: height = kTapTarget; break;
        case ControlKind::Picture: {
            // A small picture, a face or a sign, keeps a size to be made out.
            const double least = std::min(1.0, double(kPictureSmallest) / std::min(design.width, design.height));
            // A picture of 100 by 60 in a cell 300 wide is held to 1.5 times its size; with the
            // share at 0.5 that makes 0.75, so 75 by 45.
            double scale = std::max(least, std::min(double(width) / design.width, kPictureMost) * pictures);
            // A picture that answers a tap is enlarged until its shorter side is 44: 16 by 32
            // becomes 44 by 88.
            if (TakesTaps(window_, index)) scale = std::max(scale, double(kTapTarget) / std::min(design.width, design.height));
            boxWidth = static_cast<int>(std::lround(design.width * scale));
            height = static_cast<int>(std::lround(design.height * scale));
            break;
        }
        default: height = design.height; break;
    }
    Placement& p = At(index);
    p.inContent = {x + (width - boxWidth) / 2, y, boxWidth, height};
    if (ShowsText(d.kind)) {
        p.laidAnew = true;
        p.room = {{boxWidth, height}, pixels};
    }
    return height;
}

// Keeps its members as they stand to one another in the design, at a single scale. A named frame
// brings in everything drawn inside it, whether named or not.
int NarrowLayouter::PlaceGroup(const Cell& cell, int x, int y, int width, std::vector<std::size_t>& placed) {
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < window_.Controls().size(); ++i) {
        if (!IsDrawn(Design(i))) continue;
        const bool named = std::find(cell.controls.begin(), cell.controls.end(), i) != cell.controls.end();
        const bool held = std::any_of(cell.controls.begin(), cell.controls.end(),
                                      [&](std::size_t c) { return Within(window_, i, c); });
        if (named || held) members.push_back(i);
    }
    Rect bounds;
    double need = 0;
    for (std::size_t i : members) {
        const ControlDesign& d = Design(i);
        const Rect box = InContent(window_, Design(i));
        bounds = Union(bounds, box);
        if (ShowsText(d.kind) && d.caption[0] != '\0') {
            // The member in most need decides: text of 10 pixels asks for 1.2 and a button whose
            // shorter side is 22 asks for 2, so the group is drawn at 2, past kGroupMost.
            need = std::max(need, double(kLegiblePixels) / ControlText(d, d.caption).pixels);
        }
        if (TakesTaps(window_, i)) need = std::max(need, double(kTapTarget) / std::min(box.width, box.height));
    }
    // As large as the cell lets it be, up to its most, and like a picture
    // smaller where room is short, but never below what it needs.
    const double scale = std::max(need, std::min(double(width) / bounds.width, kGroupMost) * pictures);
    const int left = x + static_cast<int>(std::lround((width - bounds.width * scale) / 2));
    auto scaled = [&](int v, int origin) { return static_cast<int>(std::lround((v - origin) * scale)); };
    for (std::size_t i : members) {
        const ControlDesign& d = Design(i);
        const Rect box = InContent(window_, Design(i));
        Placement& p = At(i);
        const int x0 = scaled(box.x, bounds.x);
        const int y0 = scaled(box.y, bounds.y);
        // Both edges are scaled and the size taken from their difference, so that boxes which
        // touch in the design still touch: at 1.25, 0 to 10 and 10 to 20 become 0 to 13 and 13 to
        // 25.
        p.inContent = {left + x0, y + y0, scaled(box.Right(), bounds.x) - x0, scaled(box.Bottom(), bounds.y) - y0};
        if (d.kind == ControlKind::Line) {
            const LineEnds ends = LineEndsOf(d);
            const Rect parent = box;  // a line's own box: its ends' corners
            const Rect own = ControlRect(d);
            // LineEndsOf measures from the line's parent but the bounds are in the content, so the
            // ends are first moved by the distance between the two boxes of the line.
            const int dx = parent.x - own.x;
            const int dy = parent.y - own.y;
            p.ends = {left + scaled(ends.x1 + dx, bounds.x), y + scaled(ends.y1 + dy, bounds.y),
                      left + scaled(ends.x2 + dx, bounds.x), y + scaled(ends.y2 + dy, bounds.y)};
        }
        // Its letters grow no more than the group, so that they keep
        // their distance from their neighbours'.
        if (ShowsText(d.kind)) {
            p.laidAnew = true;
            p.room = {{p.inContent.width, p.inContent.height},
                      std::max(kLegiblePixels, static_cast<int>(std::floor(DesignPixels(d) * scale + kEpsilon)))};
        }
        placed.push_back(i);
    }
    return static_cast<int>(std::lround(bounds.height * scale));
}

// Returns the height the cell takes and adds every control it places to `placed`, which PlaceRows
// relies on to move the cell afterwards.
int NarrowLayouter::PlaceCell(const Cell& cell, int x, int y, int width, std::vector<std::size_t>& placed) {
    switch (cell.kind) {
        case Cell::Kind::Empty:
        case Cell::Kind::Enclosure: return 0;
        case Cell::Kind::Single:
            placed.push_back(cell.controls.front());
            return PlaceSingle(cell.controls.front(), x, y, width);
        case Cell::Kind::Stack: {
            // One place for all: each as tall as the tallest, one shown at a time.
            int height = 0;
            for (std::size_t i : cell.controls) height = std::max(height, PlaceSingle(i, x, y, width));
            for (std::size_t i : cell.controls) {
                Placement& p = At(i);
                p.inContent.y = y + (height - p.inContent.height) / 2;
                placed.push_back(i);
            }
            return height;
        }
        case Cell::Kind::Group: return PlaceGroup(cell, x, y, width, placed);
        case Cell::Kind::Frame: {
            const std::size_t frame = cell.controls.front();
            const ControlDesign& d = Design(frame);
            const int pixels = NarrowPixels(d);
            const bool captioned = d.caption[0] != '\0';
            const int caption = captioned ? Measure(AtPixels(d.font, pixels), 1 << 20, U"x").height : 0;
            const int top = y + std::max(caption + kFrameGap, kFramePadding);
            const std::vector<Row> rows = Rows(cell.inner);
            const int inner =
                PlaceRows(rows, 0, rows.size(), x + kFramePadding, top, width - 2 * kFramePadding, placed, kFrameGap);
            const int height = top - y + inner + kFramePadding / 2;
            Placement& p = At(frame);
            p.inContent = {x, y, width, height};
            p.laidAnew = true;
            p.room = {{width, height}, pixels};
            // The frame joins its contents in the list, so that a later Shift moves them together.
            placed.push_back(frame);
            return height;
        }
    }
    return 0;
}

void NarrowLayouter::Shift(const std::vector<std::size_t>& placed, std::size_t from, int dy) {
    if (dy == 0) return;
    for (std::size_t k = from; k < placed.size(); ++k) {
        Placement& p = At(placed[k]);
        p.inContent.y += dy;
        p.ends.y1 += dy;
        p.ends.y2 += dy;
    }
}

int NarrowLayouter::PlaceRows(const std::vector<Row>& rows, std::size_t from, std::size_t to, int x, int y, int width,
                              std::vector<std::size_t>& placed, int gap) {
    int top = y;
    for (std::size_t r = from; r < to; ++r) {
        const Row& row = rows[r];
        // Each cell its share of the row, the gaps between them left out.
        std::vector<int> heights;
        std::vector<std::size_t> starts;
        int span = 0;
        int rowHeight = 0;
        for (const Cell* cell : row) {
            // Places are reckoned from the running span over width and gap together, so roundings
            // do not add up. In 300 pixels two cells of span 6 get 0 to 147 and 153 to 300.
            const int left = x + (width + kGap) * span / kRowSpan;
            span += cell->span;
            const int right = x + (width + kGap) * std::min(span, kRowSpan) / kRowSpan - kGap;
            starts.push_back(placed.size());
            heights.push_back(PlaceCell(*cell, left, top, std::max(0, right - left), placed));
            rowHeight = std::max(rowHeight, heights.back());
        }
        // Each cell in the middle of its row's height.
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::size_t end = c + 1 < row.size() ? starts[c + 1] : placed.size();
            std::vector<std::size_t> cellPlaced(placed.begin() + static_cast<std::ptrdiff_t>(starts[c]),
                                                placed.begin() + static_cast<std::ptrdiff_t>(end));
            Shift(cellPlaced, 0, (rowHeight - heights[c]) / 2);
        }
        top += rowHeight + (r + 1 < to ? gap : 0);
    }
    return top - y;
}

// May run only after all rows are placed, as it reads the finished places of what the frame holds,
// at any depth, and adds 4 pixels on each side.
void NarrowLayouter::Enclose(std::size_t frame) {
    Rect around;
    for (std::size_t i = 0; i < window_.Controls().size(); ++i) {
        if (Within(window_, i, frame) && IsDrawn(Design(i))) around = Union(around, At(i).inContent);
    }
    const int pad = kMargin / 2;
    Placement& p = At(frame);
    p.inContent = {around.x - pad, around.y - pad, around.width + 2 * pad, around.height + 2 * pad};
    p.laidAnew = true;
    p.room = {{p.inContent.width, p.inContent.height}, NarrowPixels(Design(frame))};
}

ScreenLayout NarrowLayouter::Finish(Size content) {
    layout_.content = content;
    for (std::size_t i = 0; i < layout_.controls.size(); ++i) {
        const ControlDesign& d = Design(i);
        Placement& p = At(i);
        if (d.kind == ControlKind::MenuItem) continue;
        if (!IsDrawn(d)) {
            p = {};
            continue;
        }
        p.box = p.inContent;
        const std::size_t parent = ParentOf(window_, i);
        if (parent != npos) {
            // All inContent places are final by now, so it does not matter whether the parent
            // comes before or after its child in the loop.
            const Rect& outer = At(parent).inContent;
            p.box.x -= outer.x;
            p.box.y -= outer.y;
            p.ends = {p.ends.x1 - outer.x, p.ends.y1 - outer.y, p.ends.x2 - outer.x, p.ends.y2 - outer.y};
        }
        if (TakesTaps(window_, i)) p.tap = p.inContent;
    }
    return std::move(layout_);
}

// Takes over the desktop's layout unscaled. No tap area is set, which is how a reader tells that a
// control answers in its own box; GrowTaps sets them where the scaled arrangement wants them.
ScreenLayout DesignedLayout(const Window& window) {
    ScreenLayout layout;
    layout.content = ContentSize(window.Design());
    const WindowLayout designed = LayOut(window);
    layout.menuBarHeight = designed.menuBarHeight;
    layout.controls.resize(window.Controls().size());
    for (const MenuItemLayout& item : designed.menuBar) {
        layout.controls[item.index].box = item.box;
        layout.controls[item.index].inContent = item.box;
    }
    for (const ControlLayout& control : designed.controls) {
        Placement& p = layout.controls[control.index];
        p.box = control.box;
        p.inContent = control.inContent;
        p.ends = LineEndsOf(window.Controls()[control.index].Design());
    }
    return layout;
}

struct Split {
    std::vector<std::size_t> starts;  // of each column's rows
    int tallest = 0;
};

// The rows in `columns` runs, in order, the tallest run as short as can be.
Split Balanced(const std::vector<int>& heights, int columns) {
    const std::size_t count = heights.size();
    auto run = [&](std::size_t from, std::size_t to) {
        int sum = 0;
        for (std::size_t r = from; r < to; ++r) sum += heights[r] + (r > from ? kGap : 0);
        return sum;
    };
    // One run is the starting answer and gives way only to a shorter one, so too few rows for the
    // columns leave fewer runs. Heights 100, 60 and 50 in two columns split after the first: the
    // runs measure 100 and 60 + 6 + 50 = 116, against 166 and 50.
    Split best{{0}, run(0, count)};
    if (columns == 2) {
        for (std::size_t a = 1; a < count; ++a) {
            const int tallest = std::max(run(0, a), run(a, count));
            if (tallest < best.tallest) best = {{0, a}, tallest};
        }
    } else if (columns == 3) {
        for (std::size_t a = 1; a < count; ++a) {
            for (std::size_t b = a + 1; b < count; ++b) {
                const int tallest = std::max({run(0, a), run(a, b), run(b, count)});
                if (tallest < best.tallest) best = {{0, a, b}, tallest};
            }
        }
    }
    return best;
}

}  // namespace

// Buttons, options, text boxes and menu items always count. A picture or a label counts only where
// the window reacts to it, and the answer decides both how large some controls must be drawn and
// which of them get a tap area.
bool TakesTaps(const Window& window, std::size_t index) {
    const ControlDesign& d = window.Controls()[index].Design();
    switch (d.kind) {
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
        case ControlKind::TextBox:
        case ControlKind::MenuItem: return true;
        case ControlKind::Picture:
        case ControlKind::Label: return !d.StoresOnly() && window.Reacts(index);
        default: return false;
    }
}

// Chooses the number of columns and the pictures' share by trial, then lays the rows out once more
// for good. The menu bar is measured in every trial because it takes height from the rows.
ScreenLayout NarrowLayout(const Window& window, Size room) {
    std::size_t at = 0;
    const std::vector<Cell> cells = Read(window, window.Design().narrow, at, npos);
    const std::vector<Row> rows = Rows(cells);
    const int width = room.width - 2 * kMargin;
    // A room of 700 gives a width of 684, and (684 + 16) / 316 makes two columns; there is at
    // least one and never more than three.
    const int most = std::clamp((width + kColumnGap) / (kColumnLeast + kColumnGap), 1, 3);

    // The rows in `columns` runs, the pictures at `share` of their size,
    // and the height of the menu bar above them.
    auto tried = [&](int columns, double share) {
        NarrowLayouter probe(window);
        probe.pictures = share;
        const int menu = probe.PlaceMenuBar(room.width);
        const int columnWidth = (width - (columns - 1) * kColumnGap) / columns;
        std::vector<int> heights;
        std::vector<std::size_t> placed;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Each row is measured alone at 0, without gaps; Balanced adds the gaps between the
            // rows of a run.
            heights.push_back(probe.PlaceRows(rows, r, r + 1, 0, 0, columnWidth, placed));
        }
        return std::pair{Balanced(heights, columns), menu};
    };
    auto fits = [&](int columns, double share) {
        const auto [split, menu] = tried(columns, share);
        return split.tallest + menu + 2 * kMargin <= room.height;
    };
    // The fewest columns that keep the pictures comfortable; else the
    // columns that leave them the most; where nothing fits, the columns
    // that run over the least.
    int columns = 1;
    double share = -1;
    for (int k = 1; k <= most; ++k) {
        double lo = kPictureLeast;
        double hi = 1;
        if (!fits(k, lo)) continue;
        if (fits(k, hi)) {
            lo = hi;
        } else {
            // `lo` is always a share that was tried and fits, `hi` one that does not. Ten halvings
            // bring the 0.65 between them under 0.001.
            for (int step = 0; step < 10; ++step) {
                const double middle = (lo + hi) / 2;
                (fits(k, middle) ? lo : hi) = middle;
            }
        }
        // Only a larger share wins, so equal shares keep the fewer columns. With 0.5 in one column
        // and 0.8 in two, two are taken and three are never tried.
        if (lo > share) {
            columns = k;
            share = lo;
        }
        if (lo >= kPictureComfort) break;
    }
    // The pictures are at their smallest and the rows still run over, so the content will be
    // taller than the room the menu bar leaves.
    if (share < 0) {
        share = kPictureLeast;
        int least = 1 << 30;
        for (int k = 1; k <= most; ++k) {
            const int tallest = tried(k, share).first.tallest;
            if (tallest < least) {
                least = tallest;
                columns = k;
            }
        }
    }

    const Split split = tried(columns, share).first;
    NarrowLayouter layouter(window);
    layouter.pictures = share;
    const int menu = layouter.PlaceMenuBar(room.width);
    const int columnWidth = (width - (columns - 1) * kColumnGap) / columns;
    int tallest = 0;
    std::vector<std::size_t> placed;
    for (std::size_t c = 0; c < split.starts.size(); ++c) {
        const std::size_t from = split.starts[c];
        const std::size_t to = c + 1 < split.starts.size() ? split.starts[c + 1] : rows.size();
        const int x = kMargin + static_cast<int>(c) * (columnWidth + kColumnGap);
        tallest = std::max(tallest, layouter.PlaceRows(rows, from, to, x, kMargin, columnWidth, placed));
    }
    std::vector<std::size_t> enclosures;
    Enclosures(cells, enclosures);
    for (std::size_t frame : enclosures) layouter.Enclose(frame);
    return layouter.Finish({room.width, std::max(room.height - menu, tallest + 2 * kMargin)});
}

// Gives each control that answers a tap an area of at least 44 screen pixels a side, reckoned in
// design pixels: at a scale of 2 that is 22. Returns false at the first control with no free
// place, when some areas may already be set, so Fitted tries it on a layout of its own.
bool GrowTaps(const Window& window, double scale, ScreenLayout& layout) {
    const int need = static_cast<int>(std::ceil(kTapTarget / scale - kEpsilon));
    const int bar = layout.menuBarHeight;
    // A menu bar item may reach up into the title bar, clear of its close
    // box and its way back at either end.
    const int title = static_cast<int>(std::ceil(kTouchTitleBar / scale - kEpsilon));
    // Heights are measured here from the top of the menu bar: the title bar lies above 0 and the
    // content starts at `bar`.
    const Rect body{0, -title, layout.content.width, title + bar + layout.content.height};
    const Rect content{0, bar, layout.content.width, layout.content.height};
    struct Target {
        std::size_t index;
        Rect own;
        Rect area;
        bool onBar;
    };
    std::vector<Target> targets;
    for (std::size_t i = 0; i < window.Controls().size(); ++i) {
        const ControlDesign& d = window.Controls()[i].Design();
        if (!TakesTaps(window, i)) continue;
        if (d.kind == ControlKind::MenuItem) {
            // An opened menu's items are drawn as tall as a tap wants.
            if (d.parent == nullptr) targets.push_back({i, layout.controls[i].box, body, true});
            continue;
        }
        if (!IsDrawn(d)) continue;
        Rect own = layout.controls[i].inContent;
        own.y += bar;
        targets.push_back({i, own, content, false});
    }
    // Where along one axis a square of `want` can start and still hold the
    // control, inside the area, tried at the middle first and then against
    // each neighbour.
    auto starts = [](int at, int size, int want, int areaFrom, int areaTo, const std::vector<std::pair<int, int>>& edges) {
        std::vector<int> found;
        if (want <= size) return std::vector<int>{at};
        // For a control at 100, 20 wide, and a square of 40, the start lies between 80 and 100,
        // and the middle one is 90.
        const int lo = std::max(at + size - want, areaFrom);
        const int hi = std::min(at, areaTo - want);
        if (lo > hi) return found;
        found.push_back(std::clamp(at - (want - size) / 2, lo, hi));
        found.push_back(lo);
        found.push_back(hi);
        for (const auto& [from, to] : edges) {
            for (int v : {to, from - want}) {
                if (v >= lo && v <= hi) found.push_back(v);
            }
        }
        return found;
    };
    std::vector<Rect> taken{{0, -title, title, title}, {layout.content.width - title, -title, title, title}};
    for (std::size_t t = 0; t < targets.size(); ++t) {
        const Target& target = targets[t];
        std::vector<Rect> obstacles = taken;
        // Controls still to come count with their drawn boxes, so that an early control's area
        // never covers a later one. Areas once given are not moved again, hence the order of the
        // controls matters, and two controls drawn over each other cannot both be served.
        for (std::size_t o = t + 1; o < targets.size(); ++o) obstacles.push_back(targets[o].own);
        std::vector<std::pair<int, int>> xEdges;
        std::vector<std::pair<int, int>> yEdges;
        for (const Rect& o : obstacles) {
            xEdges.emplace_back(o.x, o.Right());
            yEdges.emplace_back(o.y, o.Bottom());
        }
        const Rect& own = target.own;
        const int wantWidth = std::max(own.width, need);
        const int wantHeight = std::max(own.height, need);
        const std::vector<int> xs = starts(own.x, own.width, wantWidth, target.area.x, target.area.Right(), xEdges);
        const std::vector<int> ys = starts(own.y, own.height, wantHeight, target.area.y, target.area.Bottom(), yEdges);
        const int middleX = own.x - (wantWidth - own.width) / 2;
        const int middleY = own.y - (wantHeight - own.height) / 2;
        bool placed = false;
        Rect best;
        int bestDistance = 0;
        for (int x : xs) {
            for (int y : ys) {
                const Rect tap{x, y, wantWidth, wantHeight};
                if (std::any_of(obstacles.begin(), obstacles.end(), [&](const Rect& o) { return Overlap(tap, o); })) continue;
                const int distance = std::abs(x - middleX) + std::abs(y - middleY);
                if (!placed || distance < bestDistance) {
                    best = tap;
                    bestDistance = distance;
                    placed = true;
                }
            }
        }
        if (!placed) return false;
        taken.push_back(best);
        Placement& p = layout.controls[target.index];
        // A bar item's area stays measured from the bar and may reach above 0; the others go back
        // to the content's own measure.
        p.tap = target.onBar ? best : Rect{best.x, best.y - bar, best.width, best.height};
    }
    layout.menuItemHeight = need;
    return true;
}

namespace {

// The smallest text the designs set, fitted as they are drawn.
int SmallestDesignText(std::span<Window* const> windows) {
    int smallest = 1 << 20;
    for (const Window* window : windows) {
        for (const ControlDesign& d : window->Design().controls) {
            const bool texted = d.kind == ControlKind::MenuItem || (IsDrawn(d) && ShowsText(d.kind));
            if (texted && d.caption[0] != '\0') smallest = std::min(smallest, ControlText(d, d.caption).pixels);
        }
    }
    return smallest;
}

ScreenFit Fitted(std::span<Window* const> windows, Screen screen) {
    int widest = 0;
    int tallest = 0;
    const Size room{std::max(1, screen.width), std::max(1, screen.height - kTouchTitleBar)};
    double scale = kScaledMost;
    for (const Window* window : windows) {
        const WindowDesign& design = window->Design();
        const Size content = ContentSize(design);
        const int bar = HasMenu(design) ? kMenuBarHeight : 0;
        widest = std::max(widest, content.width + kFrameAllowance);
        tallest = std::max(tallest, content.height + bar + kTitleAllowance);
        scale = std::min({scale, double(room.width - 2 * kScaledMargin) / content.width,
                          double(room.height - 2 * kScaledMargin) / (content.height + bar)});
    }
    // Without touch nothing is scaled: either every window fits with its frame and title bar, or
    // all go narrow.
    if (!screen.touch) {
        if (screen.width >= widest && screen.height >= tallest) return {Arrangement::Designed, 1, {}};
        return {Arrangement::Narrow, 1, room};
    }
    // Letters of 11 pixels need a scale of at least 12 / 11, about 1.09. A scale of 0 or less,
    // from a very small screen, also stops here, before GrowTaps would divide by it.
    if (scale * SmallestDesignText(windows) < kLegiblePixels - kEpsilon) return {Arrangement::Narrow, 1, room};
    const bool taps = std::all_of(windows.begin(), windows.end(), [scale](const Window* window) {
        ScreenLayout layout = DesignedLayout(*window);
        return GrowTaps(*window, scale, layout);
    });
    return taps ? ScreenFit{Arrangement::Scaled, scale, room} : ScreenFit{Arrangement::Narrow, 1, room};
}

}  // namespace

// Keeps fits by the screen alone, so every call must pass the same windows with the same designs.
// The result is a copy, and emptying the store does not touch it.
ScreenFit FitFor(std::span<Window* const> windows, Screen screen) {
    static std::vector<std::pair<Screen, ScreenFit>> kept;
    for (const auto& [seen, fit] : kept) {
        if (seen == screen) return fit;
    }
    const ScreenFit fit = Fitted(windows, screen);
    if (kept.size() > 64) kept.clear();
    kept.emplace_back(screen, fit);
    return fit;
}

// The key holds the design's address and not the window's, so windows of one design share a
// layout, and designs must stay where they are in memory. The reference points into the store:
// adding a layout leaves it valid, but a call that empties the store ends it, so it should not be
// held while other windows are laid out.
const ScreenLayout& LayOutFor(const Window& window, const ScreenFit& fit) {
    using Key = std::tuple<const WindowDesign*, int, double, int, int>;
    static std::map<Key, ScreenLayout> kept;
    const Key key{&window.Design(), static_cast<int>(fit.arrangement), fit.scale, fit.room.width, fit.room.height};
    if (auto found = kept.find(key); found != kept.end()) return found->second;
    if (kept.size() > 256) kept.clear();
    ScreenLayout layout;
    switch (fit.arrangement) {
        case Arrangement::Designed: layout = DesignedLayout(window); break;
        case Arrangement::Scaled:
            layout = DesignedLayout(window);
            // The result is not looked at: a scaled fit from FitFor has already passed this for
            // its windows.
            GrowTaps(window, fit.scale, layout);
            break;
        case Arrangement::Narrow: layout = NarrowLayout(window, fit.room); break;
    }
    return kept.emplace(key, std::move(layout)).first->second;
}

// Writes the layout as lines of text, the bar's items first and then the drawn controls. Designed
// windows go to the other overload, and each formatted piece is cut at 255 characters by the
// buffer.
std::string Described(const Window& window, const ScreenFit& fit) {
    if (fit.arrangement == Arrangement::Designed) return Described(window);
    const ScreenLayout& layout = LayOutFor(window, fit);
    const auto controls = window.Controls();
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "%s %s %.3f content %dx%d menu bar %d\n", window.Design().name,
                  fit.arrangement == Arrangement::Scaled ? "scaled" : "narrow", fit.scale, layout.content.width,
                  layout.content.height, layout.menuBarHeight);
    out += line;
    auto describe = [&](std::size_t i, const char* what, const Rect& b) {
        const Placement& p = layout.controls[i];
        std::snprintf(line, sizeof line, "  %s%s %d,%d %dx%d", controls[i].Design().name, what, b.x, b.y, b.width, b.height);
        out += line;
        if (p.tap.width > 0 && p.tap != b) {
            std::snprintf(line, sizeof line, " tap %d,%d %dx%d", p.tap.x, p.tap.y, p.tap.width, p.tap.height);
            out += line;
        }
        out += '\n';
        if (ShowsText(controls[i].Kind()) || controls[i].Kind() == ControlKind::MenuItem) {
            DescribeText(out, ControlText(controls[i].Design(), controls[i].Text(), p.laidAnew ? &p.room : nullptr));
        }
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDesign& d = controls[i].Design();
        if (d.kind == ControlKind::MenuItem && d.parent == nullptr) describe(i, " menu", layout.controls[i].box);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (IsDrawn(controls[i].Design())) describe(i, "", layout.controls[i].inContent);
    }
    return out;
}

}  // namespace varnaga::presentation
