#include "chapters/common/chapter_scene.h"

#include <utility>

#include "frontend/popups/introduction_popup.h"
#include "frontend/popups/well_done_popup.h"

namespace kh {

ChapterScene::ChapterScene(const Traits& traits)
    : Screen({.screenName = traits.screenName, .tapSound = traits.tapSound, .fingers = traits.fingers}),
      chapter_(traits.chapter) {
  if (chapter_ != kNone) game.whichLevel = chapter_;
  squeeze(traits.squeeze);
}

DesignPosition ChapterScene::topRight() {
  return {winSize().width - 60 + game.I5_Width, winSize().height - 60};
}

SettingPanel& ChapterScene::addSettingPanel(int z) {
  settingPanel_ = &add<SettingPanel>(z);
  return *settingPanel_;
}

void ChapterScene::introduce(PopupPlace place) {
  auto& popup = add<Introduction_Popup>(place.z);
  popup.setTag(place.tag);
  popup.callIntrodution_Popup(chapter_);
}

void ChapterScene::startPlaySoon() {
  scheduleOnce("ViewStart", 1, [this] { startPlay(); });
}

void ChapterScene::startPlay() {
  if (std::exchange(started_, true)) return;
  // All that the completion popup will show.
  preload({"Complete_PopupBg.png", "WellDone_Popup.png"});
  addMaria(wings_, {});
  addAlbert(wings_, {});
  ViewStart();
}

void ChapterScene::acceptDone(Node& done) {
  done.stopAllActions();
  unscheduleAll();
  audio().stopAllEffects();
  TapSound();
  TapEffect(done);
  DisableTouch();
  DisableKeyBack();
}

void ChapterScene::complete(PopupPlace place) {
  if (std::exchange(completed_, true)) return;
  if (chapter_ != kNone) game.whichLevel = chapter_;
  add<WellDone_Popup>(place.z).setTag(place.tag);
}

void ChapterScene::RandomAnimation(Skeleton& figure, IdleList list, Expressions expressions) {
  figure.scheduleEveryFrame("RandomAnimation", [&figure, list, expressions] {
    queueIdleAnimations(figure, list);
    if (expressions == Expressions::Voiced) voiceExpression(figure);
  });
}

}  // namespace kh
