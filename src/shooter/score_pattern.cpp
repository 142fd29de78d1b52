/*
 * Fits a number into a digit pattern from the right, then inserts the sign and surplus digits
 * before the first position.
 */
#include "shooter/score_pattern.h"

namespace Vexmoor {

std::string FormatScore(long long value, const std::string& pattern) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    const std::size_t firstSlot = pattern.find('0');
    if (firstSlot == std::string::npos) return (negative ? "-" : "") + digits;

    std::string out = pattern;
    std::size_t next = digits.size();  // digits still to place, from the right
    for (std::size_t i = out.size(); i-- > firstSlot;) {
        if (out[i] != '0') continue;
        out[i] = next > 0 ? digits[--next] : '0';
    }
    // For 1234 in "000" the positions take 234 and the head is "1", giving "1234"; -42 in "00000"
    // gives "-00042".
    std::string head = digits.substr(0, next);  // what did not fit
    if (negative) head.insert(0, "-");
    out.insert(firstSlot, head);
    return out;
}

}  // namespace Vexmoor
