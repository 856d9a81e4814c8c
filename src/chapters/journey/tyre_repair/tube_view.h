#pragma once

#include <functional>
#include <vector>

#include "chapters/journey/tyre_repair/punctures.h"
#include "chapters/journey/tyre_repair/workshop.h"

namespace kh {

/// The inner tube, laid over the wheel view. Five tools, each unlocked by the one before, mend its two
/// punctures; then it is pumped up.
class TubeView : public Layer, public RepairView {
 public:
  /// `onPumping` is called when the pump is on the valve. The view takes no touches from then on, and
  /// removes itself 3.5 s later.
  TubeView(Workshop& workshop, std::function<void()> onPumping);

  /// Prompts the first step. The view must be in the scene.
  void start();

  bool isHolding() const override { return held_ || holdsPump_; }
  void press(Vec2 point) override;
  void drag(Vec2 point) override;
  void release() override;

 private:
  struct Icon {
    Sprite& picture;
    Sprite& tick;
  };

  std::size_t toolIndex() const { return static_cast<std::size_t>(tool_); }
  Sprite& icon() const { return icons_[toolIndex()].picture; }
  void offerTool();
  void pickTool(Vec2 point);
  void useTool(Puncture& puncture);
  /// The tool leaves the finger; returns its picture, for the caller to remove.
  Sprite& letGoOfTool();
  void putToolBack();
  /// Moves on to the next tool, or to the pump, if both punctures are done with this one.
  void finishToolIfDone();
  void hideHints() const;

  void pull(const Puncture& puncture);
  void rub(const Puncture& puncture);
  void glue(Puncture& puncture);
  void patch(const Puncture& puncture);

  void offerPump();
  void pickPump(Vec2 point);
  void carryPump(Vec2 point);
  void inflate();

  Workshop& workshop_;
  ChapterScene& scene_;
  std::function<void()> onPumping_;
  Sprite& background_;
  Sprite& limpTube_;
  Sprite& firmTube_;
  Sprite& panel_;
  std::array<Puncture, 2> punctures_;
  Sprite& pump_;
  std::vector<Icon> icons_;
  RepairTool tool_ = RepairTool::Pliers;
  bool isPatched_ = false;
  /// The tool's picture under the finger, and for the gum its drop.
  Sprite* held_ = nullptr;
  Sprite* gumDrop_ = nullptr;
  bool holdsPump_ = false;
};

}  // namespace kh
