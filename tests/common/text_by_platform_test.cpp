/*
 * Checks that the start prompts of two games choose their words by device kind, and that with a
 * phrase label they also follow the language. The kind is set before the prompt is added, and a
 * frame runs before the text is read. Kind and language are both global, so they are put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "common/text_by_platform.h"
#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/localization/localization.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"

using namespace Platform;

namespace {

class TextByPlatformTest : public TestSupport::EngineFixture {
protected:
    // Done in the destructor so that the kind is restored even when a test ends early.
    ~TextByPlatformTest() override { Device::SetKind(DeviceKind::Desktop); }
};

TEST_F(TextByPlatformTest, TheLaneGamesPromptFollowsTheDeviceAndTheEditorKeepsTheScenesText) {
    struct Case {
        DeviceKind kind;
        const char* shown;
    };
    const Case cases[] = {{DeviceKind::Desktop, "CLICK TO START"}, {DeviceKind::Phone, "TAP TO START"},
                          {DeviceKind::Console, "PRESS 'A' TO START"}, {DeviceKind::Editor, "as written"},
                          {DeviceKind::Other, "as written"}};
    for (const Case& k : cases) {
        Device::SetKind(k.kind);
        GameObject& o = world().CreateObject("Prompt");
        Text& text = o.AddComponent<Text>([](Text& t) { t.text = "as written"; });
        o.AddComponent<Dunmarra::DunTextByPlatform>();
        Frames(1);
        EXPECT_EQ(text.text, k.shown);
    }
}

TEST_F(TextByPlatformTest, WithAPhraseLabelEitherGamesPromptIsAPhraseAndFollowsTheLanguage) {
    Device::SetKind(DeviceKind::Phone);
    Text* texts[2];
    for (int i = 0; i < 2; ++i) {
        GameObject& o = world().CreateObject("Prompt");
        texts[i] = &o.AddComponent<Text>([](Text& t) { t.text = "CLICK TO START"; });
        // Attached before the prompt component, so the label is already there when the words are
        // chosen.
        PhraseLabel::Attach(*texts[i]);
        if (i == 0)
            o.AddComponent<Dunmarra::DunTextByPlatform>();
        else
            o.AddComponent<Pelbrook::Types::PelTextByPlatform>();
    }
    Frames(1);
    for (Text* t : texts) EXPECT_EQ(t->text, "TAP TO START");
    // Neither prompt is touched again: one frame is enough for the label to translate the words
    // the component chose.
    Localization::SetCurrentLanguage("Chinese");
    Frames(1);
    for (Text* t : texts) EXPECT_EQ(t->text, "轻触开始");
    Localization::SetCurrentLanguage("English");
}

}  // namespace
