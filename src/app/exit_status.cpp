#include "app/exit_status.h"

#include <cstdio>
#include <string>

namespace App {

int FailWith(std::string_view message) {
    // The message quotes what the user typed or a file held: control characters are spelt out,
    // so that the error stays one line and cannot drive the terminal.
    std::string line;
    line.reserve(message.size());
    for (const char ch : message) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '\n') line += "\\n";
        else if (byte == '\t') line += "\\t";
        else if (byte == '\r') line += "\\r";
        else if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        } else {
            line += ch;
        }
    }
    std::fprintf(stderr, "pocket-arcade: %s\n", line.c_str());
    return kExitBadInput;
}

}  // namespace App
