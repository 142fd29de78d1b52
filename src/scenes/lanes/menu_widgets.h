// Pieces of the lane game's menu: the character preview that turns on its stand and shows the
// shop's current choice, the shop cards' figures, and the keys of the menu (Escape closes the
// shop, else goes back).
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Dunmarra {
class DunShop;
}

namespace Scenes {

// Shows the model of the shop's current character (one child per character) and turns it.
class CharacterPreview : public Platform::Component {
    POCKET_COMPONENT(CharacterPreview)
public:
    std::vector<Platform::ObjectRef> models;  // in the shop's order
    Platform::Ref<Dunmarra::DunShop> shop;
    float degreesPerSecond = 40;

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<CharacterPreview>& b) {
        b.Field("models", &CharacterPreview::models);
        b.Field("shop", &CharacterPreview::shop);
        b.Field("degreesPerSecond", &CharacterPreview::degreesPerSecond);
    }

private:
    float angle_ = 0;
};

// The shop's characters as the models they play as: each figure stands in the 3D view just
// behind its card's picture spot, sized to it and turning, while the shop screen shows; the
// translucent card lies over it like glass.
class CardFigures : public Platform::Component {
    POCKET_COMPONENT(CardFigures)
public:
    std::vector<Platform::ObjectRef> spots;    // a graphic per card, where its figure shows
    std::vector<Platform::ObjectRef> figures;  // one per spot
    Platform::ObjectRef screen;                // the figures show while this is active
    float distance = 5;                        // from the camera, along the ray through a spot
    float height = 0.8f;                       // of the spot's height, the figure's
    float degreesPerSecond = 30;

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<CardFigures>& b) {
        b.Field("spots", &CardFigures::spots);
        b.Field("figures", &CardFigures::figures);
        b.Field("screen", &CardFigures::screen);
        b.Field("distance", &CardFigures::distance);
        b.Field("height", &CardFigures::height);
        b.Field("degreesPerSecond", &CardFigures::degreesPerSecond);
    }

private:
    float angle_ = 0;
};

// The menu's camera: in a wide window the stand shows right of the cards, in a tall one above them.
class ShowcaseCamera : public Platform::Component {
    POCKET_COMPONENT(ShowcaseCamera)
public:
    Platform::Vec3 stand{0};
    Platform::Vec3 wideOffset{-8.5f, 3.4f, 3.1f};  // from the stand
    Platform::Vec3 wideLook{0, 0.8f, 3.1f};        // from the stand
    Platform::Vec3 tallOffset{-11.5f, 3.6f, 0};
    Platform::Vec3 tallLook{0, -0.3f, 0};

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<ShowcaseCamera>& b) {
        b.Field("stand", &ShowcaseCamera::stand);
        b.Field("wideOffset", &ShowcaseCamera::wideOffset);
        b.Field("wideLook", &ShowcaseCamera::wideLook);
        b.Field("tallOffset", &ShowcaseCamera::tallOffset);
        b.Field("tallLook", &ShowcaseCamera::tallLook);
    }
};

// The menu's screens and keys: the main screen or the shop is shown; Escape (and a pad's B)
// closes the shop, else leaves for the hub.
class LaneMenuScreens : public Platform::Component {
    POCKET_COMPONENT(LaneMenuScreens)
public:
    Platform::ObjectRef mainScreen;
    Platform::ObjectRef shopScreen;
    Platform::ObjectRef mainFirst;  // the buttons that take the focus as each screen opens
    Platform::ObjectRef shopFirst;
    bool openShopAtStart = false;

    void OpenShop();
    void CloseShop();

    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<LaneMenuScreens>& b) {
        b.Field("mainScreen", &LaneMenuScreens::mainScreen);
        b.Field("shopScreen", &LaneMenuScreens::shopScreen);
        b.Field("mainFirst", &LaneMenuScreens::mainFirst);
        b.Field("shopFirst", &LaneMenuScreens::shopFirst);
        b.Field("openShopAtStart", &LaneMenuScreens::openShopAtStart);
        b.Op("OpenShop", &LaneMenuScreens::OpenShop);
        b.Op("CloseShop", &LaneMenuScreens::CloseShop);
    }

private:
    void Show(bool shop);
};

}  // namespace Scenes
