/*
 * Checks the default device kind, setting another, and that each kind's name leads back to it.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(DeviceTest, TheDeviceIsADesktopUnlessSetAndEveryKindHasAName) {
    EXPECT_EQ(Device::kind(), DeviceKind::Desktop);
    for (DeviceKind kind : {DeviceKind::Desktop, DeviceKind::Editor, DeviceKind::Phone,
                            DeviceKind::Console, DeviceKind::Other})
        EXPECT_EQ(Device::KindFromName(Device::KindName(kind)), kind);
    // The enumerator's spelling is not the name in use, so it gives no kind.
    EXPECT_EQ(Device::KindFromName("Phone"), std::nullopt);
    Device::SetKind(DeviceKind::Console);
    EXPECT_EQ(Device::kind(), DeviceKind::Console);
    // The kind is static, so the default is put back for later tests.
    Device::SetKind(DeviceKind::Desktop);
}

}  // namespace
}  // namespace Platform
