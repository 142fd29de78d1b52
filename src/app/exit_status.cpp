#include "app/exit_status.h"

#include <cstdio>

namespace App {

int FailWith(std::string_view message) {
    std::fprintf(stderr, "pocket-arcade: %.*s\n", int(message.size()), message.data());
    return kExitBadInput;
}

}  // namespace App
