/*
 * Shows one dialogue line at a time on a strip made of a face, a typed label and a Next button. A
 * table row per style gives the picture and the points, and the centred style then overrides some
 * of them from the picture's size. A scene calls present for a line and pressNext for a touch;
 * both stop the label's actions, so an old line cannot go on typing.
 */
#include "chapters/common/story_panel.h"

#include "chapters/common/marks.h"
#include "engine/action/actions.h"
#include "frontend/typewriter.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {

/// Points are from the picture's lower left corner.
struct StoryPanel::Layout {
  std::string_view picture;
  Vec2 next;
  Vec2 ornament;
  Vec2 face;
  /// The top left corner of the text's box.
  Vec2 text;
  Size textBox;
};

std::string StoryLine::voiceFile() const {
  if (!voice.empty()) return std::string(voice);
  // "Who is it?" gives "Who is it_.mp3". Just one full stop is dropped, so "Wait..." gives
  // "Wait...mp3".
  std::string file(text);
  if (file.ends_with('.')) file.pop_back();
  std::ranges::replace(file, '?', '_');
  return file + ".mp3";
}

const StoryPanel::Layout& StoryPanel::layoutOf(Style style) {
  // The centred style finds its Next and its text from the picture's size.
  static constexpr Layout kLayouts[] = {
      {"CommonStory_Panel.png", {}, {10, 65}, {13, 108}, {}, {410, 95}},
      {"CommonStory_Panel1.png",
       {812.01, 87.49},
       {4.18, 89.49},
       {8.17, 131.42},
       {109.67, 141.26},
       {650, 122}},
      {"CommonStory_Panel.png", {568.05, 70}, {7.97, 72.99}, {11.97, 113.92}, {104, 119}, {420, 90}},
  };
  // The style's number is the row, so the rows must stay in the order of Style.
  return kLayouts[static_cast<std::size_t>(style)];
}

StoryPanel::StoryPanel(const Layout& layout)
    : Sprite(layout.picture),
      next_(createSprite(*this, "CommonStory_Next.png", layout.next, 1)),
      face_(createSprite(*this, "", layout.face, 1)),
      label_(add<Label>(1, "", storyText(40, layout.textBox))) {
  createSprite(*this, "CommonStory_Round.png", layout.ornament);
  label_.setAnchor({0, 1}).setPosition(layout.text);
}

StoryPanel::StoryPanel(Style style, Speaker firstSpeaker) : StoryPanel(layoutOf(style)) {
  showSpeaker(firstSpeaker);
  if (style != Style::Centred) return;
  // The shared constructor has put Next and the text at the row's empty points, so both are placed
  // anew here.
  next_.setPosition({size().width - 10, size().height / 2 + 5});
  label_.setStyle(centredStoryText(50, layoutOf(style).textBox));
  label_.setAnchor({0.5f, 0.5f}).setPosition(size().centre() + Vec2(10, 0));
}

// The move is relative: a panel waiting at y -361.76 ends at 238.24. A second call without a slide
// down between would lift it another 600.
void StoryPanel::slideUp() { run(moveBy(kSlideSeconds, kSlide)); }

void StoryPanel::slideDownAfter(float seconds) {
  run(sequence(delay(seconds), moveBy(kSlideSeconds, -kSlide)));
}

void StoryPanel::showSpeaker(Speaker speaker) {
  face_.setPicture(speaker == Speaker::Maria ? "CommonStory_Girl.png" : "CommonStory_Boy.png");
}

void StoryPanel::textChange(std::string_view text, float seconds) {
  setVisible(true);
  label_.setVisible(true);
  typeText(label_, text, seconds);
}

void StoryPanel::present(const StoryLine& line) {
  label_.stopAllActions();
  ScaleInOutEffect(next_, line.seconds);
  showSpeaker(line.speaker);
  textChange(line.text, line.seconds);
}

bool StoryPanel::pressNext(const Touch& touch) {
  // The opacity doubles as the enabled flag, so giving Next another opacity makes it take taps
  // again.
  if (next_.opacity() == kDimmed || !next_.contains(touch)) return false;
  TapSound();
  // Left to run, each line's pulse would start from the size that the one before had reached.
  next_.stopAllActions();
  TapEffect(next_.setScale(1));
  label_.stopAllActions();
  return true;
}

void StoryPanel::dimNext() { next_.setOpacity(kDimmed); }

}  // namespace kh
