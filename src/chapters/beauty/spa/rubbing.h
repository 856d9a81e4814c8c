#pragma once

#include <span>
#include <vector>

#include "chapters/beauty/spa/treatment.h"
#include "engine/render/render_texture.h"
#include "runtime/hint_animation.h"

namespace kh {

/// The three creams and the dark-circle remover. A snapshot of the face is laid over the result, and the
/// finger rubs the snapshot out.
class FaceRubbing final : public Treatment {
 public:
  explicit FaceRubbing(SpaView& spa);

  /// Takes a new snapshot, and puts the tool's result under it.
  void setRenderMask(SpaTool tool);
  /// Drops the snapshot with the creams' progress, and dries her face. Dark circles that were not rubbed
  /// away to the end come back.
  void clearRenderTexture();
  /// The same, and takes off all cream, which locks the towels.
  void startOver();

  void pickUp(SpaTool tool) override;
  void use(SpaTool tool, FingerMove move) override;
  void putDown(SpaTool tool) override;

  /// Thins the cream if `water` meets it, and with a cream that was rubbed in, the dirt under it.
  void rinse(SpaTool cream, const Rect& water);
  /// Takes the cream off. True if it had been rubbed in: then its dirt has gone with it.
  bool washOff(SpaTool cream);

 private:
  struct CheckPoint {
    Vec2 point;
    bool marked = false;
  };

  /// One step of rubbing; true when every check point of the tool is marked.
  bool RenderTextureVisit(SpaTool tool, FingerMove move);
  /// Whether all of them are marked, or with false, none.
  static bool checkAllPoints(std::span<const CheckPoint> checks, bool marked);
  /// Rubs out a stroke, and returns where it ended, near the finger's last place.
  Vec2 erase(Vec2 start, Vec2 way);
  void answerMark(SpaTool tool, bool hums);
  void finishCream(SpaTool cream, int number);
  void finishWhitening();
  void finishDarkCircles();
  void hideRings();

  std::array<HintAnimation*, 2> rings_{};
  PerTool<Sprite*> dirt_;
  PerTool<Sprite*> cream_;
  RenderTexture* snapshot_;
  std::shared_ptr<Texture> brush_;
  std::vector<CheckPoint> facePoints_;
  std::vector<CheckPoint> underEyePoints_;
  bool creamApplied_ = false;
};

}  // namespace kh
