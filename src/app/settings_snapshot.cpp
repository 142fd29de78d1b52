/*
 * Turns a store's settings into one JSON line, reads such a line back into entries, and writes
 * those entries into an empty store. The parse step checks each value's text against its type. The
 * apply step relies on that check and converts the text without looking at the result, so entries
 * from elsewhere must meet the same rule.
 */
#include "app/settings_snapshot.h"
#include "platform/core/std_compat.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace App {
namespace {

// The whole text must convert: "12" passes as an int, while "12x" stops at the x and fails, as
// does an empty text. A float must also be finite, and a type other than these three is refused.
bool ValidValue(const Platform::SettingEntry& e) {
    const char* first = e.value.data();
    const char* last = first + e.value.size();
    if (e.type == "int") {
        int i;
        auto [p, ec] = Platform::StdCompat::from_chars(first, last, i);
        return ec == std::errc() && p == last;
    }
    if (e.type == "float") {
        float f;
        auto [p, ec] = Platform::StdCompat::from_chars(first, last, f);
        return ec == std::errc() && p == last && std::isfinite(f);
    }
    return e.type == "string";
}

bool Same(const Platform::SettingEntry& a, const Platform::SettingEntry& b) {
    return a.key == b.key && a.type == b.type && a.value == b.value;
}

}  // namespace

std::string FormatSettingsSnapshot(const Platform::SettingsStore& store) {
    // Starting from an array makes an empty store give [] and not null, which the parser would
    // refuse.
    nlohmann::json list = nlohmann::json::array();
    for (const Platform::SettingEntry& e : store.Entries())
        list.push_back({e.key, e.type, e.value});
    // Keys and strings may hold any bytes; replacing what is not UTF-8 keeps the line writable.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ParseSettingsSnapshot(std::string_view json,
                                  std::vector<Platform::SettingEntry>& entries) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (list.is_discarded() || !list.is_array())
        return "the settings line needs a JSON list of [key, type, value]";
    for (const nlohmann::json& item : list) {
        if (!item.is_array() || item.size() != 3 || !item[0].is_string() || !item[1].is_string() ||
            !item[2].is_string())
            return "the settings line needs a JSON list of [key, type, value]";
        Platform::SettingEntry e{item[0].get<std::string>(), item[1].get<std::string>(),
                                 item[2].get<std::string>()};
        if (!ValidValue(e))
            return "setting \"" + e.key + "\": \"" + e.value + "\" is not a value of type " +
                   e.type;
        // Entries are appended as they pass, so after an error the vector still holds those before
        // the bad item.
        entries.push_back(std::move(e));
    }
    return {};
}

std::string ApplySettingsSnapshot(Platform::SettingsStore& store,
                                  const std::vector<Platform::SettingEntry>& entries) {
    const std::vector<Platform::SettingEntry> held = store.Entries();
    if (!held.empty()) {
        std::vector<Platform::SettingEntry> wanted = entries;
        std::sort(wanted.begin(), wanted.end(),
                  [](const auto& a, const auto& b) { return a.key < b.key; });
        // Passing both ends compares the lengths too, so a missing or extra setting counts as a
        // difference. Values are compared as text: "0.5" and "0.50" differ.
        if (std::equal(held.begin(), held.end(), wanted.begin(), wanted.end(), Same)) return {};
        return "it already holds other stored settings; replay into an empty data folder";
    }
    Platform::SettingsTransaction transaction(store);
    for (const Platform::SettingEntry& e : entries) {
        const char* first = e.value.data();
        const char* last = first + e.value.size();
        if (e.type == "int") {
            int i = 0;
            Platform::StdCompat::from_chars(first, last, i);
            store.SetInt(e.key, i);
        } else if (e.type == "float") {
            float f = 0;
            Platform::StdCompat::from_chars(first, last, f);
            store.SetFloat(e.key, f);
        } else {
            store.SetString(e.key, e.value);
        }
    }
    transaction.Commit();
    return {};
}

}  // namespace App
