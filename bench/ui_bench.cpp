// The interface system's frame: layout of every canvas, pointer hit tests and navigation, as a
// log console with N lines in a scroll view and a menu of 40 buttons; run at two sizes to show
// the cost grows with the number of elements, not faster.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace {

using namespace Platform;

RectTransform& Element(World& world, const char* name, GameObject& parent, Vec2 at, Vec2 size) {
    GameObject& o = world.CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>([&](RectTransform& r) {
        r.anchorMin = r.anchorMax = r.pivot = Vec2(0);
        r.sizeDelta = size;
    });
    rt.SetAnchoredPosition(at);
    return rt;
}

void BM_InterfaceFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    InstallStandardSystems(engine);
    Screen::SetSize(1280, 720);
    World& world = engine.world();
    GameObject& root = world.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    world.CreateObject("EventSystem").AddComponent<EventSystem>();

    RectTransform& view = Element(world, "Console", root, {10, 10}, {400, 300});
    view.gameObject().AddComponent<Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Element(world, "Content", view.gameObject(), {0, 0}, {0, 0});
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.gameObject().AddComponent<VerticalLayoutGroup>([](VerticalLayoutGroup& l) {
        l.childControlWidth = true;
        l.fitToChildren = true;
    });
    scroll.content = Ref<RectTransform>(&content);
    for (int i = 0; i < state.range(0); ++i)
        Element(world, "Line", content.gameObject(), {0, 0}, {0, 6.8f}).gameObject().AddComponent<Text>().text = "line";
    scroll.SetVerticalNormalizedPosition(0);
    for (int i = 0; i < 40; ++i) {
        RectTransform& b = Element(world, "Button", root, {450.0f + 80 * (i % 5), 10.0f + 60 * (i / 5)}, {70, 50});
        b.gameObject().AddComponent<Image>();
        b.gameObject().AddComponent<Button>();
    }
    Input& input = engine.GetSystem<InputSystem>()->input();
    engine.Step(1.0f / 60);

    float x = 0;
    for (auto _ : state) {
        x = x > 1200 ? 0 : x + 7;
        input.FeedPointer({x, 200});
        engine.Step(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * (state.range(0) + 40));
}
BENCHMARK(BM_InterfaceFrame)->Arg(150)->Arg(1500);

}  // namespace

// The layout pass alone over a real game screen: the third shooter stage's interface (score,
// health, boss bar, the pause and ad layers), a couple of seconds into play.
void BM_StageInterfaceLayout(benchmark::State& state) {
    Log::SetEcho(false);
    EngineOptions options;
    options.seed = 1;
    Engine engine(options);
    InstallStandardSystems(engine, {.headless = true});
    Screen::SetSize(1280, 720);
    engine.LoadSceneNow("Level3");
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
    UiSystem& ui = *UiSystem::Current();
    for (auto _ : state) ui.Layout();
    state.counters["graphics"] = double(ui.drawList().size());
    Log::SetEcho(true);
}
BENCHMARK(BM_StageInterfaceLayout);
