#include "presentation/face_metrics.h"

#include <algorithm>
#include <cmath>

namespace varnaga::presentation {

namespace {

// The letter's place in the table, or none.
std::size_t IndexOf(const FaceMetrics& face, char32_t letter) {
    const auto found = std::lower_bound(face.letters.begin(), face.letters.end(), letter);
    if (found == face.letters.end() || *found != letter) return face.letters.size();
    return static_cast<std::size_t>(found - face.letters.begin());
}

int Advance(const FaceMetrics& face, char32_t letter) {
    const std::size_t index = IndexOf(face, letter);
    const int advance = index < face.advances.size() ? face.advances[index] : -1;
    return advance < 0 ? face.averageWidth : advance;
}

int Kerning(const FaceMetrics& face, char32_t first, char32_t second) {
    const auto before = [](const KernPair& a, const KernPair& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    };
    const KernPair key{first, second, 0};
    const auto found = std::lower_bound(face.kerning.begin(), face.kerning.end(), key, before);
    return found != face.kerning.end() && found->first == first && found->second == second ? found->value : 0;
}

}  // namespace

double LineWidth(Face face, double pixels, std::u32string_view text) {
    const FaceMetrics& metrics = MetricsOf(face);
    long units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        units += Advance(metrics, text[i]);
        if (i + 1 < text.size()) units += Kerning(metrics, text[i], text[i + 1]);
    }
    return units * pixels / metrics.unitsPerEm;
}

double Overhang(Face face, double pixels, std::u32string_view text) {
    if (text.empty()) return 0;
    const FaceMetrics& metrics = MetricsOf(face);
    const std::size_t index = IndexOf(metrics, text.back());
    if (index >= metrics.extents.size() || metrics.advances[index] < 0) return 0;
    const double scale = pixels / metrics.unitsPerEm;
    return std::max(0.0, std::ceil(metrics.extents[index] * scale - 1e-9) - metrics.advances[index] * scale);
}

double Depth(Face face, double pixels, std::u32string_view text) {
    const FaceMetrics& metrics = MetricsOf(face);
    int units = 0;
    for (char32_t letter : text) {
        const std::size_t index = IndexOf(metrics, letter);
        // A letter the face lacks is drawn from another face: as deep as this one's descent.
        units = std::max(units, index < metrics.depths.size() ? int{metrics.depths[index]} : metrics.descent);
    }
    return units * pixels / metrics.unitsPerEm;
}

}  // namespace varnaga::presentation
