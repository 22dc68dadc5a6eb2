#pragma once

#include "core/window.h"

namespace varnaga {

extern const WindowDesign kEarningsWindowDesign;

}  // namespace varnaga
