// The round announcement: a round's name with its keyword ("ROUND", "FAST", "HORDE", "FINAL")
// in the current language.
#pragma once

#include <functional>
#include <string>

namespace Vexmoor {

// Replaces every occurrence of the first keyword that `roundName` contains (tested in the order
// "ROUND", "FAST", "HORDE", "FINAL") by `translate(keyword)`; other keywords stay as they are.
std::string LocalizeRoundName(const std::string& roundName,
                              const std::function<std::string(const std::string&)>& translate);

}  // namespace Vexmoor
