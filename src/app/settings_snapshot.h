// The stored settings a recorded session started from, as one line of JSON inside the recording
// ([["Money","int","1200"],["SoundVolume","float","0.5"]]: key, type, value as text), so a replay
// starts from the same money, unlocks and sound state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/settings_store.h"

namespace App {

// Every setting of `store`, sorted by key, as one line of JSON.
std::string FormatSettingsSnapshot(const Platform::SettingsStore& store);
// Reads a snapshot line; returns an error text, or empty.
std::string ParseSettingsSnapshot(std::string_view json,
                                  std::vector<Platform::SettingEntry>& entries);
// Makes `store` hold exactly the snapshot. A store that is empty takes it, one that already holds
// exactly it is left alone; one holding anything else is refused with an error text (naming no
// folder: the caller knows where it is), so a replay never writes over saved progress.
std::string ApplySettingsSnapshot(Platform::SettingsStore& store,
                                  const std::vector<Platform::SettingEntry>& entries);

}  // namespace App
