// The base of every asset that the resource store keeps: clips, controllers, sounds. An asset has
// a name (what log lines, state dumps and play lists show) and lives as long as the store, so
// components hold it by plain pointer.
#pragma once

#include <string>

namespace Platform {

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

}  // namespace Platform
