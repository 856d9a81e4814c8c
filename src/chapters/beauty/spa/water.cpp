#include "chapters/beauty/spa/water.h"

#include "chapters/beauty/spa/spa_view.h"
#include "chapters/common/cooldown.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace kh {
namespace {

using enum SpaTool;

constexpr Vec2 kDropPoints[] = {
    {394, 580}, {420, 612}, {433, 576}, {464, 619}, {461, 574}, {484, 595}, {519, 605}, {558, 612},
    {545, 567}, {504, 555}, {475, 552}, {475, 496}, {516, 513}, {498, 468}, {462, 437}, {508, 433},
    {483, 409}, {429, 417}, {379, 428}, {382, 389}, {424, 381}, {415, 346}, {446, 311}, {480, 294},
    {456, 287}, {516, 311}, {506, 294}, {548, 320}, {516, 371}, {516, 412}, {517, 444}, {551, 425},
    {565, 401}, {596, 376}, {600, 412}, {628, 433}, {619, 396}, {641, 364}, {616, 353}, {598, 327},
    {571, 322}, {578, 583}, {565, 612}, {566, 639}, {598, 610}};

// What each tool must reach for its time to count.
constexpr Rect kShowerTarget{500, 400, 350, 400};
constexpr Rect kSteamTarget{400, 260, 250, 200};
constexpr Rect kSprayTarget{400, 260, 250, 300};

constexpr float kTickSeconds = 0.2f;
constexpr int kShowerTicks = 11;
constexpr int kMistTicks = 26;

// A cream, its shower and its towel stand side by side.
SpaTool before(SpaTool tool) { return SpaTool{static_cast<int>(tool) - 1}; }
SpaTool following(SpaTool tool) { return SpaTool{static_cast<int>(tool) + 1}; }

bool isShower(SpaTool tool) { return tool == FirstShower || tool == SecondShower; }

}  // namespace

WaterAndSteam::WaterAndSteam(SpaView& spa) : Treatment(spa) {
  for (const Vec2 point : kDropPoints) {
    Sprite& drop = createSprite(spa.face(), "waterDrop.png", point, SpaFace::kHairZ - 1);
    drop.setOpacity(0).setVisible(false);
    drop.run(forever(sequence(place(point), fadeIn(0.5f), moveBy(0.5f, {0, -20}), fadeOut(0.5f),
                              delay(randomBetween(2, 5)))));
    drops_.push_back(&drop);
  }
  const auto addJet = [&](SpaTool tool, std::string_view file, Vec2 nozzle) {
    return jets_[tool] =
               &AddParticle(spa.moveTool(tool), file, nozzle, Emission::Stopped, WhenDone::Stay, -1);
  };
  for (const SpaTool tool : {FirstShower, SecondShower})
    addJet(tool, "Shower_Particle.plist", {63, 1323})->setScaleX(-1);
  addJet(Steamer, "SpaSteamParticle.plist", {77, 158});
}

void WaterAndSteam::hideDrops() {
  for (Sprite* drop : drops_) drop->setVisible(false);
}

void WaterAndSteam::pickUp(SpaTool tool) {
  MoveCounterCommon = 0;
  if (!jets_[tool]) return;
  jets_[tool]->restart();
  spa_.startToolSound(tool == Steamer ? "steam machine.mp3" : "Shower.mp3");
}

void WaterAndSteam::putDown(SpaTool tool) {
  if (jets_[tool]) jets_[tool]->stop();
}

void WaterAndSteam::use(SpaTool tool, FingerMove move) {
  if (isShower(tool)) {
    shower(tool, move.to);
  } else if (tool == Steamer) {
    keepTime(tool, kSteamTarget.intersects({move.to.x - 100, move.to.y, 200, 200}));
  } else if (tool == Spray) {
    const Rect bottle = spa_.moveTool(Spray).boundingBox();
    keepTime(tool, kSprayTarget.intersects({bottle.x, bottle.top() - 100, 300, 200}));
  } else {
    wipe(tool);
  }
}

void WaterAndSteam::keepTime(SpaTool tool, bool overFace) {
  Node& timer = spa_.actionTimer();
  if (!overFace) {
    timer.stopAllActions();
  } else if (!timer.isBusy()) {
    timer.run(forever(sequence(delay(kTickSeconds), [this, tool] { tick(tool); })));
  }
}

void WaterAndSteam::tick(SpaTool tool) {
  ++MoveCounterCommon;
  if (tool == Spray) puff();
  logDebug("MoveCounterCommon :{}", MoveCounterCommon);
  if (MoveCounterCommon < (isShower(tool) ? kShowerTicks : kMistTicks)) return;

  if (isShower(tool)) {
    finishShower(tool);
  } else {
    spa_.remarkNowAndThen(tool == Steamer ? "Aha... It's Burning.mp3" : "Shiny.mp3");
    spa_.finish(tool, {485, 430});
  }
  spa_.ToolEnds(tool);
}

void WaterAndSteam::puff() {
  if (!playUnlessBusy(spa_.soundTimer(), "spray.mp3", 0.51f)) return;
  AddParticle(spa_.moveTool(Spray), "SpaSprayParticle.plist", {46, 218}, Emission::Running, WhenDone::Remove,
              -1);
}

void WaterAndSteam::shower(SpaTool tool, Vec2 finger) {
  const Rect water{finger.x - 200, finger.y, 200, 150};
  const bool overFace = water.intersects(kShowerTarget);
  keepTime(tool, overFace);
  if (!overFace) return;
  for (Sprite* drop : drops_) {
    if (water.intersects(drop->boundingBox())) drop->setVisible(true);
  }
  spa_.rubbing().rinse(before(tool), water);
}

void WaterAndSteam::finishShower(SpaTool tool) {
  spa_.playVocal("Refreshing.mp3");
  spa_.panel().setLocked(following(tool), false);
  for (Sprite* drop : drops_) drop->setVisible(true);
  faceIsWet_ = true;
  if (!spa_.rubbing().washOff(before(tool))) return;
  spa_.markDone(before(tool));
  spa_.finish(tool, kMiddleOfFace);
}

void WaterAndSteam::wipe(SpaTool towel) {
  const Sprite& cloth = spa_.moveTool(towel);
  const Rect reach = towel == FirstTowel ? Rect::around(cloth.position(), {40, 40}) : cloth.boundingBox();
  bool wiped = false;
  for (Sprite* drop : drops_) {
    if (!drop->isVisible() || !reach.intersects(drop->boundingBox())) continue;
    playUnlessBusy(spa_.soundTimer(), "towel rub.mp3", 0.79f);
    drop->setVisible(false);
    wiped = true;
  }
  if (!wiped || !faceIsWet_ || std::ranges::any_of(drops_, &Sprite::isVisible)) return;

  spa_.playVocal("Wow!!.mp3");
  spa_.panel().setLocked(towel, true);
  spa_.ToolEnds(towel);
  faceIsWet_ = false;
  if (spa_.isDone(before(towel))) spa_.finish(towel, kMiddleOfFace);
}

}  // namespace kh
