/*
 * Writes property lists as text, loads them into a ShapeCache and examines the Box2D fixtures that
 * a body gets from it. The text is nested as the file is: polygon or circle goes into a fixture,
 * and fixtures go into shapeFile, so that a test can spoil one piece and keep the rest valid.
 * Input that cannot be used has to show up in the log, and taking the errors clears them, so each
 * check counts just what came since the last one.
 */
#include "chapters/dinner/door_bell/lock/shape_cache.h"

#include "support/stage.h"

namespace kh {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

std::string polygon(std::initializer_list<Vec2> corners) {
  std::string text;
  // Doubled braces print as single ones: the corner (10, 0) becomes "{ 10,0 }". The spaces stand
  // elsewhere than in a circle's "{10, -20}", and both have to be read.
  for (const Vec2 corner : corners) text += fmt::format("<string>{{ {},{} }}</string>", corner.x, corner.y);
  return "<array>" + text + "</array>";
}

// The values differ from one another, so a mix-up of two fields would show. The category 65538 is
// 65536 + 2 and does not fit Box2D's 16 bits, which keep 2.
std::string fixture(std::string_view type, std::string_view shape) {
  return fmt::format(
      "<dict><key>filter_categoryBits</key><integer>65538</integer>"
      "<key>filter_maskBits</key><integer>65535</integer><key>filter_groupIndex</key><integer>-3</integer>"
      "<key>friction</key><real>0.25</real><key>density</key><integer>2</integer>"
      "<key>restitution</key><real>0.5</real><key>isSensor</key><integer>1</integer>"
      "<key>id</key><string>7 up</string><key>fixture_type</key><string>{}</string>{}</dict>",
      type, shape);
}

std::string polygons(std::string_view list) {
  return fixture("POLYGON", fmt::format("<key>polygons</key><array>{}</array>", list));
}

std::string circle(std::string_view type = "CIRCLE", std::string_view centre = "{10, -20}") {
  return fixture(type, fmt::format("<key>circle</key><dict><key>radius</key><real>5</real>"
                                   "<key>position</key><string>{}</string></dict>",
                                   centre));
}

// Lengths are divided by the ratio: at 10, a radius of 5 becomes 0.5 metres and the centre (10,
// -20) becomes (1, -2). The anchor point is a fraction and stays as it is.
std::string shapeFile(std::string_view fixtures, float ratio = 10) {
  return fmt::format(
      "<plist><dict><key>metadata</key><dict><key>ptm_ratio</key><real>{}</real></dict>"
      "<key>bodies</key><dict><key>thing</key><dict><key>anchorpoint</key><string>{{0.5,20}}</string>"
      "<key>fixtures</key><array>{}</array></dict></dict></dict></plist>",
      ratio, fixtures);
}

class Shapes : public Stage {
 protected:
  /// In the order they were made.
  std::vector<b2Fixture*> fixturesOfThing() {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    b2Body& body = *world.CreateBody(&definition);
    cache.addFixturesToBody(body, "thing");
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* each = body.GetFixtureList(); each; each = each->GetNext()) {
      // Box2D lists the newest fixture first, so putting each one in front restores the order in
      // which they were made.
      fixtures.insert(fixtures.begin(), each);
    }
    return fixtures;
  }

  ShapeCache cache;
  b2World world{{0, 0}};
  const std::string triangle = polygon({{0, 0}, {10, 0}, {0, 10}});
};

TEST_F(Shapes, BecomeFixturesInMetresAndInTheFilesOrder) {
  assets.write("shapes.plist", shapeFile(circle() + circle("circle") + polygons(triangle + triangle)));
  cache.addShapesWithFile("shapes.plist");
  // Loading the same file again must neither double its fixtures nor log an error.
  cache.addShapesWithFile("shapes.plist");
  EXPECT_EQ(cache.anchorPointForShape("thing"), Vec2(0.5, 20));
  const auto fixtures = fixturesOfThing();
  // The cache is emptied before the fixtures are examined, so they and the text that their user
  // data points to must not depend on what it held.
  cache.reset();

  // One circle and two triangles. The fixture whose type is written "circle" in small letters adds
  // nothing and logs nothing.
  ASSERT_THAT(fixtures, SizeIs(3));
  EXPECT_EQ(fixtures[0]->GetShape()->m_radius, 0.5f);
  EXPECT_TRUE(fixtures[0]->TestPoint({1, -2}));
  // In metres the slanted side of the triangle is x + y = 1: 0.4 + 0.4 lies inside, 0.6 + 0.6
  // outside.
  EXPECT_TRUE(fixtures[2]->TestPoint({0.4f, 0.4f}));
  EXPECT_FALSE(fixtures[2]->TestPoint({0.6f, 0.6f}));
  for (b2Fixture* each : fixtures) {
    const b2Filter& filter = each->GetFilterData();
    EXPECT_EQ(std::tuple(filter.categoryBits, filter.maskBits, filter.groupIndex), std::tuple(2, 65535, -3));
    EXPECT_EQ(std::tuple(each->GetFriction(), each->GetDensity(), each->GetRestitution(), each->IsSensor()),
              std::tuple(0.25f, 2.f, 0.5f, true));
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    EXPECT_STREQ(reinterpret_cast<const char*>(each->GetUserData().pointer), "7 up");
  }
  EXPECT_THAT(log.takeErrors(), IsEmpty());
}

TEST_F(Shapes, AFileThatCannotBeUsedIsLoggedAndAddsNothing) {
  // One fault spoils the whole file: in point.plist the first circle is sound, yet it is not added
  // either.
  const std::pair<std::string, std::string> files[] = {
      {"cut.plist", shapeFile(circle()).substr(0, 200)},
      {"zero.plist", shapeFile(circle(), 0)},
      {"negative.plist", shapeFile(circle(), -32)},
      {"point.plist", shapeFile(circle() + circle("CIRCLE", "{1; 2}"))},
      {"far.plist", shapeFile(polygons(polygon({{0, 0}, {1e30, 0}, {0, 1e30}})))},
  };
  for (const auto& [name, text] : files) {
    assets.write(name, text);
    cache.addShapesWithFile(name);
    EXPECT_THAT(log.takeErrors(), SizeIs(1)) << name;
  }
  cache.addShapesWithFile("absent.plist");
  EXPECT_THAT(log.takeErrors(), SizeIs(1));

  EXPECT_THAT(fixturesOfThing(), IsEmpty());
  // As no file was taken, asking for the body is an error of its own, and it names the missing
  // shape.
  EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("thing")));
}

// Here the fault costs one polygon and not the file: the triangle in the middle of the list still
// becomes a fixture.
TEST_F(Shapes, APolygonThatIsNoneIsLoggedAndLeftOut) {
  const std::string two = polygon({{0, 0}, {10, 0}});
  const std::string flat = polygon({{0, 0}, {10, 10}, {20, 20}});
  // At a ratio of 10 its sides are 0.001 metres, too short for Box2D to tell the corners apart.
  const std::string speck = polygon({{0, 0}, {0.01, 0}, {0, 0.01}});
  // The corners lie on the curve y = x * x, so the outline is convex and its sole fault is having
  // nine corners where Box2D takes eight.
  const std::string nine =
      polygon({{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}, {6, 36}, {7, 49}, {8, 64}});
  assets.write("shapes.plist", shapeFile(polygons(two + flat + triangle + speck + nine)));
  cache.addShapesWithFile("shapes.plist");
  EXPECT_THAT(log.takeErrors(), SizeIs(4));
  EXPECT_THAT(fixturesOfThing(), SizeIs(1));
}

}  // namespace
}  // namespace kh
