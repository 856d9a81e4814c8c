#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace kh {

/// Values by key that outlive the process. Reads come from memory; an absent key reads as false, 0 or
/// the empty text. A store that cannot be read is set aside, and one that cannot be written is logged:
/// either way the values in memory serve.
class Settings {
 public:
  explicit Settings(std::filesystem::path file);
  ~Settings();

  bool getBool(std::string_view key) const;
  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  std::string getText(std::string_view key) const;

  /// Each setter takes effect at once and returns the store, so that `.flush()` can follow.
  Settings& setBool(std::string_view key, bool value);
  Settings& setInt(std::string_view key, int value);
  Settings& setFloat(std::string_view key, float value);
  Settings& setText(std::string_view key, std::string_view value);

  /// Stores all that changed, as a whole or not at all. Takes microseconds: it does not wait for the disk.
  void flush();

 private:
  class Store;
  using Values = std::map<std::string, std::string, std::less<>>;

  Settings& set(std::string_view key, std::string value);
  void open();
  bool setAside(std::string_view reason) const;
  void reportUnwritable(std::string_view reason);

  std::filesystem::path file_;
  std::unique_ptr<Store> store_;
  Values values_;
  std::set<std::string, std::less<>> changed_;
  bool failureLogged_ = false;
};

Settings& settings();

}  // namespace kh
