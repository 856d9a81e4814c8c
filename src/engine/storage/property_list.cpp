/*
 * Turns the XML of a property list into a tree of `Property` values and gives typed access to it.
 * `parse` loads the document and hands the top element to `readValue`, which calls itself through
 * `readArray` and `readDict` for nested values. Errors in the XML, in its structure or in a later
 * request for the wrong type all surface as DamagedAsset, so callers see one kind of failure.
 */
#include "engine/storage/property_list.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/storage/parse_asset.h"

namespace kh {
namespace {

// Bounds the recursion, and so the use of the stack. A value inside 64 containers is still read;
// one inside 65 is refused.
constexpr int kMaxDepth = 64;

float toNumber(std::string_view text) {
  // Read as a double first, so that 1e-50 becomes 0 instead of a range error. 1e39 fits a double
  // but not a float and is refused, as is 12px, where text is left over.
  double number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc() || end != last || !std::isfinite(static_cast<float>(number))) {
    throw DamagedAsset("\"{}\" is not a number", text);
  }
  return static_cast<float>(number);
}

Property readValue(pugi::xml_node element, int depth);

Property::Array readArray(pugi::xml_node element, int depth) {
  Property::Array array;
  for (const pugi::xml_node item : element.children()) array.push_back(readValue(item, depth));
  return array;
}

Property::Dict readDict(pugi::xml_node element, int depth) {
  Property::Dict dict;
  // Keys and values alternate as siblings, so each round steps over two elements. The check for a
  // missing value must come before the value is read.
  for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
    if (std::string_view(key.name()) != "key") throw DamagedAsset("<{}> has no key", key.name());
    if (!key.next_sibling()) throw DamagedAsset("\"{}\" has no value", key.child_value());
    // If a key occurs twice, the later value wins.
    dict.insert_or_assign(key.child_value(), readValue(key.next_sibling(), depth));
  }
  return dict;
}

Property readValue(pugi::xml_node element, int depth) {
  if (depth > kMaxDepth) throw DamagedAsset("values are nested too deeply");
  const std::string_view kind = element.name();
  if (kind == "dict") return Property(readDict(element, depth + 1));
  if (kind == "array") return Property(readArray(element, depth + 1));
  if (kind == "real" || kind == "integer") return Property(toNumber(element.child_value()));
  if (kind == "true" || kind == "false") return Property(kind == "true");
  if (kind == "string" || kind == "data" || kind == "date") {
    // The content of `data` and `date` is kept as written, not decoded.
    return Property(std::string(element.child_value()));
  }
  throw DamagedAsset("<{}> is no value of a property list", kind);
}

}  // namespace

Property Property::parse(std::string_view xml) {
  pugi::xml_document document;
  // Trimming matters for numbers, since `from_chars` accepts no leading space. The default flags
  // drop XML comments, which would otherwise upset the pairing in `readDict`.
  const auto result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
  if (!result) throw DamagedAsset("{} at byte {}", result.description(), result.offset);
  // A null node yields null children, so one check covers both a missing `plist` and an empty one.
  const pugi::xml_node top = document.child("plist").first_child();
  if (!top) throw DamagedAsset("not a property list");
  return readValue(top, 0);
}

template <class T>
const T& Property::as(std::string_view kind) const {
  if (const T* value = std::get_if<T>(&value_)) return *value;
  throw DamagedAsset("a value that should be {} is not", kind);
}

bool Property::flag() const { return as<bool>("true or false"); }
const std::string& Property::text() const { return as<std::string>("a text"); }
const Property::Array& Property::array() const { return as<Array>("an array"); }
const Property::Dict& Property::dict() const { return as<Dict>("a dictionary"); }

float Property::number() const {
  // The text 1.5 gives 1.5, but a bool is not taken for a number and throws.
  return std::holds_alternative<std::string>(value_) ? toNumber(text()) : as<float>("a number");
}

const Property& Property::operator[](std::string_view key) const {
  if (const Property* entry = find(key)) return *entry;
  throw DamagedAsset("\"{}\" is absent", key);
}

const Property* Property::find(std::string_view key) const {
  const auto entry = dict().find(key);
  return entry == dict().end() ? nullptr : &entry->second;
}

float Property::numberOr(std::string_view key, float fallback) const {
  // The fallback serves only for an absent key; an entry that is no number still throws.
  const Property* entry = find(key);
  return entry ? entry->number() : fallback;
}

}  // namespace kh
