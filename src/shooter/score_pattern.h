// The score display's number pattern: the score text as the scene authored it ("00000").
#pragma once

#include <string>

namespace Vexmoor {

// Writes `value` into `pattern`: each "0" is a digit position, filled from the right with the
// number's digits and with leading zeros where the number is shorter ("00000" shows 42 as
// 00042); a longer number is shown whole, its extra digits before the first position. Other
// characters of the pattern stay as they are. An empty pattern, or one without a "0", shows the
// plain number.
std::string FormatScore(long long value, const std::string& pattern);

}  // namespace Vexmoor
