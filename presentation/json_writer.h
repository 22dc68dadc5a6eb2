#pragma once

#include <cstdio>
#include <string>

namespace varnaga::presentation {

// A small writer of the JSON the page reads: every text escaped, every
// number written so that it reads back as itself.
class Json {
public:
    void Key(const char* key) {
        Comma();
        String(key);
        out_ += ':';
        fresh_ = true;
    }
    void Open(char bracket) {
        Comma();
        out_ += bracket;
        fresh_ = true;
    }
    void Close(char bracket) {
        out_ += bracket;
        fresh_ = false;
    }
    void Text(const char* key, const std::string& value) { Text(key, value.c_str()); }
    void Text(const char* key, const char* value) {
        Key(key);
        if (value == nullptr) {
            out_ += "null";
        } else {
            String(value);
        }
        fresh_ = false;
    }
    void Number(const char* key, double value) {
        Key(key);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        out_ += buffer;
        fresh_ = false;
    }
    // A number in an array.
    void Element(double value) {
        Comma();
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        out_ += buffer;
    }
    void Bool(const char* key, bool value) {
        Key(key);
        out_ += value ? "true" : "false";
        fresh_ = false;
    }
    std::string Take() { return std::move(out_); }

private:
    void Comma() {
        if (!fresh_) out_ += ',';
        fresh_ = false;
    }
    void String(const char* text) {
        out_ += '"';
        for (const char* p = text; *p != '\0'; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out_ += escape;
            } else {
                out_ += static_cast<char>(c);
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool fresh_ = true;
};

}  // namespace varnaga::presentation
