// Parameters handed to scene builders from the command line (--param NAME=VALUE): a number or a
// word each. The parameters remember which names the builders asked about and any value a
// builder refused, so that a misspelt name or a value out of range is reported to the person
// who typed it instead of running the scene on its defaults.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Platform {

class SceneParams {
public:
    // Parses "NAME=VALUE"; returns an error text for a malformed one (empty on success).
    std::string Add(std::string_view assignment);
    void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

    // Each query below marks `name` as one the scene takes.
    bool Has(std::string_view name) const;
    std::string Word(std::string_view name, std::string fallback = std::string()) const;
    // The value as a number, the fallback if absent; a value that is not a number is refused.
    double Number(std::string_view name, double fallback) const;
    // Records that the given value of `name` cannot be used, and why; the first refusal is kept.
    void Refuse(std::string_view name, std::string_view why) const;
    // What is wrong with the parameters as the builders so far saw them: a refused value, else
    // a given name nobody asked about; empty when all is well.
    std::string Problem() const;
    const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

private:
    void Ask(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> values_;
    mutable std::set<std::string, std::less<>> asked_;
    mutable std::string refusal_;
};

}  // namespace Platform
