// Interned names: message names, tags and operation names become small integers once, so a send
// or a tag test compares integers and never hashes or allocates in steady play.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

class Name {
public:
    Name() = default;                  // the empty name
    Name(std::string_view text);       // interns `text` (hashes once)
    Name(const char* text) : Name(std::string_view(text)) {}
    Name(const std::string& text) : Name(std::string_view(text)) {}

    // The name for `text` if it was interned before, else the empty name; never allocates.
    static Name Find(std::string_view text);

    const std::string& str() const;
    std::uint32_t id() const { return id_; }
    bool empty() const { return id_ == 0; }

    friend bool operator==(Name a, Name b) { return a.id_ == b.id_; }
    friend auto operator<=>(Name a, Name b) { return a.id_ <=> b.id_; }

private:
    std::uint32_t id_ = 0;
};

}  // namespace Platform

template <>
struct std::hash<Platform::Name> {
    std::size_t operator()(Platform::Name n) const noexcept { return n.id(); }
};
