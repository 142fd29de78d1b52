// The app's ads manager, one of the persistent objects: every game screen's revive button and
// the menus' plain-video requests reach it through its `instance`.
#include "ads/ads_manager_v341.h"
#include "scenes/common/persistent_objects.h"

namespace Scenes {
namespace {

Platform::GameObject& MakeAdsManager(Platform::World& world) {
    Platform::GameObject& manager = world.CreateObject("AdsManager");
    manager.AddComponent<Ads::AdsManager_v341>();
    return manager;
}

const PersistentObjects::Registration registration("AdsManager", 20, &MakeAdsManager);

}  // namespace
}  // namespace Scenes
