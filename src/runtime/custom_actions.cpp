/*
 * Carries out the game's own sequence steps. The instant ones act once in perform, either on the
 * skeleton they hold or on the node that runs them. The timed ones hand their length to Action and
 * do their work in its start, seek and stop hooks. Copies are made through create, so they take
 * over the settings but none of the progress.
 */
#include "runtime/custom_actions.h"

#include "engine/scene/sprite.h"

namespace kh {
namespace {

// A changed picture is held like the one frame of an animation.
constexpr float kPictureHoldSeconds = 0.1f;

}  // namespace

SkAnimationAction::SkAnimationAction(Skeleton& skeleton, std::string_view name, Loop loop)
    : skeleton_(&skeleton), name_(name), loop_(loop) {}

bool SkAnimationAction::initWithAniamtion(Skeleton& skeleton, std::string_view name, Loop loop) {
  skeleton_ = &skeleton;
  name_ = name;
  loop_ = loop;
  return true;
}

ActionPtr SkSetAnimation::create(Skeleton& skeleton, std::string_view name, Loop loop) {
  return std::make_unique<SkSetAnimation>(skeleton, name, loop);
}

void SkSetAnimation::perform() {
  // Needed for the tracks other than 0, which setAnimation below does not name.
  skeleton_->clearTracks();
  skeleton_->setAnimation(0, name_, loop_);
}

ActionPtr SkAddAnimation::create(Skeleton& skeleton, std::string_view name, Loop loop) {
  return std::make_unique<SkAddAnimation>(skeleton, name, loop);
}

void SkAddAnimation::perform() { skeleton_->addAnimation(0, name_, loop_); }

SkImageChange::SkImageChange(std::string_view file, float seconds) : Action(seconds), file_(file) {}

std::unique_ptr<SkImageChange> SkImageChange::create(std::string_view file, float seconds) {
  return std::make_unique<SkImageChange>(file, seconds);
}

std::unique_ptr<SkImageChange> SkImageChange::copy() const {
  return create(file_, static_cast<float>(duration()));
}

void SkImageChange::onStart() {
  // Lets a repeated run show the picture again.
  shown_ = false;
  // This is a separate action on the sprite, so a sequence does not wait for it: with 1 s the
  // picture comes at 1 s and the sprite stays busy until 1.1 s.
  target().run(delay(static_cast<float>(duration()) + kPictureHoldSeconds));
}

void SkImageChange::onSeek(double seconds) {
  // The tolerance keeps a rounding error at the end from losing the picture, and the flag keeps
  // later seeks from setting it again.
  if (shown_ || seconds < duration() - kTimeTolerance) return;
  shown_ = true;
  // On a node that is no sprite the step just takes up its time.
  if (auto* sprite = dynamic_cast<Sprite*>(&target())) sprite->setPicture(file_);
}

SkSoundAction::SkSoundAction(std::string_view file, float seconds, Loop loop)
    : Action(seconds), file_(file), loop_(loop) {}

std::unique_ptr<SkSoundAction> SkSoundAction::create(std::string_view file, float seconds, Loop loop) {
  return std::make_unique<SkSoundAction>(file, seconds, loop);
}

std::unique_ptr<SkSoundAction> SkSoundAction::copy() const {
  return create(file_, static_cast<float>(duration()), loop_);
}

void SkSoundAction::onStart() { id_ = audio().playEffect(file_, loop_); }

// The id is not reset, so getID still gives the last sound's id afterwards.
void SkSoundAction::onStop() { audio().stopEffect(id_); }

void SkTagChange::perform() { target().setTag(static_cast<int>(value_)); }

void SkZorderLocal::perform() { target().setZ(static_cast<int>(value_)); }

void SkZorderGlobal::perform() { target().setGlobalZ(static_cast<float>(value_)); }

}  // namespace kh
