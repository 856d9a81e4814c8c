#pragma once

#include <array>
#include <optional>

#include "chapters/home/phone_cleanup/paged_tray.h"
#include "engine/particle/particle_system.h"

namespace kh {

/// The values are the numbers of the tools' pictures.
enum class PhoneTool { Towel = 1, Spray, Cream, Glass, Squeegee, Stickers };

/// The six tool icons, of which one at most is on offer, and the tool that is in the player's hand.
class ToolTray : public PagedTray {
 public:
  ToolTray();

  Sprite& icon(PhoneTool tool) const { return item(static_cast<int>(tool)); }
  void offer(PhoneTool tool);
  /// Ticks the tool off and dims it.
  void DisableTool(PhoneTool tool);

  std::optional<PhoneTool> held() const { return held_; }
  /// For any tool but the stickers. It leaves the tray with the first `carry`.
  void take(PhoneTool tool);
  /// Whether the held tool has left the tray.
  bool isCarrying() const;
  void carry(Vec2 position);
  /// Sets the held bottle pumping, until it is put back.
  void startSpraying();
  /// Takes the held tool out of sight at once.
  void useUp();
  /// Lets the held tool glide back to its icon.
  void putBack();

 private:
  Sprite& sprite(PhoneTool tool) const { return *sprites_.at(static_cast<std::size_t>(tool) - 1); }
  void stow(PhoneTool tool) const;

  std::array<Sprite*, 5> sprites_{};
  ParticleSystem* mist_ = nullptr;
  std::optional<PhoneTool> held_;
};

}  // namespace kh
