// Every screen laid out in landscape, portrait and very wide windows, in English and (landscape
// and portrait) in Chinese, measured as drawn: each text's glyphs lie inside the window and a
// line that does not wrap inside its own box, no two texts of one canvas overlap, no text is
// drawn under 14 pixels, buttons lie inside the window and cover no other element's text, and a
// game's play area (the stage's arena ring, the garden's lawn) is in the camera's view and fills
// the window across or down but for a small margin. Glyphs are measured with the app's font, which needs a GL context: a hidden window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/types/game_area.h"
#include "platform/backend/sdl_display_connection.h"
#include "platform/backend/sdl_window.h"
#include "platform/backend/text_layout.h"
#include "platform/backend/ttf_glyph_atlas.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"
#include "platform/localization/localization.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "scenes/shooter/arena_camera.h"

namespace {

using namespace Platform;

struct Screenful {
    const char* name;
    const char* scene;
    const char* param;  // a scene parameter, or empty
    float seconds;      // of play before the look
    bool cancel = false;  // Escape pressed on the way (the hub asks to quit)
};

const Screenful kScreens[] = {
    {"entry", "Entry", "", 0.5f},
    {"hub", "Hub", "", 0.5f},
    {"hub_asking_to_quit", "Hub", "", 0.8f, true},
    {"extras", "Extras", "", 0.5f},
    {"stage_menu", "VexMenu", "", 0.5f},
    {"shop", "VexMenu", "open=shop", 0.8f},
    {"stage", "Level1", "", 3.5f},
    {"pause", "Level1", "show=pause", 4},
    {"game_over", "Level1", "show=gameover", 6},
    {"victory", "Level1", "show=victory", 6},
    {"lane_menu", "DunMenu", "", 0.5f},
    {"lane_shop", "DunMenu", "open=shop", 0.8f},
    {"lane_play", "DunLevel1", "", 2},
    {"garden_menu", "PelMenu", "", 0.5f},
    {"garden", "PelGame", "", 2},
    {"music", "Music", "", 0.5f},
    {"loot_demo", "LootDemo", "", 0.5f},
    {"ads_test", "AdsTest", "", 0.5f},
    {"ads_test_with_log", "AdsTest", "log=open", 0.5f},
};

struct WindowSize {
    int width, height;
};
const WindowSize kSizes[] = {{1280, 720}, {720, 1280}, {2560, 720}, {1080, 2340}};

// The fraction of the text's rectangle its alignment puts it at (x: 0 left; y: 0 bottom).
Vec2 AlignmentFraction(TextAnchor a) {
    const int i = int(a);
    return Vec2(float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f);
}

class ScreenLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        display_ = DisplayConnection::Open(error_).release();
        if (!display_) return;
        WindowOptions options;
        options.width = 64;
        options.height = 64;
        options.hidden = true;
        window_ = SdlWindow::Open(options, error_).release();
        if (!window_) return;
        atlas_ = new GlyphAtlas();
        if (!atlas_->Open(GlyphAtlas::DefaultFontFile(), error_)) {
            delete atlas_;
            atlas_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete atlas_;
        delete window_;
        delete display_;
    }
    void SetUp() override { ASSERT_TRUE(atlas_) << error_; }

    struct Ink {
        Rect rect;     // in the window
        float pixels;  // the size drawn, after any shrinking to fit
    };

    // The window rectangle the glyphs of `t` cover and their size, as the interface pass draws them.
    static Ink InkOf(const Text& t) {
        const Rect r = t.windowRect();
        const Vec2 anchor = AlignmentFraction(t.alignment);
        TextLayoutParams params;
        params.wrapWidth = t.wrap ? r.width : 0;
        params.alignWidth = r.width;
        params.alignX = anchor.x;
        params.lineSpacing = t.lineSpacing;
        TextBlock block;
        const float pixels = LayoutTextFitting(*atlas_, float(t.fontSize) * t.pixelScale().y, t.text, params,
                                               Vec2(r.width, r.height), t.bestFit, block);
        const float top = r.y + r.height - (r.height - block.size.y) * (1 - anchor.y);
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const PlacedGlyph& g : block.glyphs) {
            if (g.size.x <= 0 || g.size.y <= 0) continue;  // spaces
            x0 = std::min(x0, r.x + g.topLeft.x);
            x1 = std::max(x1, r.x + g.topLeft.x + g.size.x);
            y1 = std::max(y1, top - g.topLeft.y);
            y0 = std::min(y0, top - g.topLeft.y - g.size.y);
        }
        return {x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0}, pixels};
    }
    void Check(const Screenful& s, const WindowSize& w, const char* language);
    static bool Overlap(const Rect& a, const Rect& b) {
        constexpr float kSlack = 1;  // antialiased edges may touch
        return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
               b.y + kSlack < a.y + a.height;
    }
    static bool Inside(const Rect& r, const WindowSize& w) {
        return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= float(w.width) + 0.5f && r.y + r.height <= float(w.height) + 0.5f;
    }
    static bool InsideAcross(const Rect& ink, const Rect& box) {
        constexpr float kSlack = 1;  // a glyph's antialiased edge
        return ink.x >= box.x - kSlack && ink.x + ink.width <= box.x + box.width + kSlack;
    }
    static DisplayConnection* display_;
    static SdlWindow* window_;
    static GlyphAtlas* atlas_;
    static std::string error_;
};
DisplayConnection* ScreenLayout::display_ = nullptr;
SdlWindow* ScreenLayout::window_ = nullptr;
GlyphAtlas* ScreenLayout::atlas_ = nullptr;
std::string ScreenLayout::error_;

// Lays `s` out in a window of `w` with the texts in `language` and looks at what is drawn.
void ScreenLayout::Check(const Screenful& s, const WindowSize& w, const char* language) {
    SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(w.width) + "x" + std::to_string(w.height) + " in " + language);
    EngineOptions options;
    if (*s.param) {
        ASSERT_EQ(options.params.Add(s.param), "");
    }
    Engine engine(options);
    InstallStandardSystems(engine, {.headless = true});
    ASSERT_TRUE(Localization::SetCurrentLanguage(language));
    Screen::SetSize(w.width, w.height);
    engine.LoadSceneNow(s.scene);
    Input& input = engine.GetSystem<InputSystem>()->input();
    for (int frame = 0; frame < int(s.seconds * 60); ++frame) {
        if (s.cancel && (frame == 20 || frame == 21)) input.FeedButton(Name("Cancel"), frame == 20);
        engine.Step(1.0f / 60);
    }
    UiSystem& ui = *engine.GetSystem<UiSystem>();
    ui.Layout();

    std::vector<const Text*> texts;
    std::vector<const Graphic*> buttons;  // the visible faces of buttons
    for (const Graphic* g : ui.drawList()) {
        if (const auto* t = dynamic_cast<const Text*>(g); t && !t->text.empty() && t->drawColor().a > 0.05f)
            texts.push_back(t);
        if (const Selectable* b = g->GetComponent<Selectable>(); b && b->targetGraphic.Get() == g) {
            EXPECT_TRUE(Inside(g->windowRect(), w)) << g->gameObject().Path() << " lies outside the window";
            if (g->drawColor().a > 0.05f) buttons.push_back(g);
        }
    }
    ASSERT_FALSE(texts.empty());
    if (s.cancel) {
        const bool asked = std::any_of(texts.begin(), texts.end(), [](const Text* t) { return t->gameObject().name() == "Question"; });
        EXPECT_TRUE(asked) << "the quit question is up";
    }
    std::vector<Rect> inks;
    for (const Text* t : texts) {
        const Ink ink = InkOf(*t);
        inks.push_back(ink.rect);
        EXPECT_GE(ink.pixels, 14.0f) << t->gameObject().Path() << " \"" << t->text << "\"";
        EXPECT_TRUE(Inside(ink.rect, w)) << t->gameObject().Path() << " \"" << t->text << "\" leaves the window";
        // A line that does not wrap stays inside its own box: a caption never runs over its
        // button or card, shrinking to fit or not.
        if (!t->wrap) {
            EXPECT_TRUE(InsideAcross(ink.rect, t->windowRect())) << t->gameObject().Path() << " \"" << t->text << "\" runs out of its box";
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (Canvas::RootOf(texts[i]->gameObject()) == Canvas::RootOf(texts[j]->gameObject())) {
                EXPECT_FALSE(Overlap(inks[i], inks[j]))
                    << "\"" << texts[i]->text << "\" (" << texts[i]->gameObject().Path() << ") and \"" << texts[j]->text
                    << "\" (" << texts[j]->gameObject().Path() << ")";
            }

    // No button covers a text of another element on its canvas (a badge over a title).
    for (const Graphic* b : buttons)
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const GameObject& owner = texts[i]->gameObject();
            if (&owner == &b->gameObject() || owner.IsChildOf(b->gameObject())) continue;
            if (Canvas::RootOf(owner) != Canvas::RootOf(b->gameObject())) continue;
            EXPECT_FALSE(Overlap(inks[i], b->windowRect()))
                << b->gameObject().Path() << " covers \"" << texts[i]->text << "\" (" << owner.Path() << ")";
        }

    // A game's play area (the ring round the shooter's arena where enemies come in, and its posts;
    // the garden's lawn) is all in view, and fills the window across or down but for a small margin.
    std::vector<Vec3> playArea;
    if (std::string_view(s.scene).starts_with("Level") && engine.world().Find("Ground")) {
        for (const ObjectRef& child : engine.world().Find("Ground")->children())
            if (const GameObject* post = child.Get(); post && post->name() == "Post") playArea.push_back(post->position());
        if (const Camera* camera = Camera::main())
            if (const auto* arena = camera->gameObject().GetComponent<Scenes::ArenaCamera>())
                for (int i = 0; i < 24; ++i) {
                    const float a = glm::radians(float(i) * 15);
                    playArea.push_back(arena->focus + Vec3(std::sin(a), 0, std::cos(a)) * arena->fitRadius);
                }
    }
    if (const GameObject* controller = engine.world().FindWithTag(Name("GameController")))
        if (const auto* garden = controller->GetComponent<Pelbrook::PelGameController>()) {
            const Rect& a = garden->gameAreaLimits;
            for (float x : {Pelbrook::Types::LeftEdge(a), Pelbrook::Types::RightEdge(a)})
                for (float z : {Pelbrook::Types::BottomEdge(a), Pelbrook::Types::TopEdge(a)}) playArea.push_back(Vec3(x, 0, z));
        }
    if (const Camera* camera = Camera::main(); camera && !playArea.empty()) {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const Vec3& point : playArea) {
            const Vec3 p = camera->WorldToScreenPoint(point);
            EXPECT_TRUE(p.z > 0 && p.x > 0 && p.y > 0 && p.x < float(w.width) && p.y < float(w.height))
                << "a corner of the play area at " << p.x << ", " << p.y;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        constexpr float kFilled = 0.75f;  // a quarter is lost at most: margins, the fence, the display's room
        EXPECT_GE(std::max((x1 - x0) / float(w.width), (y1 - y0) / float(w.height)), kFilled)
            << "the play area covers " << (x1 - x0) << " x " << (y1 - y0) << " of the window";
    }
}

TEST_F(ScreenLayout, EveryScreenKeepsItsTextsWholeApartReadableAndInTheWindow) {
    Log::SetEcho(false);
    for (const Screenful& s : kScreens)
        for (const WindowSize& w : kSizes) Check(s, w, "English");
    Log::SetEcho(true);
}

// Chinese words are fewer but each character is wide: every screen again in both window shapes.
TEST_F(ScreenLayout, EveryScreenFitsInChineseToo) {
    Log::SetEcho(false);
    for (const Screenful& s : kScreens)
        for (const WindowSize& w : {WindowSize{1280, 720}, WindowSize{720, 1280}}) Check(s, w, "Chinese");
    Log::SetEcho(true);
}

}  // namespace
