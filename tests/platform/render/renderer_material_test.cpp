/*
 * Checks which material a renderer draws with: the shared one until material() is called, and a
 * copy of its own from then on. The tests change colours through one route, directly, by property
 * name or by an animation clip, and read drawMaterial() to see who is affected. The last test
 * needs no engine and covers the named properties of a material alone.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/standard_systems.h"

namespace {
using namespace Platform;

class RendererMaterialTest : public TestSupport::EngineFixture {};

TEST_F(RendererMaterialTest, SharedMaterialChangesEveryUserButOwnCopyOnlyOne) {
    Material shared("Shared", {1, 0, 0, 1});
    auto& a = world().CreateObject("A").AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.sharedMaterial = &shared; });
    auto& b = world().CreateObject("B").AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.sharedMaterial = &shared; });

    // No copy exists yet, so both renderers see a change made to the shared object itself.
    shared.color = {0, 1, 0, 1};
    EXPECT_EQ(a.drawMaterial().color, (Color{0, 1, 0, 1}));

    // The first call splits A from the shared material; B and the shared material stay green below
    // while A turns blue.
    Material& own = a.material();
    EXPECT_EQ(&a.material(), &own) << "the copy is made once";
    own.SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(a.drawMaterial().color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(b.drawMaterial().color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(shared.color, (Color{0, 1, 0, 1}));
}

TEST_F(RendererMaterialTest, CopiedObjectSharesTheOriginalsCopyUntilItAsksForItsOwn) {
    auto& original = world().CreateObject("Enemy");
    auto& r = original.AddComponent<MeshRenderer>();
    // No shared material was assigned here, yet material() still gives one that can be coloured.
    r.material().color = {1, 0, 1, 1};

    auto& copy = world().Instantiate(original);
    auto* cr = copy.GetComponent<MeshRenderer>();
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->sharedMaterial, r.sharedMaterial);
    EXPECT_FALSE(cr->hasOwnMaterial());

    // The frame lets the destruction be carried out before the copy is asked what it draws.
    world().Destroy(original);
    Frames(1);
    EXPECT_EQ(cr->drawMaterial().color, (Color{1, 0, 1, 1})) << "the copy keeps the material alive";
    cr->material().color = {1, 1, 0, 1};
    EXPECT_NE(cr->sharedMaterial, nullptr);
    EXPECT_EQ(cr->drawMaterial().color, (Color{1, 1, 0, 1}));
}

TEST_F(RendererMaterialTest, AColourClipTintsTheRenderersOwnCopyAndLeavesTheSharedMaterial) {
    InstallStandardSystems(engine);
    Material shared("Shared", {1, 1, 1, 1});
    AnimationClip fade;
    fade.name = "Fade";
    // White at both ends, so only alpha changes: halfway through the second it is 0.5.
    fade.ColorKeys().Key(0, Color{1, 1, 1, 1}).Key(1, Color{1, 1, 1, 0});
    GameObject& o = world().CreateObject("Ghost");
    auto& r = o.AddComponent<MeshRenderer>([&](MeshRenderer& m) { m.sharedMaterial = &shared; });
    o.AddComponent<Animation>([&](Animation& a) { a.clip = &fade; });
    Seconds(0.5f);
    EXPECT_TRUE(r.hasOwnMaterial());
    EXPECT_NEAR(r.drawMaterial().color.a, 0.5f, 0.02f);
    EXPECT_EQ(shared.color.a, 1);
}

TEST(MaterialTest, NamedPropertiesBesideColourAndMainTexture) {
    Material m("M");
    Texture t("T", 2, 2);
    m.SetTexture("_MainTex", &t);
    EXPECT_EQ(m.mainTexture, &t);
    EXPECT_EQ(m.GetTexture("_MainTex"), &t);
    m.SetColor("_EmissionColor", {0.5f, 0, 0, 1});
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{0.5f, 0, 0, 1}));
    // Other colour names are kept apart from the main colour, which still has its default.
    EXPECT_EQ(m.color, Color{});
    EXPECT_TRUE(m.HasProperty("_EmissionColor"));
    EXPECT_FALSE(m.HasProperty("_Glossiness"));
    // An unset name reads as the default colour or a null texture, so HasProperty is what tells
    // unset from default.
    EXPECT_EQ(m.GetColor("_Glossiness"), Color{});
    EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
}

}  // namespace
