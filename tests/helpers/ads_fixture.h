// A fixture for the advertising service and its users: an engine with input and the ad service, a listener
// component that writes down every event it hears, and a small console to read what was logged.
#pragma once

#include <string>
#include <vector>

#include "helpers/engine_fixture.h"
#include "platform/ads/ad_identifier.h"
#include "platform/ads/ad_service.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "shell/msg.h"

namespace TestSupport {

// Writes each event as "ready video", "error <message>", "started video", "finished video Skipped".
class AdsEventRecorder : public Platform::Component, public Platform::AdsListener {
    POCKET_COMPONENT(AdsEventRecorder)
public:
    std::vector<std::string> events;
    void OnAdReady(const std::string& id) override { events.push_back("ready " + id); }
    void OnAdError(const std::string& message) override { events.push_back("error " + message); }
    void OnAdStarted(const std::string& id) override { events.push_back("started " + id); }
    void OnAdFinished(const std::string& id, Platform::ShowResult r) override {
        events.push_back("finished " + id + " " + Platform::ShowResultName(r));
    }
    static void Describe(Platform::ClassBuilder<AdsEventRecorder>&) {}
};

class AdsFixture : public EngineFixture {
protected:
    AdsFixture()
        : input(engine.AddSystem<Platform::InputSystem>().input()), ads(engine.AddSystem<Platform::AdService>()) {}

    AdsEventRecorder& Recorder(const std::string& name = "Recorder") {
        AdsEventRecorder& r = world().CreateObject(name).AddComponent<AdsEventRecorder>();
        ads.AddListener(r);
        return r;
    }
    // Initialises the service and waits until its placements are ready.
    void ReadyAds() {
        ads.Initialize(Platform::kDefaultAdsGameId, false);
        Seconds(float(Platform::AdServiceOptions{}.loadSeconds) + 0.1f);
    }

    // A console laid out as the app's: a template line, a scroll view and a column for lines.
    Shell::Msg& MakeConsole(bool openDebug = true) {
        using namespace Platform;
        GameObject& root = world().CreateObject("Console");
        root.AddComponent<RectTransform>();
        GameObject& line = world().CreateObject("LineTemplate", &root);
        line.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = Vec2(200, 10); });
        line.AddComponent<Text>();
        line.SetActive(false);
        GameObject& view = world().CreateObject("ScrollView", &root);
        view.AddComponent<RectTransform>();
        GameObject& content = world().CreateObject("Content", &view);
        RectTransform& contentRect = content.AddComponent<RectTransform>();
        content.AddComponent<VerticalLayoutGroup>();
        view.AddComponent<ScrollRect>([&](ScrollRect& s) { s.content = &contentRect; });
        return root.AddComponent<Shell::Msg>([&](Shell::Msg& m) { m.openDebug = openDebug; });
    }
    // The texts of the lines the console holds on screen, oldest first.
    std::vector<std::string> ConsoleLines() const {
        std::vector<std::string> out;
        Platform::GameObject* content = Shell::Msg::parent.Get();
        if (!content) return out;
        for (const Platform::ObjectRef& r : content->children())
            if (Platform::GameObject* o = r.Get(); o && !o->destroyed())
                if (auto* t = o->GetComponent<Platform::Text>()) out.push_back(t->text);
        return out;
    }

    Platform::Input& input;
    Platform::AdService& ads;
};

}  // namespace TestSupport
