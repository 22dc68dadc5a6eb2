#pragma once

#include <string>
#include <string_view>

#include "core/control.h"

namespace varnaga {

// On a button, an option, a frame or a menu item "&Имущество" is shown
// "Имущество" with its first letter underlined, and Alt with that letter
// presses it; "&&" stands for one ampersand. A label shows its text as it is.
bool MarksAccessKeys(ControlKind kind);

struct AccessKeyCaption {
    std::string plain;
    // Where the underlined letter starts in `plain`, in bytes; npos for none.
    std::size_t keyAt = std::string::npos;
};

AccessKeyCaption ParseAccessKey(std::string_view caption);

}  // namespace varnaga
