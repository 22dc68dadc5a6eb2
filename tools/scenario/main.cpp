// Plays scenario scripts on the real engine and reports every failed check.
// With --trace it first writes, for each script, what every command changed;
// a script's `layout FORM` writes the window as every edition lays it out.
#include <cstring>
#include <fstream>
#include <iostream>

#include "tools/scenario/script.h"

int main(int argc, char** argv) {
    const bool trace = argc > 1 && std::strcmp(argv[1], "--trace") == 0;
    const int first = trace ? 2 : 1;
    if (argc <= first) {
        std::cerr << "usage: scenario [--trace] SCRIPT...\n";
        return 2;
    }
    int passed = 0;
    int failed = 0;
    for (int i = first; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cout << argv[i] << ": cannot be read\n";
            ++failed;
            continue;
        }
        if (trace) std::cout << argv[i] << ":\n";
        auto failures = varnaga::RunScript(file, trace ? &std::cout : nullptr, &std::cout);
        for (const auto& failure : failures) {
            std::cout << argv[i] << ":" << failure.line << ": expected " << failure.expected << ", actual "
                      << failure.actual << "\n";
        }
        ++(failures.empty() ? passed : failed);
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
