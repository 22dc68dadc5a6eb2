#pragma once

#include <QString>

namespace varnaga::qt {

// A caption as it is broken into lines: a dash between blanks never starts a
// line, and a price stays with its dash, so that "… Веры - $150" leaves the
// dash alone at neither end of a line. Only the blanks around the dash
// change, to ones that do not break, and a price's dash to one that does not
// either, drawn alike.
QString PricesKeptWhole(const QString& caption);

}  // namespace varnaga::qt
