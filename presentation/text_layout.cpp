#include "presentation/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "core/access_key.h"
#include "presentation/utf.h"

namespace varnaga::presentation {

namespace {

// The figures the game shows change every day; past this many the kept
// layouts are let go rather than kept for ever.
constexpr std::size_t kMostKept = 4096;
constexpr double kEpsilon = 1e-6;

// A face's vertical measures at a size, as the desktop's font engine gives
// them: in 1/64 pixel, the last fraction dropped.
struct Vertical {
    double ascent;
    double descent;
    double lineGap;
};

double Truncated(double pixels) { return std::floor(pixels * 64.0 + kEpsilon) / 64.0; }

Vertical VerticalOf(Face face, int pixels) {
    const FaceMetrics& m = MetricsOf(face);
    const double scale = double(pixels) / m.unitsPerEm;
    return {Truncated(m.ascent * scale), Truncated(m.descent * scale), Truncated(m.lineGap * scale)};
}

// Lines follow one another a whole number of pixels apart; the last one
// takes the face's height alone.
int LinePitch(const Vertical& v) { return static_cast<int>(std::ceil(v.ascent + v.descent + v.lineGap - kEpsilon)); }
int LastLineHeight(const Vertical& v) { return static_cast<int>(std::ceil(v.ascent + v.descent - kEpsilon)); }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c < 0x2000); }

// Where a line may end after the letter at i: after a run of blanks, and
// after a hyphen between two letters ("Газ-24" keeps its number).
bool BreaksAfter(std::u32string_view p, std::size_t i) {
    if (i + 1 >= p.size()) return false;
    if (p[i] == U' ') return p[i + 1] != U' ';
    if (p[i] == 0x200B) return true;
    if (p[i] == U'-') return i > 0 && (IsLetter(p[i - 1]) || IsDigit(p[i - 1])) && IsLetter(p[i + 1]);
    return false;
}

std::u32string_view WithoutTrailingBlanks(std::u32string_view s) {
    while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
    return s;
}

struct Range {
    std::size_t start;
    std::size_t end;  // trailing blanks left out
    double width;
};

// The lines of the text: each paragraph on lines of its own, broken at the
// last place that keeps a line within `width`; a word longer than the
// whole width stays whole on its line.
std::vector<Range> BrokenLines(std::u32string_view text, Face face, int pixels, Wrap wrap, int width) {
    std::vector<Range> lines;
    auto add = [&](std::size_t start, std::size_t end) {
        const std::u32string_view line = WithoutTrailingBlanks(text.substr(start, end - start));
        lines.push_back({start, start + line.size(), LineWidth(face, pixels, line)});
    };
    std::size_t paragraph = 0;
    while (paragraph <= text.size()) {
        std::size_t end = text.find(U'\n', paragraph);
        if (end == std::u32string_view::npos) end = text.size();
        std::size_t contentEnd = end;
        if (contentEnd > paragraph && text[contentEnd - 1] == U'\r') --contentEnd;
        const std::u32string_view p = text.substr(paragraph, contentEnd - paragraph);
        if (wrap == Wrap::Lines) {
            add(paragraph, contentEnd);
        } else {
            std::size_t lineStart = 0;
            std::size_t lineEnd = 0;  // the last break taken on this line, 0 for none yet
            for (std::size_t i = 0; i < p.size(); ++i) {
                if (!BreaksAfter(p, i) && i + 1 != p.size()) continue;
                const std::size_t segmentEnd = i + 1;
                const std::u32string_view candidate = WithoutTrailingBlanks(p.substr(lineStart, segmentEnd - lineStart));
                const double w = LineWidth(face, pixels, candidate) + Overhang(face, pixels, candidate);
                if (w <= width + kEpsilon || lineEnd == lineStart) {
                    lineEnd = segmentEnd;
                    continue;
                }
                add(paragraph + lineStart, paragraph + lineEnd);
                lineStart = lineEnd;
                lineEnd = segmentEnd;
                const double rest = LineWidth(face, pixels, WithoutTrailingBlanks(p.substr(lineStart, segmentEnd - lineStart)));
                // A word wider than the whole line stays whole, alone.
                if (rest > width + kEpsilon) {
                    add(paragraph + lineStart, paragraph + lineEnd);
                    lineStart = lineEnd;
                }
            }
            if (lineStart < p.size() || p.empty()) add(paragraph + lineStart, contentEnd);
        }
        if (end == text.size()) break;
        paragraph = end + 1;
    }
    return lines;
}

double LineLeft(Alignment alignment, const Rect& room, double width) {
    switch (alignment) {
        case Alignment::Left: return room.x;
        case Alignment::Centre: return room.x + (room.width - width) / 2.0;
        case Alignment::Right: return room.x + room.width - width;
    }
    return room.x;
}

struct Trial {
    Face face;
    int pixels;
    std::vector<Range> lines;
    bool fits;
};

// The room the text needs, in whole pixels as the desktop's bounding box
// rounds it, and whether that is within the room.
Trial Tried(const TextSetting& s, std::u32string_view text, Face face, int pixels) {
    Trial trial{face, pixels, BrokenLines(text, face, pixels, s.wrap, s.room.width), false};
    const Vertical v = VerticalOf(face, pixels);
    double left = 0;
    double right = 0;
    bool first = true;
    for (const Range& line : trial.lines) {
        const double x = LineLeft(s.alignment, {0, 0, s.room.width, s.room.height}, line.width);
        left = first ? x : std::min(left, x);
        right = first ? x + line.width : std::max(right, x + line.width);
        first = false;
    }
    const int width = static_cast<int>(std::ceil(right - kEpsilon) - std::floor(left + kEpsilon));
    int height = trial.lines.empty() ? 0 : int(trial.lines.size() - 1) * LinePitch(v) + LastLineHeight(v);
    if (s.depthAllowance && height > s.room.height) {
        const int descent = static_cast<int>(std::lround(v.descent));
        const int depth = static_cast<int>(std::lround(std::max(0.0, Depth(face, pixels, text))));
        height -= std::max(0, descent - depth);
    }
    trial.fits = width <= s.room.width && height <= s.room.height;
    return trial;
}

// The largest size below the design's that fits: text grows with its font
// nearly in proportion, so the search starts from the size the design's
// overflow suggests. The smallest size where none fits.
Trial Shrunk(const TextSetting& s, std::u32string_view text, Face face, int pixels) {
    Trial best = Tried(s, text, face, s.smallestPixels);
    int fits = s.smallestPixels;
    int tooLarge = pixels;
    while (tooLarge - fits > 1) {
        const int middle = (fits + tooLarge) / 2;
        Trial trial = Tried(s, text, face, middle);
        if (trial.fits) {
            fits = middle;
            best = std::move(trial);
        } else {
            tooLarge = middle;
        }
    }
    return best;
}

}  // namespace

std::u32string PricesKeptWhole(std::u32string_view caption) {
    // A no-break space does not hold on to a plain dash before it; a
    // non-breaking hyphen holds on to both its neighbours, and the game's
    // faces draw it as the dash itself.
    std::u32string kept(caption);
    for (std::size_t at = 0; (at = kept.find(U" - $", at)) != std::u32string::npos; at += 4) {
        kept.replace(at, 3, U"\u00A0\u2011\u00A0");
    }
    for (std::size_t at = 0; (at = kept.find(U" - ", at)) != std::u32string::npos; at += 3) kept[at] = 0x00A0;
    return kept;
}

int OneLineWidth(const Font& font, std::u32string_view text) {
    return static_cast<int>(std::lround(LineWidth(FaceOf(font), PixelsFromPoints(font.points), text)));
}

TextBlock LayOutText(const TextSetting& s, std::u32string_view text, std::size_t accessKey) {
    const Face design = FaceOf(s.font);
    const int pixels = PixelsFromPoints(s.font.points);
    Trial trial = Tried(s, text, design, pixels);
    bool narrowed = false;
    bool shrunk = false;
    if (s.fit && !trial.fits && !text.empty()) {
        // The narrower face serves only at the design's size: shrunk, it
        // would set a label's letters apart from its neighbours' for a pixel at most.
        const std::optional<Face> narrow = NarrowerFace(design);
        Trial narrower = narrow ? Tried(s, text, *narrow, pixels) : Trial{};
        if (narrow && narrower.fits) {
            trial = std::move(narrower);
            narrowed = true;
        } else if (pixels > s.smallestPixels) {
            trial = Shrunk(s, text, design, pixels);
            shrunk = true;
        }
    }
    const Vertical v = VerticalOf(trial.face, trial.pixels);
    TextBlock block;
    block.face = trial.face;
    block.pixels = trial.pixels;
    block.underline = s.font.underline;
    block.narrowed = narrowed;
    block.shrunk = shrunk;
    block.ascent = v.ascent;
    block.descent = v.descent;
    block.linePitch = LinePitch(v);
    block.shown = Utf8(text);
    const int height = trial.lines.empty() ? 0 : int(trial.lines.size() - 1) * block.linePitch + LastLineHeight(v);
    const double top = s.vertical == VerticalAlignment::Top ? s.room.y : s.room.y + (s.room.height - height) / 2.0;
    for (std::size_t i = 0; i < trial.lines.size(); ++i) {
        const Range& r = trial.lines[i];
        const double lineTop = top + double(i) * block.linePitch;
        const std::u32string_view letters = text.substr(r.start, r.end - r.start);
        const bool blankAfter = r.end < text.size() && (text[r.end] == U' ' || text[r.end] == U'\n');
        block.lines.push_back(
            {Utf8(letters), LineLeft(s.alignment, s.room, r.width), lineTop, lineTop + v.ascent, r.width, blankAfter});
        if (accessKey >= r.start && accessKey < r.end) {
            block.accessKeyLine = static_cast<int>(i);
            block.accessKeyColumn = Utf16Offset(letters, accessKey - r.start);
            block.accessKeyX = LineWidth(trial.face, trial.pixels, letters.substr(0, accessKey - r.start));
        }
    }
    return block;
}

namespace {

TextBlock LaidOutControlText(const ControlDesign& d, std::string_view text, const TextRoom* room) {
    const Rect design = ControlRect(d);
    const Rect box = room ? Rect{0, 0, room->box.width, room->box.height} : design;
    Font font = d.font;
    if (room) font.points = room->pixels * 72.0 / 96.0;
    TextSetting s{.font = font, .room = {0, 0, box.width, box.height}, .alignment = d.alignment};
    if (room) s.smallestPixels = std::min(room->pixels, kLegiblePixels);
    std::u32string letters;
    std::size_t accessKey = std::u32string::npos;
    if (MarksAccessKeys(d.kind)) {
        const AccessKeyCaption caption = ParseAccessKey(text);
        letters = Letters(caption.plain);
        if (caption.keyAt != std::string::npos) accessKey = Letters(std::string_view(caption.plain).substr(0, caption.keyAt)).size();
    } else {
        letters = Letters(text);
    }
    switch (d.kind) {
        case ControlKind::Label:
            s.room.x = d.alignment == Alignment::Left ? 0 : kLabelGap;
            s.room.width -= d.alignment == Alignment::Centre ? 2 * kLabelGap : kLabelGap;
            s.wrap = Wrap::Words;
            s.fit = true;
            s.depthAllowance = true;
            return LayOutText(s, letters);
        case ControlKind::CommandButton:
        case ControlKind::OptionButton: {
            if (d.kind == ControlKind::OptionButton) {
                s.room = {kOptionCaptionLeft, 0, std::max(0, box.width - kOptionCaptionLeft), box.height};
                s.alignment = Alignment::Left;
            } else {
                const int inset = d.graphical ? 2 : kButtonCaptionInset;
                s.room = {inset, inset, std::max(0, box.width - 2 * inset), std::max(0, box.height - 2 * inset)};
                s.alignment = Alignment::Centre;
            }
            s.vertical = VerticalAlignment::Centre;
            // A caption that fits one line at the design's size keeps it;
            // a graphical button's caption is never broken.
            if (d.graphical || OneLineWidth(font, letters) <= s.room.width) return LayOutText(s, letters, accessKey);
            s.wrap = Wrap::Words;
            s.fit = true;
            return LayOutText(s, PricesKeptWhole(letters), accessKey);
        }
        case ControlKind::Frame: {
            // One line on the frame's top edge, which runs through its middle.
            const Vertical v = VerticalOf(FaceOf(font), PixelsFromPoints(font.points));
            const int height = static_cast<int>(std::lround(v.ascent) + std::lround(v.descent));
            s.room = {kFrameCaptionLeft, 0, std::max(0, box.width - kFrameCaptionLeft), height};
            s.alignment = Alignment::Left;
            s.vertical = VerticalAlignment::Centre;
            return LayOutText(s, letters, accessKey);
        }
        case ControlKind::MenuItem: return LayOutText(s, letters, accessKey);
        case ControlKind::TextBox: return LayOutText(s, letters);
        case ControlKind::Picture:
        case ControlKind::Line:
        case ControlKind::RoundedRectangle: break;
    }
    return LayOutText(s, {});
}

}  // namespace

TextBlock ControlText(const ControlDesign& design, std::string_view text, const TextRoom* room) {
    static std::unordered_map<std::string, TextBlock> kept;
    const ControlDesign* address = &design;
    std::string key(reinterpret_cast<const char*>(&address), sizeof address);
    key += room ? '\1' : '\0';
    if (room) {
        const int measures[] = {room->box.width, room->box.height, room->pixels};
        key.append(reinterpret_cast<const char*>(measures), sizeof measures);
    }
    key += text;
    if (auto found = kept.find(key); found != kept.end()) return found->second;
    if (kept.size() >= kMostKept) kept.clear();
    return kept.emplace(std::move(key), LaidOutControlText(design, text, room)).first->second;
}

}  // namespace varnaga::presentation
