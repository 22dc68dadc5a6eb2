#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace varnaga {

struct ScriptFailure {
    int line = 0;  // 0 for a failure found at the end of the script
    std::string expected;
    std::string actual;
};

// Plays one scenario script on a fresh game and gives every failure in order;
// with a TRACE, writes there what each command changed (see StateTrace);
// with LAYOUTS, writes there each window a `layout` command asks for, as
// every edition draws it.
std::vector<ScriptFailure> RunScript(std::istream& script, std::ostream* trace = nullptr,
                                     std::ostream* layouts = nullptr);

}  // namespace varnaga
