// Prints what the number helpers make of every input, one line each, so two
// builds (the native one and the WebAssembly one) can be compared line by
// line: the value read from the bytes (its bits), its text, the typed reading
// and, from the first eight bytes taken as a double, that double's text.
// `--random N` adds N random doubles and N random decimal texts.
// Usage: number_text_table [--random N] [FOLDER|FILE]...
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"

namespace {

std::uint64_t BitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void PrintLine(const std::string& name, std::string_view bytes) {
    const double read = varnaga::NumberFromText(bytes);
    std::printf("%s read %016" PRIx64 " \"%s\"", name.c_str(), BitsOf(read), varnaga::TextFromNumber(read).c_str());
    if (auto typed = varnaga::TypedNumber(bytes)) std::printf(" typed %016" PRIx64, BitsOf(*typed));
    else std::printf(" not typed");
    if (bytes.size() >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, bytes.data(), sizeof raw);
        std::printf(" raw \"%s\"", varnaga::TextFromNumber(raw).c_str());
    }
    std::printf("\n");
}

void PrintFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PrintLine(file.filename().string(), bytes);
}

// The same numbers on every platform: splitmix64, not a library generator.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void PrintRandom(long count) {
    std::uint64_t state = 20261222;
    for (long i = 0; i < count; ++i) {
        const std::uint64_t bits = NextRandom(state);
        PrintLine("double-" + std::to_string(i), std::string_view(reinterpret_cast<const char*>(&bits), sizeof bits));

        // Up to 40 digits, a point somewhere and an exponent up to 400 either way.
        const std::uint64_t shape = NextRandom(state);
        std::string text = shape % 2 ? "-" : "";
        const int digits = 1 + static_cast<int>((shape >> 1) % 40);
        const int point = static_cast<int>((shape >> 8) % static_cast<std::uint64_t>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + NextRandom(state) % 10);
        }
        text += "E" + std::to_string(static_cast<int>((shape >> 16) % 801) - 400);
        PrintLine("decimal-" + std::to_string(i) + " " + text, text);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--random") == 0) {
        PrintRandom(std::atol(argv[2]));
        first = 3;
    }
    for (int i = first; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (!std::filesystem::is_directory(path)) {
            PrintFile(path);
            continue;
        }
        // Sorted: the order of a folder's entries differs between file systems.
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) PrintFile(file);
    }
    return 0;
}
