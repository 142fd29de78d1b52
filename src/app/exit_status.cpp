#include "app/exit_status.h"

#include <cstdio>
#include <string>

#include "platform/core/log.h"

namespace App {

int FailWith(std::string_view message) {
    // The message quotes what the user typed or a file held: control characters are spelt out,
    // so that the error stays one line and cannot drive the terminal.
    std::fprintf(stderr, "pocket-arcade: %s\n", Platform::SpellOutControlCharacters(message).c_str());
    return kExitBadInput;
}

}  // namespace App
