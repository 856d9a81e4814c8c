/*
 * Builds the parts that question popups are put together from. The constructor lays a veil of
 * opacity 200 over what is behind, addWords letters a label, and addButton makes a picture button
 * whose entrance is already running.
 */
#include "frontend/question_popup.h"

#include "frontend/flourishes.h"
#include "runtime/factories.h"

namespace kh {

QuestionPopup::QuestionPopup()
    : Screen({.tapSound = kSoftTapSound, .swallows = true, .hidesPromotions = false}) {
  createVeil(*this).setOpacity(200);
}

Label& QuestionPopup::addWords(Node& parent, std::string_view words, Vec2 position, Color outline,
                               TextStyle layout) {
  // Set here for each caller, so a font or outline given in `layout` is overwritten.
  layout.font = Font::file("arialbd.ttf");
  layout.bold = true;
  layout.outline = 3;
  layout.outlineColor = outline;
  auto& label = parent.add<Label>(1, words, std::move(layout));
  label.setPosition(position);
  return label;
}

Sprite& QuestionPopup::addButton(Node& parent, std::string_view picture, Vec2 position, float delaySeconds) {
  Sprite& button = createSprite(parent, picture, position, 1);
  button.setScale(0).run(wobbleIn(delaySeconds, 2));
  return button;
}

}  // namespace kh
