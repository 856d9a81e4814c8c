/*
 * Drives the touch flow shared by the two styling chapters. A touch is tried on the Done button
 * first, then on the page arrows, then on the main panel's thumbs and last on the sub panel's
 * slots. A thumb leads to open, which brings in the sub panel and has the derived class fill it; a
 * slot leads to the derived choose, which reports back through admire and use.
 */
#include "chapters/beauty/common/styling_scene.h"

#include "chapters/common/praise.h"
#include "runtime/feedback.h"

namespace kh {

StylingScene::StylingScene(const Setup& setup)
    : ChapterScene(setup.traits),
      hint_(add<HintAnimation>(1001)),
      mainPanel_(add<PagedPanel>(10, setup.mainPanel)),
      subPanel_(add<PagedPanel>(9, setup.subPanel)),
      done_(createSprite(*this, "Setting_Done.png", setup.doneButton, 50)),
      particles_(add<ParticleSetup>(100)),
      completion_(setup.completion),
      categories_(static_cast<std::size_t>(setup.categories)) {}

void StylingScene::startBlinking(const std::function<void(bool closed)>& setEyesClosed) {
  setEyesClosed(false);
  run(forever(sequence(
      delay(3), [=] { setEyesClosed(true); }, delay(0.2f), [=] { setEyesClosed(false); })));
}

void StylingScene::beginStyling(std::string_view music, std::string_view invitation, float delaySeconds) {
  audio().stopMusic();
  audio().playMusic(music);
  SettingPanel::PlayVocallll(invitation, delaySeconds);
}

void StylingScene::prompt(std::string_view line) const {
  // The derived constructors already come through here by way of ResetPanel(0), before there is
  // any play to speak in.
  if (isInPlay()) SettingPanel::PlayVocallll(line);
}

void StylingScene::admire(Vec2 point, std::string_view praise, float delaySeconds) {
  particles_.ResetParticle(Burst::ToolComplete, point);
  if (nowAndThen() && !praise.empty()) SettingPanel::PlayVocallll(praise, delaySeconds);
}

bool StylingScene::use(int category) {
  // Must be read before the bit is set, or no category would ever count as new.
  const bool isNew = !isUsed(category);
  used_.set(static_cast<std::size_t>(category));
  // With three categories, the third new one brings the count to 3 and gives true; a later choice
  // finds isNew false, so the reward is not repeated.
  return isNew && used_.count() == categories_;
}

bool StylingScene::onTouchesBegan(Vec2 point) {
  if (done_.contains(point)) {
    finish();
    return false;
  }
  if (mainPanel_.turnPage(touch())) {
    hint_.HideHint();
  } else if (subPanel_.turnPage(touch())) {
    hint_.HideHint();
    return false;
  }
  if (const auto category = mainPanel_.slotAt(touch()); category && !mainPanel_.isMarked(*category))
    open(*category);

  const auto slot = subPanel_.slotAt(touch());
  if (!slot) return true;
  hint_.HideHint();
  choose(subPanel_.row(), *slot);
  return false;
}

void StylingScene::open(int category) {
  hint_.HideHint();
  ShowSubPanel();
  playCategoryTap();
  TapEffect(mainPanel_.thumb(category));
  mainPanel_.mark(0, category);
  ResetPanel(category);
}

void StylingScene::finish() {
  hint_.HideHint();
  acceptDone(done_);
  after(1, [this] { complete(completion_); });
}

}  // namespace kh
