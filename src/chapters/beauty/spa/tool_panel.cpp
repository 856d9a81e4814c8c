/*
 * Shows the tools three to a page and keeps track of which can be taken. showPage shelves all
 * thumbnails and lets those of the current page grow back. toolAt finds a free, unlocked tool
 * under the finger; takeOut then hides the part that goes into the hand, and putBack shows it
 * again. A lock has no flag of its own: it is the grey colour of the thumbnail, set by setLocked
 * and read by toolAt.
 */
#include "chapters/beauty/spa/tool_panel.h"

#include <fmt/core.h>

#include "chapters/common/marks.h"
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "frontend/flourishes.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

using enum SpaTool;

constexpr int kPerPage = 3;
constexpr Vec2 kOutside{-1024, 15};

// A thumbnail's second picture: a backing behind the tool, or the part in front that is taken.
enum class Second { Backing, Taken };

struct Thumb {
  Vec2 place;
  Second second = Second::Backing;
  float tickInset = 40;
};

// By position, in the order of SpaTool: three places to a page from top to bottom, and two on the
// last page.
constexpr PerTool<Thumb> kThumbs{{{
    {{106, 574}, Second::Taken},
    {{90, 421}},
    {{116, 267}, Second::Backing, 55},
    {{106, 574}, Second::Taken},
    {{90, 421}},
    {{116, 267}, Second::Backing, 55},
    {{106, 559}},
    {{106, 419}, Second::Taken},
    {{100, 253}},
    {{95, 580}},
    {{110, 407}, Second::Taken},
    {{110, 255}},
    {{106, 500}, Second::Taken},
    {{100, 307}, Second::Backing, 0},
}}};

Sprite& addArrow(Node& panel, std::string_view picture, Vec2 point, Vec2 anchor) {
  Sprite& arrow = createSprite(panel, picture, point, 1);
  arrow.setAnchor(anchor);
  return arrow;
}

void shelve(Sprite& thumb) {
  // A thumbnail that is still growing would otherwise undo the scale of 0.
  thumb.stopAllActions();
  park(thumb).setScale(0);
}

}  // namespace

ToolPanel::ToolPanel() : pager_(Create_MainPanel_Config()) { Create_MainPanel(); }

Pager::Setup ToolPanel::Create_MainPanel_Config() {
  // Back is the upper arrow and next the lower, whatever their pictures are called.
  return {.back = addArrow(*this, "CommonNext.png", {109, 652}, {0.5f, 0}),
          .next = addArrow(*this, "CommonPrevious.png", {109, 168}, {0.5f, 1}),
          .perPage = kPerPage,
          .items = kSpaToolCount};
}

void ToolPanel::Create_MainPanel() {
  park(*this).setAnchor({0.5f, 0});
  createSprite(*this, "CommonPanel1.png", {106, 408}).setScaleX(1.1f);
  for (int index = 0; index < kSpaToolCount; ++index) {
    addSlot(SpaTool{index});
    // showPage has not run yet, so the tools of the later pages are put away here.
    if (!pager_.shows(index)) shelve(*slots_[SpaTool{index}].thumb);
  }
  for (const SpaTool tool : {Swab, FirstTowel, SecondTowel}) setLocked(tool, true);
  createSprite(*this, "CommonPanelHideBTN.png", OffscreenPosition).setAnchor({1, 0.5f});
}

void ToolPanel::addSlot(SpaTool tool) {
  const Thumb& look = kThumbs[tool];
  const auto picture = [tool](int layer) {
    return fmt::format("SpaTool{}_{}.png", pictureNumber(tool), layer);
  };
  const bool inFront = look.second == Second::Taken;
  Sprite& thumb = createSprite(*this, picture(1), look.place);
  Sprite& second = createSprite(thumb, picture(2), thumb.size().centre(), inFront ? 1 : -1);
  // For the cucumber, the part taken starts as the first slice, until chooseSlice points it at the
  // one touched.
  if (tool == Cucumber) slices_ = {&second, &createSprite(thumb, picture(3), thumb.size().centre(), 1)};
  Sprite& tick = addTick(thumb, {thumb.size().width - look.tickInset, 30}, 1);
  // A tool with a part in front leaves the rest of its thumbnail standing when taken; otherwise
  // the whole thumbnail goes.
  slots_[tool] = {.thumb = &thumb, .taken = inFront ? &second : &thumb, .tick = &tick};
}

void ToolPanel::MainPanel_IN() {
  stopAllActions();
  setScale(0.5f).setPosition(kOutside);
  run(backOut(together(moveTo(0.5f, {-game.I5_Width, kOutside.y}), scaleTo(0.5f, 1))));
}

void ToolPanel::MainPanel_OUT() {
  run(sequence(backIn(together(moveTo(0.5f, kOutside), scaleTo(0.5f, 0.5f))), place(OffscreenPosition)));
}

bool ToolPanel::turnPage(const Touch& touch) {
  Sprite* arrow = pager_.press(touch);
  if (!arrow) return false;
  TapSound();
  arrow->setScale(1.1f).run(backOut(scaleTo(0.3f, 1)));
  showPage(arrow == &pager_.nextArrow());
  audio().playEffect("Tool Entry & Exit 4.mp3");
  return true;
}

void ToolPanel::showPage(bool forward) {
  for (const Slot& slot : slots_.values) shelve(*slot.thumb);
  const int first = pager_.page() * kPerPage;
  // The last page is not full: with first at 12, 14 - 12 leaves two tools.
  const int count = std::min(kPerPage, kSpaToolCount - first);
  for (int nth = 0; nth < count; ++nth) {
    // Turning back fills the page from its other end. With first at 3, forward grows tools 3, 4
    // and 5 in 0.3, 0.34 and 0.38 seconds; back gives 5, 4 and 3 those times.
    const SpaTool tool{first + (forward ? nth : count - 1 - nth)};
    const float seconds = 0.3f + 0.04f * static_cast<float>(nth);
    slots_[tool].thumb->setPosition(placeOf(tool)).run(backOut(scaleTo(seconds, 1)));
  }
}

std::optional<SpaTool> ToolPanel::toolAt(const Touch& touch) const {
  for (int index = 0; index < kSpaToolCount; ++index) {
    const Slot& slot = slots_[SpaTool{index}];
    if (slot.thumb->contains(touch) && slot.thumb->color() != kGreyed && !slot.isOut) return SpaTool{index};
  }
  return std::nullopt;
}

Vec2 ToolPanel::placeOf(SpaTool tool) { return kThumbs[tool].place; }

bool ToolPanel::chooseSlice(const Touch& touch) {
  Sprite* slice = slices_[toLocal(touch.location).x < placeOf(Cucumber).x ? 0 : 1];
  // An empty side leaves the part to take as it was, and false tells the caller to drop the touch.
  if (slice->isVisible()) slots_[Cucumber].taken = slice;
  return slice->isVisible();
}

void ToolPanel::takeOut(SpaTool tool) {
  Slot& slot = slots_[tool];
  slot.isOut = true;
  slot.taken->setVisible(false);
  slot.thumb->run(pulse(0.1f, 0.9f));
}

void ToolPanel::putBack(SpaTool tool) {
  slots_[tool].isOut = false;
  slots_[tool].taken->setVisible(true);
}

void ToolPanel::restockSlices() {
  for (Sprite* slice : slices_) slice->setVisible(true);
}

void ToolPanel::setLocked(SpaTool tool, bool locked) {
  const Slot& slot = slots_[tool];
  const Color color = locked ? kGreyed : kWhite;
  slot.thumb->setColor(color);
  slot.taken->setColor(color);
  if (tool != Cucumber) return;
  // The part taken is just one of the two slices, so both are coloured here.
  for (Sprite* slice : slices_) slice->setColor(color);
}

}  // namespace kh
