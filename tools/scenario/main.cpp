// Plays scenario scripts on the real engine and reports every failed check.
#include <fstream>
#include <iostream>

#include "tools/scenario/script.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: scenario SCRIPT...\n";
        return 2;
    }
    int passed = 0;
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cout << argv[i] << ": cannot be read\n";
            ++failed;
            continue;
        }
        auto failures = varnaga::RunScript(file);
        for (const auto& failure : failures) {
            std::cout << argv[i] << ":" << failure.line << ": expected " << failure.expected << ", actual "
                      << failure.actual << "\n";
        }
        ++(failures.empty() ? passed : failed);
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
