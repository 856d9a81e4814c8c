/*
 * Builds property lists in memory, loads them as particle emitters and checks how many particles
 * live, where they show and how damaged files are refused. A list starts from shared defaults that
 * a test can override by key; the `emitter` helper writes it to the assets, adds the system to the
 * scene and places it at (100, 100). The tests then let time pass and look at counts or pixels.
 */
#include "engine/particle/particle_system.h"

#include <fmt/core.h>

#include <map>

#include "support/stage.h"

namespace kh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{255, 0, 0};

using Numbers = std::map<std::string, std::string>;

/// Thirty red squares a second, which stand still for a second, unless `numbers` says otherwise.
std::string emitterList(Numbers numbers = {}) {
  // insert leaves alone the keys that are already there, so a caller's value wins over the
  // default.
  numbers.insert({{"maxParticles", "30"},
                  {"particleLifespan", "1"},
                  {"startParticleSize", "20"},
                  {"finishParticleSize", "-1"},
                  {"startColorRed", "1"},
                  {"startColorAlpha", "1"},
                  {"finishColorRed", "1"},
                  {"finishColorAlpha", "1"}});
  std::string list = "<plist><dict><key>textureFileName</key><string>dot.png</string>";
  for (const auto& [key, number] : numbers) list += fmt::format("<key>{}</key><real>{}</real>", key, number);
  return list + "</dict></plist>";
}

class ParticleSystemTest : public Stage {
 protected:
  ParticleSystemTest() { writePicture("dot.png", 4, 4, kWhite); }

  ParticleSystem& emitter(const std::string& list = emitterList(), const std::string& file = "dots.plist") {
    assets.write(file, list);
    ParticleSystem& system = scene().add<ParticleSystem>(0, file);
    system.setPosition({100, 100});
    return system;
  }
};

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndRestartDropsThem) {
  ParticleSystem& dots = emitter();
  wait(0.5);
  dots.stop();
  wait(0.4);
  // Half a second at 30 a second gives 15, and after 0.4 s more the oldest is 0.9 s old, still
  // within its life of one second.
  EXPECT_NEAR(dots.particleCount(), 15, 1);
  dots.restart();
  EXPECT_EQ(dots.particleCount(), 0);
  wait(3);
  EXPECT_NEAR(dots.particleCount(), 29, 1);
  dots.stop();
  wait(1.1);
  EXPECT_EQ(dots.particleCount(), 0);
  EXPECT_EQ(dots.parent(), &scene());
}

TEST_F(ParticleSystemTest, BurstKeepsToItsCountAndLeavesAfterItsLastParticle) {
  // The huge rate would fill far more than 30 places at once; maxParticles caps it.
  ParticleSystem& burst = emitter(emitterList({{"duration", "0.2"}, {"emissionRate", "1e9"}}));
  burst.setRemoveWhenDone(true).setTag(1);
  emitter().setRemoveWhenDone(true).stop();
  wait(0.9);
  EXPECT_FALSE(burst.isEmitting());
  EXPECT_EQ(burst.particleCount(), 30);
  wait(0.2);
  // Looked up by tag, because `burst` refers to a node that should be gone by now.
  EXPECT_EQ(scene().childByTag(1), nullptr);
  EXPECT_EQ(scene().children().size(), 1) << "one that never began waits for its restart";
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAndOthersGoWithTheEmitter) {
  ParticleSystem& dots = emitter();
  wait(0.2);
  dots.setPosition({200, 100});
  // Squares of side 20 around (100, 100) reach 110, so (108, 108) lies inside.
  EXPECT_EQ(pixelAt({108, 108}), kRed);
  EXPECT_NE(pixelAt({200, 100}), kRed);
  // The switch has to carry along the particles already alive.
  dots.setMotion(ParticleSystem::Motion::WithEmitter);
  EXPECT_NE(pixelAt({100, 100}), kRed);
  EXPECT_EQ(pixelAt({200, 100}), kRed);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndAddTheirLight) {
  const Numbers thrown{{"duration", "0"}, {"emissionRate", "1e9"}, {"maxParticles", "1"},
                       {"angle", "90"},   {"speed", "100"},        {"gravityx", "400"}};
  emitter(emitterList(thrown));
  Numbers green = thrown;
  green.insert({{"startColorRed", "0"},
                {"finishColorRed", "0"},
                {"startColorGreen", "1"},
                {"finishColorGreen", "1"},
                {"blendFuncDestination", "1"}});
  emitter(emitterList(green), "green.plist");
  wait(0.5);
  // After 0.5 s the upward speed gives 100 * 0.5 = 50 and the sideways pull 400 * 0.5 * 0.5 / 2 =
  // 50, so both squares sit at (150, 150), where the green adds to the red.
  EXPECT_EQ(pixelAt({150, 150}), (Color{255, 255, 0}));
}

TEST_F(ParticleSystemTest, DamagedFileGivesOneLineAndNoParticles) {
  std::string deep = "<plist>";
  // The openings all come before the closings, so the list is balanced and only its depth of 50000
  // is wrong.
  for (const char* tag : {"<array>", "</array>"}) {
    for (int i = 0; i < 50000; ++i) deep += tag;
  }
  const std::pair<std::string, const char*> kCases[] = {
      {emitterList().substr(0, 200), "at byte"},
      {"<svg/>", "not a property list"},
      {"<plist><array/></plist>", "dictionary"},
      {"<plist><dict><key>speed</key></dict></plist>", "no value"},
      {"<plist><dict/></plist>", "maxParticles"},
      {deep + "</plist>", "nested"},
      {emitterList({{"maxParticles", "2000000000"}}), "maxParticles"},
      {emitterList({{"speed", "nan"}}), "not a number"},
      {emitterList({{"particleLifespan", "-1"}}), "negative"},
      {emitterList({{"emitterType", "1"}}), "emitterType"},
  };
  int count = 0;
  for (const auto& [list, reason] : kCases) {
    const std::string file = fmt::format("damaged{}.plist", ++count);
    ParticleSystem& dots = emitter(list, file);
    // Neither a restart nor more steps may bring particles or a second line.
    dots.restart();
    step(5);
    EXPECT_EQ(dots.particleCount(), 0) << reason;
    EXPECT_THAT(log.takeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace kh
