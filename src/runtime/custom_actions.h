#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"

/// The game's own words for a sequence:
///
///     lid.run(sequence(SkSoundAction::create("creak.mp3", 1), SkImageChange::create("Lid_Open.png"),
///                      SkZorderLocal::create(5)));
namespace kh {

/// What the two animation actions share. They work on their skeleton whichever node runs them, so it must
/// be there still when their turn comes.
class SkAnimationAction : public InstantAction {
 public:
  SkAnimationAction(Skeleton& skeleton, std::string_view name, Loop loop);
  bool initWithAniamtion(Skeleton& skeleton, std::string_view name, Loop loop);

 protected:
  Skeleton* skeleton_;
  std::string name_;
  Loop loop_;
};

/// Clears all tracks and sets the animation on track 0.
class SkSetAnimation : public SkAnimationAction {
 public:
  using SkAnimationAction::SkAnimationAction;
  static ActionPtr create(Skeleton& skeleton, std::string_view name, Loop loop = Loop::No);

 private:
  void perform() override;
};

/// Queues the animation on track 0.
class SkAddAnimation : public SkAnimationAction {
 public:
  using SkAnimationAction::SkAnimationAction;
  static ActionPtr create(Skeleton& skeleton, std::string_view name, Loop loop = Loop::No);

 private:
  void perform() override;
};

/// For a sprite: waits `seconds`, then shows the picture. The sprite counts as busy for 0.1 s more.
class SkImageChange : public Action {
 public:
  SkImageChange(std::string_view file, float seconds);
  static std::unique_ptr<SkImageChange> create(std::string_view file, float seconds = 0);

  const std::string& getFileName() const { return file_; }
  std::unique_ptr<SkImageChange> copy() const;

 private:
  void onStart() override;
  void onSeek(double seconds) override;

  std::string file_;
  bool shown_ = false;
};

/// Plays an effect for `seconds`, and cuts it when they are up or the action is stopped.
class SkSoundAction : public Action {
 public:
  SkSoundAction(std::string_view file, float seconds, Loop loop);
  static std::unique_ptr<SkSoundAction> create(std::string_view file, float seconds, Loop loop = Loop::No);

  const std::string& getFileName() const { return file_; }
  /// 0 until the action starts.
  SoundId getID() const { return id_; }
  Loop getIDD() const { return loop_; }
  std::unique_ptr<SkSoundAction> copy() const;
  std::unique_ptr<SkSoundAction> reverse() const { return copy(); }

 private:
  void onStart() override;
  void onStop() override;

  std::string file_;
  Loop loop_;
  SoundId id_ = 0;
};

/// Gives one of the node's numbers a new value, in no time.
template <class Self>
class SkValueAction : public InstantAction {
 public:
  explicit SkValueAction(unsigned int value) : value_(value) {}
  static std::unique_ptr<Self> create(unsigned int value) { return std::make_unique<Self>(value); }

  /// The value to be set.
  unsigned int getFileName() const { return value_; }

 protected:
  unsigned int value_;
};

class SkTagChange : public SkValueAction<SkTagChange> {
 public:
  using SkValueAction::SkValueAction;

 private:
  void perform() override;
};

class SkZorderLocal : public SkValueAction<SkZorderLocal> {
 public:
  using SkValueAction::SkValueAction;

 private:
  void perform() override;
};

class SkZorderGlobal : public SkValueAction<SkZorderGlobal> {
 public:
  using SkValueAction::SkValueAction;

 private:
  void perform() override;
};

}  // namespace kh
