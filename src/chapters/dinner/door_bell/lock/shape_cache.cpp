/*
 * Turns property lists of collision shapes into Box2D fixtures. A file is parsed into bodies whose
 * lengths are checked and divided by the file's "ptm_ratio", and the result is merged into a map
 * by body name. Values that Box2D could not take are refused while reading, by throwing
 * DamagedAsset or dropping a polygon, so that putting fixtures on a body later needs no checks. A
 * file must therefore be added before its names are asked for.
 */
#include "chapters/dinner/door_bell/lock/shape_cache.h"

#include <charconv>
#include <sstream>

#include "engine/base/log.h"
#include "engine/storage/parse_asset.h"
#include "engine/storage/property_list.h"

namespace kh {
namespace {

// Beyond this, single precision no longer tells points a slop apart.
constexpr float kMaxMetres = 1000;

/// From "{x, y}".
Vec2 readPoint(const Property& entry) {
  // Extraction skips blanks, so "{1,2}" and "{ 1, 2 }" read alike. One failed step makes the later
  // ones fail too, which is why a single test at the end is enough.
  std::istringstream text(entry.text());
  Vec2 point;
  char open = 0, comma = 0, close = 0;
  text >> open >> point.x >> comma >> point.y >> close;
  if (!text || open != '{' || comma != ',' || close != '}') {
    throw DamagedAsset("\"{}\" is not a point", entry.text());
  }
  return point;
}

float readWithin(const Property& dict, std::string_view key, float low, float high) {
  const float number = dict[key].number();
  if (number < low || number > high) throw DamagedAsset("\"{}\" cannot be {}", key, number);
  return number;
}

template <class Bits>
Bits readBits(const Property& dict, std::string_view key) {
  // The detour through a 64-bit integer makes wide values wrap: 65535 read as int16 becomes -1.
  // Converting the float straight to a type too small for it would be undefined, and the limit of
  // 1e18 keeps it within 64 bits.
  return static_cast<Bits>(static_cast<std::int64_t>(readWithin(dict, key, -1e18f, 1e18f)));
}

/// Whether some three of the corners make a triangle that is thicker than Box2D's tolerance.
bool hasArea(const std::vector<b2Vec2>& corners) {
  for (const b2Vec2& a : corners) {
    for (const b2Vec2& b : corners) {
      for (const b2Vec2& c : corners) {
        // The cross product is the longest side times the height over it, so dividing by that side
        // would give the thickness; here it must exceed two slops. The loops try both windings of
        // a triangle, so one of them gives a positive product. A repeated corner gives zero and
        // fails.
        const float longest = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
        if (b2Cross(b - a, c - a) > 2 * b2_linearSlop * longest) return true;
      }
    }
  }
  return false;
}

class ShapeReader {
 public:
  ShapeReader(std::string_view file, const Property& metadata)
      : file_(file), ratio_(metadata["ptm_ratio"].number()) {
    if (ratio_ <= 0) throw DamagedAsset("\"ptm_ratio\" must be positive");
  }

  /// Nothing for a body without fixture entries.
  std::optional<BodyDef> readBody(const Property& entry) const {
    const Property* fixtures = entry.find("fixtures");
    // Such a body is not stored at all, so asking for it later is logged as an unknown name.
    if (!fixtures || fixtures->array().empty()) return std::nullopt;
    // The anchor point is kept as written and is not divided by the ratio, unlike the points of
    // the shapes.
    BodyDef body{{}, readPoint(entry["anchorpoint"])};
    for (const Property& each : fixtures->array()) {
      FixtureDef fixture = readSettings(each);
      // One entry can hold several polygons. Three of them give three fixtures with the same
      // settings and id, as the push copies `fixture` and the next round replaces just its shape.
      for (auto& shape : readShapes(each)) {
        fixture.shape = std::move(shape);
        body.fixtures.push_back(fixture);
      }
    }
    return body;
  }

 private:
  using Shapes = std::vector<std::shared_ptr<const b2Shape>>;

  static FixtureDef readSettings(const Property& entry) {
    constexpr float kMost = 1e9f;
    FixtureDef fixture;
    b2FixtureDef& settings = fixture.settings;
    settings.filter.categoryBits = readBits<uint16>(entry, "filter_categoryBits");
    settings.filter.maskBits = readBits<uint16>(entry, "filter_maskBits");
    settings.filter.groupIndex = readBits<int16>(entry, "filter_groupIndex");
    settings.friction = readWithin(entry, "friction", 0, kMost);
    settings.density = readWithin(entry, "density", 0, kMost);
    settings.restitution = readWithin(entry, "restitution", 0, kMost);
    settings.isSensor = entry["isSensor"].number() != 0;
    if (const Property* id = entry.find("id")) {
      const std::string& text = fixture.id.emplace(id->text());
      // An id of "12door" gives 12. Without leading digits the conversion fails and leaves the
      // number at its default of 0.
      std::from_chars(text.data(), text.data() + text.size(), fixture.callbackNumber);
    }
    return fixture;
  }

  Shapes readShapes(const Property& entry) const {
    const std::string& type = entry["fixture_type"].text();
    if (type == "CIRCLE") return {readCircle(entry["circle"])};
    Shapes shapes;
    // An entry of another type yields no shapes, and so no fixtures, without a log line.
    if (type != "POLYGON") return shapes;
    for (const Property& polygon : entry["polygons"].array()) {
      if (auto shape = readPolygon(polygon)) shapes.push_back(std::move(shape));
    }
    return shapes;
  }

  std::shared_ptr<const b2Shape> readCircle(const Property& entry) const {
    auto circle = std::make_shared<b2CircleShape>();
    // The limits are scaled to the file's units before the division. With a ratio of 32, a radius
    // of 48 is checked against 0.16 and 32000 and becomes 1.5 m.
    circle->m_radius = readWithin(entry, "radius", b2_linearSlop * ratio_, kMaxMetres * ratio_) / ratio_;
    circle->m_p = readMetres(entry["position"]);
    return circle;
  }

  std::shared_ptr<const b2Shape> readPolygon(const Property& entry) const {
    std::vector<b2Vec2> corners;
    for (const Property& point : entry.array()) corners.push_back(readMetres(point));
    // The count is tested first, which keeps the cubic search in hasArea to eight corners. Fewer
    // than three corners need no test of their own, because they enclose no area.
    if (corners.size() > b2_maxPolygonVertices || !hasArea(corners)) {
      logError("{}: a polygon of {} points is left out: it needs 3 to 8, round an area", file_,
               corners.size());
      return nullptr;
    }
    auto polygon = std::make_shared<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int32>(corners.size()));
    return polygon;
  }

  b2Vec2 readMetres(const Property& entry) const {
    const Vec2 point = readPoint(entry) / ratio_;
    if (point.length() > kMaxMetres) throw DamagedAsset("{} lies too far out", entry.text());
    return {point.x, point.y};
  }

  // A view of the caller's string, used for log lines; the reader must not outlive it.
  std::string_view file_;
  float ratio_;
};

}  // namespace

ShapeCache& ShapeCache::getInstance() {
  static ShapeCache cache;
  return cache;
}

void ShapeCache::addShapesWithFile(std::string_view file) {
  auto read = parseAsset(file, [file](std::string_view xml) {
    const Property root = Property::parse(xml);
    const ShapeReader reader(file, root["metadata"]);
    // Filled apart from bodies_, so an exception halfway through the file leaves the cache as it
    // was.
    decltype(bodies_) bodies;
    for (const auto& [name, entry] : root["bodies"].dict()) {
      if (auto body = reader.readBody(entry)) bodies.emplace(name, std::move(*body));
    }
    return bodies;
  });
  if (!read) return;
  for (auto& [name, body] : *read) bodies_[name] = std::move(body);
}

void ShapeCache::addFixturesToBody(b2Body& body, std::string_view name) {
  const BodyDef* definition = find(name);
  if (!definition) return;
  for (const FixtureDef& fixture : definition->fixtures) {
    b2FixtureDef settings = fixture.settings;
    // CreateFixture clones the shape, so the pointer has to last just for the call, and a later
    // reset() does not harm bodies already built.
    settings.shape = fixture.shape.get();
    if (fixture.id) {
      // The set keeps its own copy of the text. Its elements do not move when others are inserted,
      // and reset() leaves them alone, so the pointer outlasts the definition. Equal ids share one
      // string.
      settings.userData.pointer = reinterpret_cast<uintptr_t>(idsInUse_.insert(*fixture.id).first->c_str());
    }
    body.CreateFixture(&settings);
  }
}

Vec2 ShapeCache::anchorPointForShape(std::string_view name) const {
  const BodyDef* definition = find(name);
  return definition ? definition->anchorPoint : Vec2();
}

// The result points into the map. Adding other bodies does not move it, but reset() ends its life.
const BodyDef* ShapeCache::find(std::string_view name) const {
  const auto found = bodies_.find(name);
  if (found != bodies_.end()) return &found->second;
  logError("no shape file defines the body \"{}\"", name);
  return nullptr;
}

}  // namespace kh
