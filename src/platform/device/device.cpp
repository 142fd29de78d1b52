/*
 * Holds the device kind in one process-wide variable that starts as Desktop, and converts kinds to
 * and from their names.
 */
#include "platform/device/device.h"

#include <array>

namespace Platform {
namespace {

DeviceKind g_kind = DeviceKind::Desktop;

// Indexed by the enum's value, so the order must match DeviceKind: "phone" is index 2, which is
// Phone.
constexpr std::array<std::string_view, 5> kNames = {"desktop", "editor", "phone", "console", "other"};

}  // namespace

DeviceKind Device::kind() { return g_kind; }
void Device::SetKind(DeviceKind kind) { g_kind = kind; }

std::optional<DeviceKind> Device::KindFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return DeviceKind(i);
    return std::nullopt;
}

std::string_view Device::KindName(DeviceKind kind) {
    const auto i = std::size_t(kind);
    return i < kNames.size() ? kNames[i] : "other";
}

}  // namespace Platform
