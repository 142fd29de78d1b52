/*
 * Drives the lane menu's two screens and the 3D models shown with them. Start, OpenShop and
 * CloseShop all switch screens through Show, while Cancel in Update either closes the shop or
 * leaves for the hub. The other three components work in LateUpdate and read the shop's choice,
 * the screen's active state and the window's shape afresh each frame, so nothing has to notify
 * them of a change.
 */
#include "scenes/lanes/menu_widgets.h"

#include <algorithm>
#include <cmath>

#include "lanes/dun_shop.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/event_system.h"
#include "scenes/lanes/lane_names.h"

namespace Scenes {

using namespace Platform;

void CharacterPreview::LateUpdate() {
    const Dunmarra::DunShop* s = shop.Get();
    // With no shop set, model 0 shows; an index past the list hides them all.
    const int shown = s ? s->currentItem : 0;
    angle_ += degreesPerSecond * Time::unscaledDeltaTime();
    // One subtraction is enough while a frame turns less than a full circle: 359.5 plus 1 gives
    // 360.5, kept as 0.5.
    if (angle_ > 360) angle_ -= 360;
    for (std::size_t i = 0; i < models.size(); ++i) {
        GameObject* model = models[i].Get();
        if (!model) continue;
        const bool show = int(i) == shown;
        if (model->activeSelf() != show) model->SetActive(show);
        if (show) model->SetLocalEulerAngles(Vec3(0, angle_, 0));
    }
}

void CardFigures::LateUpdate() {
    const GameObject* shown = screen.Get();
    const bool show = shown && shown->activeInHierarchy();
    const Camera* camera = Camera::main();
    angle_ += degreesPerSecond * Time::unscaledDeltaTime();
    if (angle_ > 360) angle_ -= 360;
    for (std::size_t i = 0; i < figures.size() && i < spots.size(); ++i) {
        GameObject* figure = figures[i].Get();
        const GameObject* spot = spots[i].Get();
        if (!figure) continue;
        const Graphic* place = spot ? spot->GetComponent<Graphic>() : nullptr;
        // The camera and the spot's graphic are used below only once this has found both.
        const bool visible = show && camera && place;
        if (figure->activeSelf() != visible) figure->SetActive(visible);
        if (!visible) continue;
        const Rect r = place->windowRect();
        const Ray ray = camera->ScreenPointToRay(Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.35f));
        // How tall the spot is in world units at the figure's distance.
        const float worldHeight = 2 * distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f) * r.height /
                                  float(std::max(Screen::height(), 1));
        figure->SetPosition(ray.origin + ray.direction * distance);
        // With distance 5, a 60 degree field of view and a spot a quarter of the window high,
        // worldHeight is about 1.44, and height 0.8 makes the scale about 1.15.
        figure->SetLocalScale(Vec3(worldHeight * height));
        // Upright, turning about the world's up from facing the camera.
        const float towardsCamera = glm::degrees(std::atan2(-ray.direction.x, -ray.direction.z));
        figure->SetEulerAngles(Vec3(0, towardsCamera + angle_, 0));
    }
}

void ShowcaseCamera::LateUpdate() {
    const Camera* camera = GetComponent<Camera>();
    const bool tall = camera && camera->aspect() < 1;
    gameObject().SetPosition(stand + (tall ? tallOffset : wideOffset));
    gameObject().LookAt(stand + (tall ? tallLook : wideLook));
}

void LaneMenuScreens::Start() { Show(openShopAtStart); }

void LaneMenuScreens::OpenShop() { Show(true); }
void LaneMenuScreens::CloseShop() { Show(false); }

void LaneMenuScreens::Show(bool shop) {
    if (GameObject* s = shopScreen.Get()) s->SetActive(shop);
    if (GameObject* m = mainScreen.Get()) m->SetActive(!shop);
    // The focus moves after the switch, so the screen being opened is already active by then.
    if (EventSystem* events = EventSystem::current())
        if (GameObject* first = (shop ? shopFirst : mainFirst).Get()) events->SetSelectedGameObject(first);
}

void LaneMenuScreens::Update() {
    static const Name kCancel{"Cancel"};
    if (!Input::GetButtonDown(kCancel)) return;
    const GameObject* s = shopScreen.Get();
    if (s && s->activeSelf()) CloseShop();
    else SceneManager::LoadScene("Hub");
}

}  // namespace Scenes
