/*
 * Loads the entry scene once for each kind of device and checks that its start prompt names the
 * matching gesture.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/device/device.h"
#include "platform/ui/text.h"

using namespace Platform;

namespace {

class EntrySceneTest : public TestSupport::EngineFixture {
protected:
    // The device kind is global, so it is put back for the tests that run afterwards.
    ~EntrySceneTest() override { Device::SetKind(DeviceKind::Desktop); }
};

TEST_F(EntrySceneTest, StartPromptNamesTheDevicesGesture) {
    const struct {
        DeviceKind kind;
        const char* prompt;
    } cases[] = {
        {DeviceKind::Desktop, "CLICK TO START"},
        {DeviceKind::Phone, "TAP TO START"},
        {DeviceKind::Console, "PRESS A TO START"},
    };
    for (const auto& c : cases) {
        // Set before the load, because the prompt is read with no frame in between.
        Device::SetKind(c.kind);
        ASSERT_TRUE(engine.LoadSceneNow("Entry"));
        GameObject* prompt = world().Find("TitleCanvas/Prompt");
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->GetComponent<Text>()->text, c.prompt);
    }
}

}  // namespace
