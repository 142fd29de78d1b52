// "AdsTest": the ads test screen, reached from the hub's extras page. The three stand-alone ad buttons show
// their placement's live state as their label and play it when pressed; the plain-video buttons
// go through each revive trigger's GoPersonalizedAds; LOG shows and hides the on-screen console,
// where the ads manager reports every ad. Back (or Cancel) returns to the extras page.
//
// For screenshots, `--param log=open` opens the console at the start and `--param show=video`
// (or `rewardedVideo`) plays that ad as soon as it is ready.
#include "ads/ardentor_ads_trigger.h"
#include "ads/content_ads_button.h"
#include "ads/dunmarra_ads_trigger.h"
#include "ads/direct_ads_buttons.h"
#include "ads/wispelle_ads_trigger.h"
#include "common/load_level.h"
#include "common/select_button.h"
#include "platform/ads/ad_service.h"
#include "platform/core/scene_params.h"
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/common/cancel_presses.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/menu_screen.h"
#include "scenes/kit/kit.h"

namespace Scenes {
namespace {

using namespace Platform;
using namespace Kit;

// Plays `placementId` once it is ready, then rests.
class ShowAdWhenReady : public Component {
    POCKET_COMPONENT(ShowAdWhenReady)
public:
    std::string placementId;
    void Update() override {
        AdService* service = AdService::Current();
        if (!service || !service->IsReady(placementId)) return;
        service->Show(placementId);
        SetEnabled(false);
    }
    static void Describe(ClassBuilder<ShowAdWhenReady>& b) { b.Field("placementId", &ShowAdWhenReady::placementId); }
};

// A captioned button in the row of stand-alone ad buttons.
template <class T>
Button& DirectButton(GameObject& canvas, const char* name, const char* caption, int row) {
    // A row across the landscape screen, a column down the portrait one.
    const float x = float(row - 1) * 400, y = 370 - float(row) * 120;
    MakeLabel(canvas, std::string(name) + "Caption", Spot(Place::Centre({x, 180}, {360, 34}), Place::Centre({0, y + 55}, {600, 34})),
              Phrase(caption), Type::kCaption, Palette::kTextDim);
    Button& b = MakeButton(canvas, name, Spot(Place::Centre({x, 130}, {340, 76}), Place::Centre({0, y}, {520, 80})), "NotAvailable",
                           Palette::kAccent);
    b.gameObject().AddComponent<T>();
    return b;
}

// A plain video through a revive trigger's GoPersonalizedAds.
template <class Trigger>
Button& PlainVideoButton(GameObject& canvas, const char* name, const char* label, int index) {
    const float x = float(index - 1) * 400;
    Button& b = MakeButton(canvas, name, Spot(Place::Centre({x, 0}, {340, 70}), Place::Centre({0, -float(index) * 90}, {520, 80})),
                           Phrase(label), Palette::kButton, Type::kBody);
    b.gameObject().AddComponent<Trigger>();
    b.onClick.AddCall(b.gameObject().ref(), Name("GoPersonalizedAds"));
    return b;
}

void BuildAdsTest(SceneContext& scene) {
    World& world = scene.world;
    const MenuAudio::Clips clips = MenuScreen::Begin(world);

    GameObject& canvas = MakeCanvas(world, "AdsTestCanvas", 0);
    MakeBackdrop(canvas);
    MakeTitleBand(canvas, Phrase("ADS TEST"), Palette::kGold, Phrase("EACH PLACEMENT'S LIVE STATE. NO REWARD HERE."));

    Button& video = DirectButton<Ads::VideoAdsButton>(canvas, "VideoAdsButton", "VIDEO", 0);
    DirectButton<Ads::RewardedAdsButton>(canvas, "RewardedAdsButton", "REWARDED VIDEO", 1);
    DirectButton<Ads::ContentAdsButton>(canvas, "ContentAdsButton", "CONTENT (REWARDED)", 2);

    MakeLabel(canvas, "PlainCaption", Spot(Place::Centre({0, 55}, {1000, 34}), Place::Centre({0, 55}, {640, 34})),
              Phrase("PLAIN VIDEO THROUGH THE ADS MANAGER"), Type::kCaption, Palette::kTextDim);
    PlainVideoButton<Ads::Ardentor_AdsTrigger>(canvas, "VexmoorPlainVideo", "VEXMOOR ARENA", 0);
    PlainVideoButton<Ads::Dunmarra_AdsTrigger>(canvas, "DunmarraPlainVideo", "HOP ACROSS", 1);
    PlainVideoButton<Ads::Wispelle_AdsTrigger>(canvas, "PelbrookPlainVideo", "GARDEN DASH", 2);

    // The foot of the screen is kept free for the log console, which opens there.
    const Spot logSpot(Place::Centre({-200, -80}, {300, 72}), Place::Centre({-140, -280}, {260, 90}));
    const Spot backSpot(Place::Centre({200, -80}, {300, 72}), Place::Centre({140, -280}, {260, 90}));
    Button& log = MakeButton(canvas, "LogButton", logSpot, Phrase("LOG"));
    // The console is one of the app's persistent objects, made before this scene's own.
    GameObject* console = world.Find("Console");
    if (console) log.onClick.AddCall(console->ref(), Name("OpenClose"));
    const std::string openLog = scene.params.Word("log");
    if (openLog == "open" && console) console->SendMessage(Name("OpenClose"));
    else if (!openLog.empty() && openLog != "open") scene.params.Refuse("log", "takes open");
    const std::string show = scene.params.Word("show");
    if (show == AdService::kVideo || show == AdService::kRewardedVideo)
        world.CreateObject("ShowAdWhenReady").AddComponent<ShowAdWhenReady>([&](ShowAdWhenReady& s) { s.placementId = show; });
    else if (!show.empty())
        scene.params.Refuse("show", "takes video or rewardedVideo");
    Button& back = MakeButton(canvas, "BackButton", backSpot, Phrase("BACK"));
    Vexmoor::VexLoadLevel& toExtras = back.gameObject().AddComponent<Vexmoor::VexLoadLevel>([](Vexmoor::VexLoadLevel& l) {
        l.levelName = "Extras";
        l.loadDelay = 0;
    });
    back.onClick.AddCall(toExtras.gameObject().ref(), Name("LoadLevel"));
    for (Button* b : {&log, &back}) MenuAudio::ClickSound(*b, clips.click);
    canvas.AddComponent<CancelPresses>([&](CancelPresses& c) { c.button = &back; });

    canvas.AddComponent<Vexmoor::VexSelectButton>([&](Vexmoor::VexSelectButton& s) { s.selectedButton = video.gameObject().ref(); });
    MakeEventSystem(world, &video.gameObject());
}

const SceneRegistration registration("AdsTest", &BuildAdsTest);

}  // namespace
}  // namespace Scenes
