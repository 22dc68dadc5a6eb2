#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tools/scenario/harness.h"

namespace varnaga {

// Writes what each command of a script changed in the game, a line for each
// change: a window's state and caption; a control's text, visibility,
// enabled and checked state and colours; a message box shown. Two builds of
// the engine that play a script alike write the same trace.
class StateTrace {
public:
    explicit StateTrace(std::ostream& out) : out_(out) {}

    void After(int line, const Harness& harness);

private:
    std::ostream& out_;
    std::vector<std::string> previous_;
    std::size_t messages_ = 0;
};

}  // namespace varnaga
