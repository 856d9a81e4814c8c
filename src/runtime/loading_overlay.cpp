/*
 * Lays up to three sprites over a parent and takes them off again by tag. The tags are the only
 * link between the two calls, so no other direct child of the parent may use these numbers.
 */
#include "runtime/loading_overlay.h"

#include <algorithm>
#include <array>

#include "engine/action/actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr int kBackdropTag = 7777;
constexpr int kSpinnerTag = 7778;
constexpr int kTitleTag = 7779;
constexpr int kBackdropZ = 455564566;
constexpr int kFrontZ = 564646566;

struct Title {
  int language;
  std::string_view picture;
};

constexpr auto kTitles = std::to_array<Title>({
    {2, "Title_Arabic.png"},
    {10, "Title_German.png"},
    {13, "Title_Engilsi.png"},
    {15, "Title_Spanish.png"},
    {19, "Title_French.png"},
    {21, "Title_Hindi.png"},
    {26, "Title_Japanese.png"},
    {29, "Title_Korean.png"},
    {34, "Title_Dutch.png"},
    {41, "Title_Russian.png"},
    {54, "Title_Chinese(Simplified).png"},
});

// isIphone is tested first and wins if both flags are set: 1.15, not 1.3.
float backdropStretch() {
  if (game.isIphone) return 1.15f;
  return game.isIphone5 ? 1.3f : 1;
}

}  // namespace

void AddLoadingScreen(Node& parent) {
  createBackground(parent, "Loading_Bgipad.png")
      .setZ(kBackdropZ)
      .setTag(kBackdropTag)
      .setScaleX(POSX() * backdropStretch());

  Sprite& spinner = createSprite(parent, "Loading_Loading.png", winCentre().x, 200, kFrontZ);
  // 20 degrees in 0.1 s make a full turn in 1.8 s.
  spinner.setTag(kSpinnerTag).run(forever(rotateBy(0.1f, 20)));

  const auto* title = std::ranges::find(kTitles, game.LanguageID, &Title::language);
  // A language without a row, such as 11, gets the backdrop and spinner but no title, so removal
  // has to allow for a missing part.
  if (title != kTitles.end())
    createSprite(parent, title->picture, winCentre().x, 550, kFrontZ).setTag(kTitleTag);
}

void RemoveLoadingScreen(Node& parent) {
  for (const int tag : {kBackdropTag, kSpinnerTag, kTitleTag}) {
    if (Node* part = parent.childByTag(tag)) part->removeFromParent();
  }
}

}  // namespace kh
