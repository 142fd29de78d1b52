/*
 * Checks the fill of an image as plain geometry, with no drawing. FillShape writes a list of
 * triangles in the unit square, and the tests measure it in three ways: total area against the
 * fill amount, bounds, and sample points that must be covered or left bare. Together these catch a
 * shape of the right size in the wrong place, which area alone would miss.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/game_object.h"
#include "helpers/engine_fixture.h"
#include "platform/ui/image.h"

using namespace Platform;

namespace {

class ImageTest : public TestSupport::EngineFixture {
protected:
    // Built by a member initializer, which works because the EngineFixture base, and with it the
    // world, is constructed first.
    Image& image = world().CreateObject("Icon").AddComponent<Image>();
};

// Covered area of a triangle list, and whether every point lies in the unit square.
float Area(const std::vector<Vec2>& t) {
    float a = 0;
    // Each group of three points is one triangle. The i + 2 bound keeps an empty or incomplete
    // list from being read past its end.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec2 u = t[i + 1] - t[i], v = t[i + 2] - t[i];
        // Half the absolute cross product is the triangle's area, so winding does not matter.
        // Overlapping triangles would be counted twice and show up as too large a sum.
        a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

bool InUnitSquare(const std::vector<Vec2>& t) {
    // The small tolerance lets rounding at the border pass.
    for (Vec2 p : t)
        if (p.x < -1e-5f || p.x > 1 + 1e-5f || p.y < -1e-5f || p.y > 1 + 1e-5f) return false;
    return true;
}

TEST_F(ImageTest, FillAmountIsStoredClampedToZeroToOne) {
    struct Case {
        float set, stored;
    };
    // Not-a-number has its own case because ordinary comparisons with it are false, so a plain
    // clamp could let it through; it must be stored as 0.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{1.5f, 1}, Case{-0.2f, 0}, Case{0, 0}, Case{1, 1},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        image.SetFillAmount(c.set);
        EXPECT_EQ(image.fillAmount(), c.stored) << c.set;
    }
}

TEST_F(ImageTest, FilledShapeCoversTheFillAmountFromItsOrigin) {
    image.type = ImageType::Filled;
    std::vector<Vec2> shape;
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vec2 inside, outside;  // a point shown and one not shown (none when equal)
    };
    // A horizontal fill of 0.25 from origin 0 covers x 0 to 0.25, so 0.1 is shown and 0.5 is not;
    // origin 1 covers 0.75 to 1 instead. The radial half from origin 2, clockwise, covers the
    // right side.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.25f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.25f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Vertical, 0, true, 0.4f, {0.5f, 0.1f}, {0.5f, 0.9f}},
        {FillMethod::Vertical, 1, true, 0.4f, {0.5f, 0.9f}, {0.5f, 0.1f}},
        // From the bottom, clockwise: the bottom-left quarter fills first.
        {FillMethod::Radial360, 0, true, 0.25f, {0.2f, 0.3f}, {0.8f, 0.3f}},
        {FillMethod::Radial360, 0, false, 0.25f, {0.8f, 0.3f}, {0.2f, 0.3f}},
        {FillMethod::Radial360, 2, true, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {FillMethod::Radial360, 3, true, 0.625f, {0.5f, 0.9f}, {0.4f, 0.1f}},
        {FillMethod::Radial360, 1, true, 1, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    auto contains = [&](Vec2 p) {
        for (std::size_t i = 0; i + 2 < shape.size(); i += 3) {
            const Vec2 a = shape[i], b = shape[i + 1], c = shape[i + 2];
            // The sign tells on which side of the line p0 to p1 the point q lies; zero means on
            // the line.
            auto side = [](Vec2 p0, Vec2 p1, Vec2 q) { return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x); };
            const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
            // Three matching signs mean the point is inside. Accepting both signs allows either
            // winding, and a zero counts, so points on an edge are covered.
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
        }
        return false;
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        // The same vector serves every case, so FillShape has to replace its contents; leftovers
        // would add to the area.
        image.FillShape(shape);
        SCOPED_TRACE(testing::Message() << int(c.method) << " origin " << c.origin << " amount " << c.amount);
        EXPECT_NEAR(Area(shape), c.amount, 1e-4f);  // exact for sweeps in steps of 45 degrees
        EXPECT_TRUE(InUnitSquare(shape));
        EXPECT_TRUE(contains(c.inside));
        // A full image leaves no bare point to test, so its case repeats the inside point and
        // skips this check.
        if (c.inside != c.outside) {
            EXPECT_FALSE(contains(c.outside));
        }
    }
    image.SetFillAmount(0);
    image.FillShape(shape);
    EXPECT_TRUE(shape.empty());
    // The fill amount is still 0 here, so a full unit square proves that the type alone switches
    // filling off.
    image.type = ImageType::Simple;
    image.FillShape(shape);
    EXPECT_NEAR(Area(shape), 1, 1e-6f) << "a simple image ignores the fill";
}

}  // namespace
