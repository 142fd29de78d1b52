/*
 * Draws a rotation, then a scale, then possibly a colour, once at start, and applies them to the
 * object.
 */
#include "lanes/dun_randomize_transform.h"

#include "lanes/paint_renderers.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

namespace Dunmarra {

using namespace Platform;

void DunRandomizeTransform::Describe(ClassBuilder<DunRandomizeTransform>& b) {
    b.Field("rotationRangeX", &DunRandomizeTransform::rotationRangeX);
    b.Field("rotationRangeY", &DunRandomizeTransform::rotationRangeY);
    b.Field("rotationRangeZ", &DunRandomizeTransform::rotationRangeZ);
    b.Field("scaleRangeX", &DunRandomizeTransform::scaleRangeX);
    b.Field("scaleRangeY", &DunRandomizeTransform::scaleRangeY);
    b.Field("scaleRangeZ", &DunRandomizeTransform::scaleRangeZ);
    b.Field("uniformScale", &DunRandomizeTransform::uniformScale);
    b.Field("colorList", &DunRandomizeTransform::colorList);
}

namespace {
float Draw(Vec2 range) { return Random::Range(range.x, range.y); }
}  // namespace

void DunRandomizeTransform::Start() {
    // Separate declarations fix the drawing order as x, y, z; draws written as call arguments
    // could run in any order.
    const float x = Draw(rotationRangeX), y = Draw(rotationRangeY), z = Draw(rotationRangeZ);
    gameObject().SetLocalEulerAngles(Vec3(x, y, z));
    // Only the range is shared, and it overwrites the y and z fields. Each axis still draws its
    // own number, so 1 to 1.3 may give 1.05, 1.2 and 1.1.
    if (uniformScale) scaleRangeY = scaleRangeZ = scaleRangeX;
    const float sx = Draw(scaleRangeX), sy = Draw(scaleRangeY), sz = Draw(scaleRangeZ);
    gameObject().SetLocalScale(Vec3(sx, sy, sz));
    if (colorList.empty()) return;
    PaintRenderers(gameObject(), colorList[std::size_t(Random::Range(0, int(colorList.size())))], true);
}

}  // namespace Dunmarra
