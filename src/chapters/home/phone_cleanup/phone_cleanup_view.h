#pragma once

#include "chapters/common/chapter_scene.h"
#include "chapters/home/phone_cleanup/dirty_phone.h"
#include "chapters/home/phone_cleanup/sticker_album.h"
#include "chapters/home/phone_cleanup/tool_tray.h"

namespace kh {

/// Chapter 3: Maria's phone is wiped, sprayed, polished and given a new glass, then five stickers.
class PhoneCleanupView : public ChapterScene, public Creatable<PhoneCleanupView> {
 public:
  PhoneCleanupView();

 private:
  enum class Step { WipeWater, Spray, WipeDirt, Cream, Glass, AirGap, Stickers };
  struct Task;

  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  const Task& task() const;
  /// Begins a step by offering its tool.
  void EnableTool(Step step);
  void touchTools();
  void moveTool(Vec2 finger);
  void finishStep();

  void showStickers(bool show);
  void touchStickers();
  void moveSticker(Vec2 finger);
  void finishStickers();

  /// Ends a drag: whatever is in the hand goes back.
  void toolEndCalled();
  void viewCompleteCall();

  /// Maria drops what she was doing for this.
  void act(std::string_view animation);

  ParticleSetup& bursts_;
  HintAnimation& hint_;
  /// Busy for as long as a rubbing sound lasts.
  Sprite& background_;
  DirtyPhone phone_;
  ToolTray& tools_;
  StickerAlbum stickers_;
  Skeleton& maria_;
  Step step_ = Step::WipeWater;
  bool stickersShown_ = false;
};

}  // namespace kh
