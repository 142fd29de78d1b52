// Every text stands out from what is drawn behind it, measured on the drawn frame: inside each
// text's box the pixels far from the text's own colour are its background (a band, an outline or
// a shadow counts as background, which is how they help), and the contrast between the text's
// colour, blended as drawn, and the background's median is above a fixed ratio. The lane game's
// screens, whose texts stand on bright grass, and the screens around them, in a landscape and a
// portrait window, in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "helpers/temp_folder.h"
#include "platform/backend/sdl_display_connection.h"
#include "platform/backend/sdl_desktop.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/localization/localization.h"
#include "platform/render/texture.h"
#include "platform/standard_systems.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace {

using namespace Platform;

// The ratio of the two colours' relative luminances, each plus 0.05: 1 for the same, 21 for
// black on white.
float Luminance(Color c) {
    const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a) + 0.05f, lb = Luminance(b) + 0.05f;
    return std::max(la, lb) / std::min(la, lb);
}
float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct Screenful {
    const char* scene;
    const char* param;  // a scene parameter, or empty
    float seconds;
};

const Screenful kScreens[] = {
    {"DunMenu", "", 0.5f},
    {"DunMenu", "open=shop", 0.8f},
    {"DunLevel1", "", 1.5f},
    {"PelGame", "", 1.5f},
};

struct WindowSize {
    int width, height;
};
// The portrait window fits the test display's 1024 rows.
const WindowSize kSizes[] = {{1280, 720}, {576, 1024}};

constexpr float kLeastContrast = 3;

void Check(const Screenful& s, const WindowSize& size, const char* language) {
    SCOPED_TRACE(std::string(s.scene) + " " + s.param + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                 " in " + language);
    EngineOptions options;
    if (*s.param) {
        ASSERT_EQ(options.params.Add(s.param), "");
    }
    Engine engine(options);
    InstallStandardSystems(engine, {.headless = true});
    ASSERT_TRUE(Localization::SetCurrentLanguage(language));
    WindowOptions window;
    window.width = size.width;
    window.height = size.height;
    window.vsync = false;
    std::string error;
    std::unique_ptr<SdlDesktop> desktop = SdlDesktop::Open(engine, window, error);
    ASSERT_TRUE(desktop) << error;
    engine.LoadSceneNow(s.scene);
    for (int frame = 0; frame < int(s.seconds * 60); ++frame) {
        desktop->PumpEvents();
        engine.Step(1.0f / 60);
    }
    TestSupport::TempFolder temp;
    const std::string file = temp.File("frame.png");
    ASSERT_TRUE(desktop->Capture(file, 1, error)) << error;
    const std::unique_ptr<Texture> frame = Texture::ReadFile(file, error);
    ASSERT_TRUE(frame) << error;

    int looked = 0;
    for (const Graphic* g : engine.GetSystem<UiSystem>()->drawList()) {
        const auto* t = dynamic_cast<const Text*>(g);
        if (!t || t->text.empty() || t->drawColor().a < 0.3f) continue;
        const Rect r = t->windowRect();
        const Color ink = t->drawColor();
        std::vector<Color> behind;
        for (int y = std::max(0, int(r.y)); y < std::min(frame->height(), int(r.y + r.height)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(frame->width(), int(r.x + r.width)); ++x)
                if (const Color c = frame->GetPixel(x, y); Distance(c, ink) > 0.45f) behind.push_back(c);
        if (behind.size() < 20) continue;  // the text covers its box: nothing shows behind it
        std::nth_element(behind.begin(), behind.begin() + std::ptrdiff_t(behind.size() / 2), behind.end(),
                         [](Color a, Color b) { return Luminance(a) < Luminance(b); });
        const Color ground = behind[behind.size() / 2];
        const Color drawn{ink.r * ink.a + ground.r * (1 - ink.a), ink.g * ink.a + ground.g * (1 - ink.a),
                          ink.b * ink.a + ground.b * (1 - ink.a), 1};
        ++looked;
        EXPECT_GE(Contrast(drawn, ground), kLeastContrast)
            << t->gameObject().Path() << " \"" << t->text << "\" on (" << ground.r << ", " << ground.g << ", " << ground.b << ")";
    }
    EXPECT_GT(looked, 0);
}

TEST(TextContrast, EveryTextStandsOutFromWhatIsDrawnBehindIt) {
    // One connection to the display for every window, as a desktop run holds it.
    std::string error;
    const std::unique_ptr<DisplayConnection> display = DisplayConnection::Open(error);
    ASSERT_TRUE(display) << error;
    Log::SetEcho(false);
    for (const Screenful& s : kScreens)
        for (const WindowSize& w : kSizes)
            for (const char* language : {"English", "Chinese"}) Check(s, w, language);
    Log::SetEcho(true);
}

}  // namespace
