/*
 * Checks that labels attached to a phrase follow the current language when a frame runs, and that
 * a language watch reports each change once. Frames have to be run between a change and the check,
 * because the rewriting happens there.
 */
#include "platform/ui/phrase_label.h"

#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/localization/localization.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

class PhraseLabelTest : public TestSupport::EngineFixture {
protected:
    Text& Label(const std::string& content) {
        return world().CreateObject(content).AddComponent<Text>([&](Text& t) { t.text = content; });
    }
};

TEST_F(PhraseLabelTest, OneChangeOfLanguageRewritesEveryLabelWithinTheFrame) {
    Text& score = Label("SCORE");
    Text& high = Label("HIGH SCORE");
    PhraseLabel::Attach(score);
    PhraseLabel::Attach(high);
    Text& hidden = Label("hidden");
    // Attached with a phrase of its own, which replaces the text; the labels above use their
    // existing text as the phrase.
    PhraseLabel::Attach(hidden, "ROUND");
    hidden.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(hidden.text, "ROUND");

    Localization::SetCurrentLanguage("Chinese");
    Frames(1);
    EXPECT_EQ(score.text, "得分");
    EXPECT_EQ(high.text, "最高分");
    EXPECT_EQ(hidden.text, "ROUND");  // asleep while hidden
    hidden.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(hidden.text, "回合");
}

TEST_F(PhraseLabelTest, ATextChangedByHandStaysUntilTheLanguageChanges) {
    Text& text = Label("SCORE");
    PhraseLabel& label = PhraseLabel::Attach(text);
    Frames(1);
    text.text = "by hand";
    Localization::SetCurrentLanguage("English");  // the same language: no change
    Frames(1);
    EXPECT_EQ(text.text, "by hand");
    // Takes effect at once, without a frame.
    label.SetPhrase("GO!");
    EXPECT_EQ(text.text, "GO!");
    Localization::SetCurrentLanguage("Chinese");
    Frames(1);
    EXPECT_EQ(text.text, "出发！");
}

TEST_F(PhraseLabelTest, ALanguageWatchFiresFirstAndThenOncePerChange) {
    LanguageWatch watch;
    // The first call reports a change although none was made, so a new watcher does its initial
    // work.
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Changed());
    Localization::SetCurrentLanguage("Chinese");
    // Setting the same language again adds no second change.
    Localization::SetCurrentLanguage("Chinese");
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Changed());
}

}  // namespace
}  // namespace Platform
