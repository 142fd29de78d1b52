// Parameters handed to scene builders from the command line (--param NAME=VALUE): a number or a
// word each.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class SceneParams {
public:
    // Parses "NAME=VALUE"; returns an error text for a malformed one (empty on success).
    std::string Add(std::string_view assignment);
    void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    std::string Word(std::string_view name, std::string fallback = std::string()) const;
    double Number(std::string_view name, double fallback) const;  // fallback if absent or not a number
    const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace Platform
