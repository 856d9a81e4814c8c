/*
 * Shows a popup that leafs through pictures of other games, with a row of dots for the current
 * page. The pictures and their links come from two lists in `game` that share one index, page_. A
 * timer advances the page, and a tap on the picture or the download button opens the link for the
 * page then showing.
 */
#include "frontend/more_games_screen.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr int kShortestPageSeconds = 1;
constexpr float kDotSpacing = 40;

// One centred text that shrinks to fit `box`; the position is relative to the node it is added to.
struct Lettering {
  std::string_view words;
  Vec2 position;
  float size;
  Size box;
  Color outlineColor;
  int outline;
  Color color = kWhite;
};

void letter(Node& parent, const Lettering& lettering) {
  const TextStyle style{.font = Font::system("Arial Rounded MT Bold"),
                        .size = lettering.size,
                        .color = lettering.color,
                        .box = lettering.box,
                        .shrinkToFit = true,
                        .alignX = AlignX::Centre,
                        .alignY = AlignY::Centre,
                        .outline = lettering.outline,
                        .outlineColor = lettering.outlineColor};
  parent.add<Label>(0, lettering.words, style).setPosition(lettering.position);
}

}  // namespace

MoreGamesScreen::MoreGamesScreen()
    : Screen({.screenName = "Quillmarsh : MoreGamesScreen", .swallows = true}),
      panel_(createSprite(add<Layer>(0).setScale(0.9f), "MGPopupBG.png", winCentre())),
      picture_(panel_.add<Sprite>(0)),
      cross_(createSprite(panel_, "MGClose.png", {610, 471})),
      download_(createSprite(panel_, "MGDownloadBTN.png", {185, 28})),
      cancel_(createSprite(panel_, "MGCancelBTN.png", {475, 25})) {
  const auto& pictures = game.MoreAppImgPath;
  // Tests that the list isn't empty before it reads entry 0; the order of these conditions
  // matters.
  const bool hasPicture = !game.MoreAppBTNImgPath.empty() && !pictures.empty() && files().exists(pictures[0]);
  picture_.setPosition(panel_.size().centre() + Vec2(0, 18)).setVisible(hasPicture);
  if (hasPicture) picture_.setPicture(pictures[0]);

  createSprite(download_, "MGDownloadSymbol.png", {42, 47});
  addLettering();
  showPageDots();

  // A rate of 0 or less becomes 1 s, so the timer always gets a positive interval.
  const int pageSeconds = std::max(game.MoreInterstitialRefreshRate, kShortestPageSeconds);
  scheduleEvery("turn", static_cast<float>(pageSeconds), [this] { RefreshMoreInterstital(); });
}

void MoreGamesScreen::addLettering() {
  letter(panel_, {"AD", {117, 457}, 50, {60, 60}, kBlack, 1, kBlack});
  letter(panel_, {"Our New Games", {350, 457}, 70, {380, 70}, {0, 109, 149}, 4});
  letter(download_, {"Download", {170, 49}, 70, {190, 80}, {49, 93, 51}, 2});
  letter(cancel_, {"Cancel", {95, 42}, 50, {150, 70}, {255, 0, 0}, 2});
}

void MoreGamesScreen::showPageDots() {
  // The dots hang on one node, so removing it clears the old row; on the first call there is none
  // yet.
  if (dots_) dots_->removeFromParent();
  dots_ = &panel_.add<Node>(10);
  const std::size_t pages = game.MoreAppImgPath.size();
  const std::size_t leftOfCentre = pages / 2;
  // Half the pages, rounded down, go left of the centre: 3 pages stand at -40, 0 and +40 from it,
  // 4 pages at -80, -40, 0 and +40.
  Vec2 position(panel_.size().centre().x - kDotSpacing * static_cast<float>(leftOfCentre), 93);
  for (std::size_t page = 0; page < pages; ++page, position.x += kDotSpacing) {
    createSprite(*dots_, page == page_ ? "MGPopupSlideDot2.png" : "MGPopupSlideDot1.png", position);
  }
}

void MoreGamesScreen::RefreshMoreInterstital() {
  const auto& pictures = game.MoreAppImgPath;
  if (pictures.empty()) return;
  // Goes back to the first page after the last, and also if the list has become shorter than
  // page_.
  page_ = page_ + 1 < pictures.size() ? page_ + 1 : 0;
  picture_.setPicture(pictures[page_]);
  showPageDots();
}

bool MoreGamesScreen::onTouchesBegan(Vec2 /*point*/) {
  // The list of links can be shorter than that of pictures; a page without a link then opens
  // nothing.
  const bool hasLink = page_ < game.MoreAppImgUrl.size();
  const bool asksForGame =
      download_.contains(touch()) || (picture_.isVisible() && picture_.contains(touch()));
  // The cross is ruled out here, so where it overlaps the picture a tap closes the popup and
  // doesn't open the link.
  if (hasLink && asksForGame && !cross_.contains(touch())) {
    engine().openUrl(game.MoreAppImgUrl[page_]);
  } else if (cross_.contains(touch()) || cancel_.contains(touch())) {
    // May remove the node that holds this screen, so no member is used after it.
    close();
  }
  return true;
}

void MoreGamesScreen::close() {
  // As a scene of its own, the screen has no holder that could go.
  if (Node* holder = parent(); holder && holder->parent()) holder->removeFromParent();
}

void MoreGamesScreen::PauseAllActivity() {
  // Pauses from the parent down, which takes in this screen and whatever else the parent holds;
  // without a parent nothing happens.
  if (parent()) parent()->setTreePaused(true);
}

void MoreGamesScreen::ResumeAllActivity() {
  if (parent()) parent()->setTreePaused(false);
}

}  // namespace kh
