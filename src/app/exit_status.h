// The process's exit statuses and the one-line error that goes with a refusal.
#pragma once

#include <string_view>

namespace App {

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;  // bad arguments, unreadable files, unknown names

// Writes "pocket-arcade: MESSAGE" as one line to standard error, control characters spelt out as
// \n, \t, \r or \xNN; returns kExitBadInput.
int FailWith(std::string_view message);

}  // namespace App
