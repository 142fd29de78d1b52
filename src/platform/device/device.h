// The kind of device the app runs on, as the games' start prompts word themselves by it. The app
// runs on a desktop; tests and the command line (--device) may say otherwise.
#pragma once

#include <optional>
#include <string_view>

namespace Platform {

enum class DeviceKind { Desktop, Editor, Phone, Console, Other };

class Device {
public:
    static DeviceKind kind();
    static void SetKind(DeviceKind kind);

    // "desktop", "editor", "phone", "console", "other" -> the kind; nullopt for any other text.
    static std::optional<DeviceKind> KindFromName(std::string_view name);
    static std::string_view KindName(DeviceKind kind);
};

}  // namespace Platform
