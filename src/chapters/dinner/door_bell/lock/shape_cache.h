#pragma once

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace kh {

/// One fixture of a body, in metres.
struct FixtureDef {
  /// Its shape and user data are filled in when it is put on a body.
  b2FixtureDef settings;
  std::shared_ptr<const b2Shape> shape;
  /// The file's "id", if it gives one, and the number that begins it.
  std::optional<std::string> id;
  int callbackNumber = 0;
};

struct BodyDef {
  std::vector<FixtureDef> fixtures;
  Vec2 anchorPoint;
};

/// Collision shapes by body name, read from property lists. Nothing it hands to Box2D can trip an
/// assertion there.
class ShapeCache {
 public:
  static ShapeCache& getInstance();

  bool init() { return true; }
  void reset() { bodies_.clear(); }

  /// Stores the file's bodies, in place of any of the same name. A missing or malformed file is logged and
  /// adds nothing; a polygon that is no polygon is logged and left out.
  void addShapesWithFile(std::string_view file);

  /// Gives `body` the fixtures of that name, in the file's order. The user data of a fixture with an id
  /// points to that text as a `const char*`, which lasts as long as the cache. An unknown name is logged.
  void addFixturesToBody(b2Body& body, std::string_view name);
  /// As the file writes it; (0, 0), after a log line, for an unknown name.
  Vec2 anchorPointForShape(std::string_view name) const;

 private:
  const BodyDef* find(std::string_view name) const;

  std::map<std::string, BodyDef, std::less<>> bodies_;
  std::set<std::string> idsInUse_;
};

}  // namespace kh
