// The looks of the shooter's things, built from primitive meshes under a child "Model" (which
// the clips animate): the player's unit, enemies, the boss, rocks, items and debris pieces.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/primitive_mesh.h"
#include "scenes/shooter/stage_plan.h"

namespace Platform {
class Material;
}

namespace Scenes::ShooterModels {

// A material of that colour, lit or glowing (unlit), made once under `name` and found again for
// the same name, colour and lighting.
Platform::Material* Paint(const char* name, Platform::Color color, bool lit = true);
// A child of `parent` drawing `mesh`.
Platform::GameObject& Part(Platform::GameObject& parent, const char* name, Platform::PrimitiveMesh mesh,
                           Platform::Material* material, Platform::Vec3 position, Platform::Vec3 scale,
                           Platform::Vec3 eulerDegrees = Platform::Vec3(0));

// Each builds the "Model" child of `root` and returns it.
Platform::GameObject& Unit(Platform::GameObject& root);
Platform::GameObject& Enemy(Platform::GameObject& root, const EnemyKind& kind);
Platform::GameObject& Boss(Platform::GameObject& root, const EnemyKind& kind);
Platform::GameObject& Rock(Platform::GameObject& root, float size, Platform::Color color, bool cracked);
Platform::GameObject& Coin(Platform::GameObject& root);
Platform::GameObject& Multiplier(Platform::GameObject& root);
Platform::GameObject& Bomb(Platform::GameObject& root);
Platform::GameObject& Bolt(Platform::GameObject& root);

}  // namespace Scenes::ShooterModels
