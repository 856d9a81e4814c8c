/*
 * Builds SkeletonData from a json text and an atlas. The reader does its work in its constructor,
 * in an order where names can be resolved to indices: bones, slots, skins, the slots' first
 * attachments, then animations. Names that cannot be resolved and malformed values throw
 * DamagedAsset, while unsupported features are gathered and reported together in one line.
 * loadSkeletonData reads both files and gives null if either cannot be used. The result holds
 * copies of the atlas pages and maps, so it does not depend on the atlas afterwards.
 */
#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/parse_asset.h"

namespace kh {
namespace {

using Json = nlohmann::json;

/// The member, or an empty list or object if it is absent or null.
template <class Container>
const Container& members(const Json& owner, std::string_view key) {
  // Static, because a reference to it is returned and callers loop over it. A member of the wrong
  // type makes get_ref throw a json exception, which readSkeleton turns into DamagedAsset.
  static const Container kEmpty;
  const auto found = owner.find(key);
  return found == owner.end() || found->is_null() ? kEmpty : found->template get_ref<const Container&>();
}

const Json::array_t& listAt(const Json& owner, std::string_view key) {
  return members<Json::array_t>(owner, key);
}

const Json::object_t& objectAt(const Json& owner, std::string_view key) {
  return members<Json::object_t>(owner, key);
}

const std::string& textAt(const Json& owner, std::string_view key) {
  return members<std::string>(owner, key);
}

// A number such as 1e39 does not fit a float and would come out infinite, then spread through
// every map it is multiplied into.
float toNumber(const Json& value) {
  const auto number = value.get<float>();
  if (!std::isfinite(number)) throw DamagedAsset("{} is too large", value.dump());
  return number;
}

// The fallback stands in for an absent member; a null one throws, unlike in members().
float numberAt(const Json& owner, std::string_view key, float fallback = 0) {
  const auto found = owner.find(key);
  return found == owner.end() ? fallback : toNumber(*found);
}

Placement readPlacement(const Json& owner) {
  return {{numberAt(owner, "x"), numberAt(owner, "y")},
          numberAt(owner, "rotation"),
          {numberAt(owner, "scaleX", 1), numberAt(owner, "scaleY", 1)}};
}

// Reads eight hex digits as red, green, blue and alpha. "ff800040" gives 1, 128/255, 0 and 64/255.
// An absent colour is opaque white, which leaves the picture as it is.
Shade readShade(const Json& owner) {
  const std::string& hex = textAt(owner, "color");
  if (hex.empty()) return {1, 1, 1, 1};
  std::uint32_t rgba = 0;
  const char* last = hex.data() + hex.size();
  // Eight digits fill 32 bits exactly, so the number cannot overflow. Stopping short of `last`
  // means that a character was no hex digit.
  if (hex.size() != 8 || std::from_chars(hex.data(), last, rgba, 16).ptr != last) {
    throw DamagedAsset("\"{}\" is no colour", hex);
  }
  const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

template <class Named>
int requireName(const std::vector<Named>& items, std::string_view kind, std::string_view name) {
  const int index = indexOfName(items, name);
  if (index == kNoIndex) throw DamagedAsset("{} \"{}\" is absent", kind, name);
  return index;
}

// Reads one skeleton while it is constructed; afterwards refused() and takeData() hand out the
// results. takeData() moves the data out, so it is meant to be called once.
class SkeletonReader {
 public:
  SkeletonReader(std::string_view text, const Atlas& atlas) : atlas_(atlas) {
    const Json root = parse(text);
    allowOnly(root, {"skeleton", "bones", "slots", "skins", "animations"});
    for (const Json& bone : listAt(root, "bones")) readBone(bone);
    if (data_.bones.empty()) throw DamagedAsset("there are no bones");
    const Json::array_t& slots = listAt(root, "slots");
    for (const Json& slot : slots) readSlot(slot);
    readSkins(root);
    // The slots' attachments wait until now because they are looked up by name in `skin_`, and the
    // skins in turn need the slots. Both lists have the same order, so one index serves for both.
    for (std::size_t i = 0; i < slots.size(); ++i) {
      data_.slots[i].attachment = attachmentNamed(static_cast<int>(i), textAt(slots[i], "attachment"));
    }
    // Goes by the noted order and not by the parsed object, which would give the names
    // alphabetically.
    for (const std::string& name : animationOrder_) readAnimation(name, root.at("animations").at(name));
    data_.pages = atlas.pages;
  }

  SkeletonData takeData() { return std::move(data_); }
  /// The names of all that was left out.
  const std::set<std::string>& refused() const { return refused_; }

 private:
  /// Parsed objects are sorted by key, so the order of the animations is noted on the way.
  Json parse(std::string_view text) {
    bool inAnimations = false;
    return Json::parse(text, [&](int depth, Json::parse_event_t event, const Json& parsed) {
      if (event != Json::parse_event_t::key) return true;
      // Depth 1 holds the keys of the root and depth 2 those one level below. Each root key sets
      // the flag anew, so the names inside "skins" or other members are not taken for animations.
      // Returning true keeps the value in the parsed result.
      if (depth == 1) inAnimations = parsed == "animations";
      if (depth == 2 && inAnimations) animationOrder_.push_back(parsed.get<std::string>());
      return true;
    });
  }

  // Notes the keys outside the list without throwing. Being listed just means that a key is not
  // reported: "length" of a bone is accepted but not used. As `refused_` is a set, a key met many
  // times is named once.
  void allowOnly(const Json& owner, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : owner.get_ref<const Json::object_t&>()) {
      if (std::ranges::find(keys, key) == keys.end()) refused_.insert(key);
    }
  }

  void readBone(const Json& bone) {
    allowOnly(bone, {"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY"});
    const std::string& parent = textAt(bone, "parent");
    data_.bones.push_back({bone.at("name").get<std::string>(),
                           parent.empty() ? kNoIndex : requireName(data_.bones, "parent bone", parent),
                           readPlacement(bone)});
  }

  // Leaves the attachment at kNoIndex; the constructor fills it in once the skins are read.
  void readSlot(const Json& slot) {
    allowOnly(slot, {"name", "bone", "attachment", "color"});
    data_.slots.push_back({.name = slot.at("name").get<std::string>(),
                           .bone = requireName(data_.bones, "bone", textAt(slot, "bone")),
                           .shade = readShade(slot)});
  }

  // Skins nest as skin, slot, attachment name. The same attachment name may stand under several
  // slots, so the slot is part of the key in `skin_`.
  void readSkins(const Json& root) {
    for (const auto& [skin, slots] : objectAt(root, "skins")) {
      if (skin != "default") {
        refused_.insert("skin " + skin);
        continue;
      }
      for (const auto& [slotName, attachments] : slots.get_ref<const Json::object_t&>()) {
        const int slot = requireName(data_.slots, "slot", slotName);
        for (const auto& [name, attachment] : attachments.get_ref<const Json::object_t&>()) {
          skin_[{slot, name}] = readAttachment(name, attachment);
        }
      }
    }
  }

  int readAttachment(const std::string& name, const Json& attachment) {
    if (const std::string& type = textAt(attachment, "type"); !type.empty() && type != "region") {
      refused_.insert(type);
      // The name is still entered in `skin_`, with kNoIndex. A slot or key that uses it then shows
      // nothing, where a name that is not entered at all would throw.
      return kNoIndex;
    }
    allowOnly(attachment,
              {"type", "path", "name", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
    // The region's name is "path" if given, else "name", else the key under which the attachment
    // stands.
    const std::string path = attachment.value("path", attachment.value("name", name));
    const auto found = atlas_.regions.find(path);
    if (found == atlas_.regions.end()) throw DamagedAsset("region \"{}\" is not in the atlas", path);

    const auto& [page, source, size, toPicture] = found->second;
    // The json may ask for another size than the atlas picture has: a width of 100 for a picture
    // 50 wide gives a stretch of 2. readRegion has ruled out a size of zero.
    const Vec2 stretch(numberAt(attachment, "width", size.width) / size.width,
                       numberAt(attachment, "height", size.height) / size.height);
    data_.attachments.push_back(
        {page, source, readPlacement(attachment).toParent() * Affine::scaling(stretch) * toPicture});
    return static_cast<int>(data_.attachments.size()) - 1;
  }

  // An empty name, which textAt also gives for a null or absent one, means no attachment. That is
  // how a key hides its slot.
  int attachmentNamed(int slot, const std::string& name) const {
    if (name.empty()) return kNoIndex;
    const auto found = skin_.find({slot, name});
    if (found == skin_.end()) {
      throw DamagedAsset(R"(slot "{}" has no attachment "{}")", data_.slots[slot].name, name);
    }
    return found->second;
  }

  void readAnimation(const std::string& name, const Json& json) {
    allowOnly(json, {"bones", "slots", "drawOrder"});
    // Added before its timelines are read, because readTimeline stretches the duration of the last
    // animation in the list. No other is added meanwhile, so the reference stays valid.
    SkeletonData::Animation& animation = data_.animations.emplace_back();
    animation.name = name;
    for (const auto& [bone, timelines] : objectAt(json, "bones")) {
      animation.bones.push_back(readBoneTimelines(requireName(data_.bones, "bone", bone), timelines));
    }
    for (const auto& [slot, timelines] : objectAt(json, "slots")) {
      animation.slots.push_back(readSlotTimelines(requireName(data_.slots, "slot", slot), timelines));
    }
    animation.drawOrder =
        readTimeline(json, "drawOrder", [&](const Json& key) { return readDrawOrder(key); });
  }

  SkeletonData::BoneTimelines readBoneTimelines(int bone, const Json& json) {
    allowOnly(json, {"rotate", "translate", "scale"});
    // A missing coordinate takes the value that changes nothing: 0 where translation is added to
    // the setup pose, 1 where scale multiplies it.
    const auto pairOr = [](float fallback) {
      return
          [=](const Json& key) { return Vec2(numberAt(key, "x", fallback), numberAt(key, "y", fallback)); };
    };
    // Each angle is brought within half a turn of the one before, so that plain blending takes the
    // shorter way.
    const auto nearestAngle = [previous = 0.f](const Json& key) mutable {
      return previous += std::remainder(numberAt(key, "angle") - previous, 360.f);
    };
    return {bone, readTimeline(json, "rotate", nearestAngle), readTimeline(json, "translate", pairOr(0)),
            readTimeline(json, "scale", pairOr(1))};
  }

  SkeletonData::SlotTimelines readSlotTimelines(int slot, const Json& json) {
    allowOnly(json, {"attachment", "color"});
    const auto attachment = [&](const Json& key) { return attachmentNamed(slot, textAt(key, "name")); };
    return {slot, readTimeline(json, "attachment", attachment), readTimeline(json, "color", readShade)};
  }

  /// Also stretches the animation being read to the timeline's last key.
  template <class Read>
  Timeline<std::invoke_result_t<Read, const Json&>> readTimeline(const Json& owner, std::string_view name,
                                                                 Read readValue) {
    SkeletonData::Animation& animation = data_.animations.back();
    const Json::array_t& keys = listAt(owner, name);
    Timeline<std::invoke_result_t<Read, const Json&>> timeline;
    timeline.reserve(keys.size());
    for (const Json& key : keys) {
      const float time = numberAt(key, "time");
      // The first key may not be before 0, nor a later one before its predecessor, because keyAt
      // searches by halving. Equal times are allowed; the later key then wins.
      if (time < (timeline.empty() ? 0 : timeline.back().time)) {
        throw DamagedAsset("the {} keys of \"{}\" are out of order", name, animation.name);
      }
      timeline.push_back({time, readValue(key), readCurve(key)});
      animation.duration = std::max(animation.duration, time);
    }
    return timeline;
  }

  // An absent curve is linear, and so is one with an unknown name, which is noted as refused. A
  // list of four numbers holds x and y of the first control point, then of the second.
  KeyCurve readCurve(const Json& key) {
    const auto curve = key.find("curve");
    if (curve == key.end()) return {};
    if (curve->is_string()) {
      const auto& name = curve->get_ref<const std::string&>();
      if (name == "stepped") return {KeyCurve::Kind::Stepped};
      if (name != "linear") refused_.insert("curve " + name);
      return {};
    }
    if (!curve->is_array() || curve->size() != 4) throw DamagedAsset("a curve is not four numbers");
    const auto at = [&](std::size_t i) { return toNumber((*curve)[i]); };
    return {KeyCurve::Kind::Bezier, {at(0), at(1)}, {at(2), at(3)}};
  }

  /// The slots named move by their offsets; the others fill the gaps in their own order.
  std::vector<int> readDrawOrder(const Json& key) const {
    const int count = static_cast<int>(data_.slots.size());
    std::vector<int> order(count, kNoIndex);
    std::vector<bool> moved(count);
    for (const Json& move : listAt(key, "offsets")) {
      const int slot = requireName(data_.slots, "slot", textAt(move, "slot"));
      const float place = static_cast<float>(slot) + numberAt(move, "offset");
      // Tested as a float before the cast, since casting a float beyond the range of int is
      // undefined. The next check also turns away a slot moved twice and a place already taken.
      const bool inRange = place >= 0 && place < static_cast<float>(count);
      if (!inRange || moved[slot] || order[static_cast<int>(place)] != kNoIndex) {
        throw DamagedAsset("a draw order has no place for slot \"{}\"", data_.slots[slot].name);
      }
      order[static_cast<int>(place)] = slot;
      moved[slot] = true;
    }
    auto gap = order.begin();
    for (int slot = 0; slot < count; ++slot) {
      if (moved[slot]) continue;
      // There are as many gaps as slots left over, so one is found each time. The search goes on
      // from the last gap, which is filled by now and thus passed over.
      gap = std::find(gap, order.end(), kNoIndex);
      *gap = slot;
    }
    return order;
  }

  // A reference, so the atlas must outlive the reader.
  const Atlas& atlas_;
  SkeletonData data_;
  std::map<std::pair<int, std::string>, int> skin_;  // Attachments by slot and name.
  std::vector<std::string> animationOrder_;
  std::set<std::string> refused_;
};

// Json exceptions, from broken syntax or members of the wrong type, become DamagedAsset, so that
// callers have one kind of failure to deal with. Refused features are reported, but the skeleton
// is still returned.
SkeletonData readSkeleton(std::string_view text, const Atlas& atlas, std::string_view file) {
  try {
    SkeletonReader reader(text, atlas);
    if (!reader.refused().empty()) {
      files().reportDamaged(file, fmt::format("not supported: {}", fmt::join(reader.refused(), ", ")));
    }
    return reader.takeData();
  } catch (const Json::exception& error) {
    throw DamagedAsset("{}", error.what());
  }
}

}  // namespace

std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonFile, std::string_view atlasFile,
                                                     float scale) {
  // The json is read first: when a whole skeleton is missing, that is the name to report.
  auto data = parseAsset(jsonFile, [&](std::string_view json) -> std::shared_ptr<SkeletonData> {
                const auto atlas = parseAsset(
                    atlasFile, [&](std::string_view text) { return Atlas::parse(text, atlasFile); });
                // A null pointer here means that the atlas failed. value_or below gives null as
                // well when the json itself did, so callers see one result for both.
                return atlas ? std::make_shared<SkeletonData>(readSkeleton(json, *atlas, jsonFile)) : nullptr;
              }).value_or(nullptr);
  if (data) {
    data->file = jsonFile;
    // The scale is stored here and not applied; the positions and maps read above stay in the
    // units of the file.
    data->scale = scale;
  }
  return data;
}

}  // namespace kh
