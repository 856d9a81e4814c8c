#pragma once

#include <string_view>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "runtime/screen.h"

namespace kh {

/// The narrated opening: three stories, each followed by a combined picture of those told so far. Next
/// turns the page; Skip, or the last Next, leads to the level map.
class StartingStory : public Screen, public Creatable<StartingStory> {
 public:
  StartingStory();

 private:
  enum class Page { Story1, Combined1, Story2, Combined2, Story3, Combined3 };

  bool onTouchesBegan(Vec2 point) override;
  void pressNext();
  void pressSkip();
  /// Ends all that the page was still going to say or type.
  void fallSilent();

  /// Turns from the page `finished` to what follows it.
  void UINevigate(Page finished);
  /// Replaces the picture with an empty one, and takes the text panel away.
  Layer& turnTo(Page page);
  Layer& beginStory(Page page);
  void createStory1();
  void createStory2();
  void createStory3();
  void FullPopup(Page page, int stories);

  void textChange(std::string_view text, float seconds);
  void typeAfter(float delaySeconds, std::string_view text, float seconds);
  void PlayVocal_G(std::string_view file, float delaySeconds);

  Sprite& textPanel_;
  Sprite& next_;
  Label& text_;
  Sprite& skip_;
  Layer* picture_ = nullptr;
  Page page_ = Page::Story1;
};

}  // namespace kh
