#include "qt/fonts.h"

#include "presentation/faces.h"
#include "qt/drawn_text.h"

namespace varnaga::qt {

void InstallFontSubstitutes() {
    const QString sans = QString::fromUtf8(presentation::FamilyName(presentation::Face::SansRegular));
    const QString serif = QString::fromUtf8(presentation::FamilyName(presentation::Face::SerifRegular));
    for (const char* design : {kSansSerif, "Memo"}) QFont::insertSubstitution(QString::fromUtf8(design), sans);
    for (const char* design : {kSerif, "Persia"}) QFont::insertSubstitution(QString::fromUtf8(design), serif);
}

QFont ToQFont(const Font& font) { return FontOf(font); }

QFont InterfaceFont() { return ToQFont(presentation::kInterfaceFont); }

}  // namespace varnaga::qt
