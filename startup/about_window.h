#pragma once

#include "core/window.h"

namespace varnaga {

// The About window has no rules: it shows, and closes with its close box.
extern const WindowDesign kAboutWindowDesign;

}  // namespace varnaga
