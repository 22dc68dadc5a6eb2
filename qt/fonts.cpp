#include "qt/fonts.h"

#include <cmath>
#include <cstring>
#include <vector>

#include <QFontDatabase>

namespace varnaga::qt {

namespace {

// For each design family, the installed families that carry Cyrillic in the
// order they are preferred, and their narrower faces. The slot machine's big
// number ("Memo") is a bold sans whose digits, with its line height, fit the
// number's box at 72 points or nearly so.
struct Faces {
    const char* design;
    QStringList regular;
    QStringList narrow;
};

const QStringList kSans{"Liberation Sans", "Arimo", "DejaVu Sans", "Arial", "Helvetica"};
const QStringList kSansNarrow{"Liberation Sans Narrow", "DejaVu Sans Condensed"};
const QStringList kSerifFaces{"Liberation Serif", "Tinos", "DejaVu Serif", "Times New Roman", "Times"};

const Faces kFaces[] = {
    {kSansSerif, kSans, kSansNarrow},
    {kSerif, kSerifFaces, {}},
    {"Persia", kSerifFaces, {}},
    {"Memo", kSans, kSansNarrow},
};

// Looked up in the list of installed families: asking whether each one is
// installed would have fontconfig resolve it as an alias, a substitution
// for every name asked.
QString FirstInstalled(const QStringList& families, const QStringList& installed) {
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    }
    return {};
}

struct Installed {
    const char* design;
    QString regular;
    QString narrow;
};

// Asking fontconfig for a design family by its name costs a substitution at
// every new font; the installed families are looked up once for the whole run.
const std::vector<Installed>& InstalledFaces() {
    static const std::vector<Installed> installed = [] {
        const QStringList families = QFontDatabase::families();
        std::vector<Installed> table;
        for (const Faces& faces : kFaces) {
            table.push_back({faces.design, FirstInstalled(faces.regular, families),
                             FirstInstalled(faces.narrow, families)});
        }
        return table;
    }();
    return installed;
}

}  // namespace

void InstallFontSubstitutes() {
    for (const Faces& faces : kFaces) QFont::insertSubstitutions(faces.design, faces.regular);
}

int PixelsFromPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont ToQFont(const Font& font) {
    QString family = QString::fromUtf8(font.family);
    for (const Installed& faces : InstalledFaces()) {
        if (std::strcmp(faces.design, font.family) == 0 && !faces.regular.isEmpty()) family = faces.regular;
    }
    QFont result(family);
    result.setPixelSize(PixelsFromPoints(font.points));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

QFont NarrowFace(const QFont& font) {
    for (const Installed& faces : InstalledFaces()) {
        if (faces.regular != font.family() || faces.narrow.isEmpty()) continue;
        QFont narrow = font;
        narrow.setFamily(faces.narrow);
        return narrow;
    }
    return font;
}

QFont InterfaceFont() { return ToQFont(Font{}); }

}  // namespace varnaga::qt
