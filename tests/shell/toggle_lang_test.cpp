/*
 * Checks a language button that shows one sprite of a list and switches the language by that
 * sprite's name. A test builds the button, runs a frame so that it picks its index from the
 * current language, then presses it by message or by direct call. The language is held by the
 * Localization service, so it has to be set before that first frame to affect the start.
 */
#include "shell/toggle_lang.h"

#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/localization/localization.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

using namespace Platform;

namespace {

class ToggleLangTest : public TestSupport::EngineFixture {
protected:
    // The names decide the outcome: "cn" switches to Chinese, "en" to English, and "flag" to
    // neither.
    ToggleLangTest() {
        cn.name = "cn";
        en.name = "en";
        other.name = "flag";
    }
    // The sprites and the index are filled in by the callback, ahead of the first frame. The image
    // member follows the latest button made, so a second call redirects the later checks.
    Shell::Toggle_Lang& Button(std::vector<Sprite*> langs, int index = 0) {
        GameObject& o = world().CreateObject("Lang");
        image = &o.AddComponent<Image>();
        return o.AddComponent<Shell::Toggle_Lang>([&](Shell::Toggle_Lang& t) {
            t.langs = std::move(langs);
            t.index = index;
        });
    }

    Sprite cn, en, other;
    Image* image = nullptr;
};

TEST_F(ToggleLangTest, StartsAtTheCurrentLanguageAndEachPressCyclesToTheNext) {
    Shell::Toggle_Lang& toggle = Button({&cn, &en});
    Frames(1);
    EXPECT_EQ(toggle.index, 1);  // the service starts in English
    EXPECT_EQ(image->sprite, &en);
    toggle.gameObject().SendMessage(Name("SwitchLanguage"));
    EXPECT_EQ(toggle.index, 0);
    EXPECT_EQ(image->sprite, &cn);
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
    toggle.SwitchLanguage();
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(image->sprite, &en);
}

TEST_F(ToggleLangTest, ChineseAtStartShowsTheFirstSprite) {
    Localization::SetCurrentLanguage("Chinese");
    Shell::Toggle_Lang& toggle = Button({&cn, &en}, 1);
    Frames(1);
    EXPECT_EQ(toggle.index, 0);
    EXPECT_EQ(image->sprite, &cn);
}

TEST_F(ToggleLangTest, SpritesOfOtherNamesChangeOnlyThePicture) {
    Shell::Toggle_Lang& toggle = Button({&other, &cn});
    Frames(1);  // English gives index 1: the "cn" sprite switches to Chinese
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
    // The press wraps from index 1 to 0. "flag" names no language, so Chinese stays while the
    // picture changes.
    toggle.SwitchLanguage();
    EXPECT_EQ(toggle.index, 0);
    EXPECT_EQ(image->sprite, &other);
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
}

TEST_F(ToggleLangTest, TooFewSpritesWarnAndChangeNothingAnEmptyListIsQuiet) {
    Shell::Toggle_Lang& one = Button({&cn});
    Frames(1);  // English asks for sprite 1 of 1
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "has no sprite 1 of 1"));
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    // With a single sprite the press lands on index 0, which exists, so this time the language
    // does change.
    one.SwitchLanguage();
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");

    // Clearing removes the warning of the one-sprite button, so the count of 0 below speaks for
    // the empty list alone.
    Log::Clear();
    Shell::Toggle_Lang& none = Button({});
    Frames(1);
    none.SwitchLanguage();
    EXPECT_EQ(none.index, 0);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

}  // namespace
