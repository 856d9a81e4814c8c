/*
 * Gathers a scene's eleven hint layers once, so the tyre repair's views share them and hide the
 * first four's arrows together.
 */
#include "chapters/journey/tyre_repair/workshop.h"

namespace kh {

Workshop::Workshop(ChapterScene& owner) : scene(owner), hints_(addHintLayers<11>(owner, 25)) {}

void Workshop::hideArrows() const {
  for (HintAnimation* layer : std::span(hints_).first(4)) layer->HideArrowHint();
}

void Workshop::celebrate(const Node& piece) {
  playBurst(*piece.parent(), Burst::ToolComplete, piece.position());
}

}  // namespace kh
