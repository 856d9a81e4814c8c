#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kh {

/// One value of an XML property list. Asking it for what it is not throws DamagedAsset, so a reader run
/// by `parseAsset` needs no checks of its own.
class Property {
 public:
  using Array = std::vector<Property>;
  using Dict = std::map<std::string, Property, std::less<>>;

  /// The list's top value, or DamagedAsset.
  static Property parse(std::string_view xml);

  template <class T>
  explicit Property(T value) : value_(std::move(value)) {}

  bool flag() const;
  /// Always finite. A text that spells a number serves as well.
  float number() const;
  const std::string& text() const;
  const Array& array() const;
  const Dict& dict() const;

  /// An entry that the dictionary must have.
  const Property& operator[](std::string_view key) const;
  /// Null if the dictionary has no such entry.
  const Property* find(std::string_view key) const;
  float numberOr(std::string_view key, float fallback) const;

 private:
  template <class T>
  const T& as(std::string_view kind) const;

  std::variant<bool, float, std::string, Array, Dict> value_;
};

}  // namespace kh
