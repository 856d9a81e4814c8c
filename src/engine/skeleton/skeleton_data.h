#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/shade.h"

namespace kh {

/// In place of an index: no parent, no attachment, no such name.
inline constexpr int kNoIndex = -1;

template <class Named>
int indexOfName(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? kNoIndex : static_cast<int>(found - items.begin());
}

/// Where a bone or an attachment stands in its parent's space. Degrees run counter-clockwise here.
struct Placement {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};

  Affine toParent() const { return Affine::placing(position, -rotation, scale); }
};

/// How a value goes from one key to the next.
struct KeyCurve {
  enum class Kind { Linear, Stepped, Bezier };

  Kind kind = Kind::Linear;
  /// The control points of a curve from (0, 0) to (1, 1).
  Vec2 first = {};
  Vec2 second = {};
};

template <class T>
struct Keyframe {
  float time = 0;
  T value;
  KeyCurve curve;
};

/// In order of time. Before its first key a timeline changes nothing.
template <class T>
using Timeline = std::vector<Keyframe<T>>;

struct AtlasPage {
  std::string picture;
  /// The least size of a picture that holds all the page's regions.
  Size extent;
};

struct SkeletonData {
  struct Bone {
    std::string name;
    int parent = kNoIndex;
    Placement setup;
  };

  struct Attachment {
    int page = 0;
    /// In the page's pixels, y down.
    Rect source;
    /// Maps the box from (0, 0) to the source's size into the bone's space.
    Affine toBone;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    int attachment = kNoIndex;
    Shade shade;
  };

  /// Rotation and translation add to the setup pose, scale multiplies it.
  struct BoneTimelines {
    int bone = 0;
    Timeline<float> rotate;
    Timeline<Vec2> translate;
    Timeline<Vec2> scale;
  };

  struct SlotTimelines {
    int slot = 0;
    Timeline<int> attachment;
    Timeline<Shade> shade;
  };

  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    /// Each key lists all slots, back to front.
    Timeline<std::vector<int>> drawOrder;
  };

  std::string file;
  float scale = 1;
  std::vector<AtlasPage> pages;
  /// Parents come before their children.
  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Slot> slots;
  std::vector<Attachment> attachments;
  std::vector<Animation> animations;
};

}  // namespace kh
