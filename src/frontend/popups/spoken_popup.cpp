/*
 * Provides the voice, typed text, veil and captioned buttons for popups that speak a line.
 * playVocal starts a file and sets a timer on the veil that leads to the derived class's
 * onVoiceEnd, while textChange types the words separately. fallSilent ends all three.
 */
#include "frontend/popups/spoken_popup.h"

#include "frontend/typewriter.h"
#include "runtime/factories.h"

namespace kh {
namespace {

Label& addCentredLabel(Sprite& panel, std::string_view text, const TextStyle& style, Vec2 offset = {}) {
  auto& label = panel.add<Label>(0, text, style);
  label.setPosition(panel.size().centre() + offset);
  return label;
}

}  // namespace

SpokenPopup::SpokenPopup(const Layout& layout)
    : Screen({.screenName = layout.screenName, .swallows = true}),
      veil_(createVeil(*this)),
      text_(addCentredLabel(createSprite(*this, layout.panel, layout.panelPosition, layout.panelZ), "",
                            storyText(layout.textSize, layout.textBox), layout.textOffset)) {}

// Returns the first row for the chapter as a pointer into the table, so the table must outlive its
// use.
const SpokenPopup::Speech* SpokenPopup::find(std::span<const Speech> table, ChapterNumber chapter) {
  const auto row = std::ranges::find(table, chapter, &Speech::chapter);
  return row == table.end() ? nullptr : &*row;
}

// The end is timed by seconds and not by the file itself. The timer lives on veil_, so stopping
// the veil's actions cancels it.
void SpokenPopup::playVocal(std::string_view file, float seconds) {
  voice_.play(file);
  veil_.after(seconds, [this] { onVoiceEnd(); });
}

void SpokenPopup::textChange(std::string_view text, float seconds) { typeText(text_, text, seconds); }

void SpokenPopup::fallSilent() {
  veil_.stopAllActions();
  text_.stopAllActions();
  voice_.stop();
}

void SpokenPopup::useNightVeil() { veil_.setPicture("Complete_PopupBgNEW.png"); }

// The strip is anchored at the middle of its left edge and so grows rightwards from under the
// button. A button at (585, 280) has its strip start at (590, 277).
Sprite& SpokenPopup::addButton(std::string_view picture, Vec2 position, std::string_view caption) {
  Sprite& strip = createSprite(*this, "WellDone_Popup_ButtonTextPanel.png", position + Vec2(5, -3));
  strip.setAnchor({0, 0.5f});
  addCentredLabel(strip, caption, centredStoryText(40, {250, 60}));
  return createSprite(*this, picture, position, 10);
}

}  // namespace kh
