// What the engine costs: its frames beside a bare SDL loop, and its steps with drawing apart.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/settings.h"
#include "host/options.h"
#include "measuring.h"

namespace kh {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 768;
constexpr int kSpriteCount = 2000;
constexpr int kSpriteSide = 48;
constexpr int kActionCount = 2000;
constexpr int kSkeletonCount = 30;

/// An engine with an empty scene on stage, and a writable folder that goes with it.
class EmptyStage {
 public:
  // The window size is fixed because Path, BareLoop and the background image all work from kWidth
  // and kHeight.
  EmptyStage()
      : engine_({.assetFolders = {defaultPackFolder()},
                 .writableFolder = data_.path(),
                 .windowSize = {kWidth, kHeight},
                 .headless = true,
                 .sound = false}) {
    engine_.openView("Benchmark");
    director().replaceScene(std::make_shared<Scene>());
    director().settle();
  }

  Scene& scene() const { return *director().runningScene(); }

 private:
  // Declared before engine_, so its path is ready for the engine's options. Destroyed after it, so
  // the folder is removed only once the engine has gone.
  ScratchFolder data_;
  Engine engine_;
};

/// A straight path there and back, wholly on screen so that the engine has nothing to leave out.
struct Path {
  Vec2 from = somewhere();
  Vec2 to = somewhere();
  float seconds = randomBetween(1, 3);

  // Gives the centre of a sprite. It lies 48 to 1232 across and 48 to 720 up, so with half a side
  // of 24 a sprite keeps at least 24 units from every edge.
  static Vec2 somewhere() {
    return {randomBetween(kSpriteSide, kWidth - kSpriteSide),
            randomBetween(kSpriteSide, kHeight - kSpriteSide)};
  }
  ActionPtr action() const { return forever(sequence(moveTo(seconds, to), moveTo(seconds, from))); }
  // Works out in closed form where action() has brought a sprite, so the bare loop needs no
  // actions. With seconds = 2, time 0 gives weight 1, which is `from`; time 2 gives 0, which is
  // `to`; time 3 gives 0.5, halfway back.
  Vec2 at(float time) const { return lerp(to, from, std::abs(std::fmod(time / seconds, 2.f) - 1)); }
};

/// The least that SDL needs to draw the same quads: two calls a frame, from one prepared array.
class BareLoop {
 public:
  BareLoop(const Image& background, const Image& sprite, std::vector<Path> paths)
      : background_(upload(background, SDL_BLENDMODE_NONE)),
        sprite_(upload(sprite, SDL_BLENDMODE_BLEND)),
        paths_(std::move(paths)) {}

  void frame() {
    // One fixed step a frame, counted before drawing, just as the engine steps before it draws.
    // Real time plays no part, so both loops show the same moment.
    const auto time = static_cast<float>(++steps_ * kStepSeconds);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // SDL_RenderGeometry takes one texture a call, so the background goes out by itself, and
    // first, to lie beneath the sprites.
    addQuad({0, 0, kWidth, kHeight});
    draw(background_);
    for (const Path& path : paths_) addQuad(Rect::around(path.at(time), {kSpriteSide, kSpriteSide}));
    draw(sprite_);
  }

 private:
  using Handle = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

  Handle upload(const Image& image, SDL_BlendMode blend) const {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    // The pitch is in bytes: four for each RGBA pixel, with no padding between rows.
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
  }

  void addQuad(const Rect& box) {
    // Two triangles that share the diagonal from (0, 0) to (1, 1). Each corner serves both as the
    // position within the box and as the texture coordinate.
    constexpr std::array<Vec2, 6> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    for (const auto [u, v] : kCorners) {
      // SDL counts y downwards from the top, the boxes upwards. A box 48 high with its top at 148
      // therefore fills rows 620 to 668, and v = 0 falls on its upper edge.
      vertices_.push_back(
          {{box.x + u * box.width, kHeight - box.top() + v * box.height}, {255, 255, 255, 255}, {u, v}});
    }
  }

  void draw(const Handle& texture) {
    // Without an index array SDL takes the vertices in threes, in the order they were added.
    SDL_RenderGeometry(renderer_, texture.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
    // Leaves the array empty for the next texture but keeps its memory, so later frames need no
    // new allocation.
    vertices_.clear();
  }

  // Declared before the textures, because upload() already uses it while they are being
  // initialised.
  SDL_Renderer* renderer_ = canvas().renderer().get();
  Handle background_;
  Handle sprite_;
  std::vector<Path> paths_;
  std::vector<SDL_Vertex> vertices_;
  int steps_ = 0;
};

/// Times single frames, by the clock and by the processor time of all threads, GL's own included.
class FrameTimes {
 public:
  void measure(const std::function<void()>& frame) {
    // std::clock() counts the processor time of the whole process. finishFrame() runs inside both
    // measurements, so drawing that GL has put off is charged to the loop that asked for it and
    // not to the one that follows.
    const std::clock_t cpuBegan = std::clock();
    wall_.push_back(milliseconds([&frame] {
      frame();
      finishFrame();
    }));
    cpu_.push_back(1000.0 * static_cast<double>(std::clock() - cpuBegan) / CLOCKS_PER_SEC);
  }

  // The median, so that a few interrupted frames hardly move the result. percentile() sorts a copy
  // and leaves the samples in order.
  double wallMilliseconds() const { return percentile(wall_, 50); }
  double cpuMilliseconds() const { return percentile(cpu_, 50); }

 private:
  std::vector<double> wall_;
  std::vector<double> cpu_;
};

// The two loops take turns frame by frame, so that whatever else the machine does falls on both alike.
void movingSpritesBesideBareLoop(benchmark::State& state) {
  const EmptyStage stage;
  const Image background(kWidth, kHeight, {250, 220, 230});
  const Image picture(kSpriteSide, kSpriteSide, {220, 40, 90, 200});
  // Each element runs the default initialisers of Path, so every sprite gets random ends and a
  // random pace of its own. Both loops then use these same paths.
  const std::vector<Path> paths(kSpriteCount);

  stage.scene().add<Sprite>(0, std::make_shared<Texture>(background)).setAnchor({});
  const auto texture = std::make_shared<Texture>(picture);
  for (const Path& path : paths)
    stage.scene().add<Sprite>(0, texture).setPosition(path.from).run(path.action());
  BareLoop bareLoop(background, picture, paths);

  FrameTimes graph;
  FrameTimes bare;
  for ([[maybe_unused]] const auto iteration : state) {
    graph.measure([] {
      director().step();
      director().draw();
    });
    bare.measure([&bareLoop] { bareLoop.frame(); });
  }
  // The engine must have drawn 2000 sprites and the background, 2001 quads. Any other count means
  // that the work differed and the ratios say nothing.
  if (canvas().quadCount() != kSpriteCount + 1) state.SkipWithError("the loops drew different quads");
  // A ratio above 1 means that the engine is slower than bare SDL. The benchmark's own time covers
  // both loops together, so these counters carry the result.
  state.counters = {{"engine_ms", graph.wallMilliseconds()},
                    {"bare_ms", bare.wallMilliseconds()},
                    {"ratio", graph.wallMilliseconds() / bare.wallMilliseconds()},
                    {"cpu_ratio", graph.cpuMilliseconds() / bare.cpuMilliseconds()}};
}
BENCHMARK(movingSpritesBesideBareLoop)->Iterations(200)->Unit(benchmark::kMillisecond);

void stepWithRunningActions(benchmark::State& state) {
  const EmptyStage stage;
  // Functions rather than finished actions, so that each sprite gets a new action of its own. All
  // of them repeat forever, so the load does not shrink however many iterations are run.
  constexpr std::array<ActionPtr (*)(), 4> kKinds{
      [] { return Path().action(); },
      [] { return forever(sequence(backOut(scaleTo(0.5f, 1.2f)), sineInOut(scaleTo(0.7f, 1)))); },
      [] { return forever(together(rotateBy(1, 360), jumpBy(1, {}, 80))); },
      [] { return forever(sequence(fadeOut(0.4f), delay(0.1f), show(), fadeIn(0.4f))); }};
  // The kinds take turns, which gives each of the four 500 sprites.
  for (std::size_t i = 0; i < kActionCount; ++i)
    stage.scene().add<Sprite>(0).run(kKinds[i % kKinds.size()]());
  for ([[maybe_unused]] const auto iteration : state) director().step();
}
BENCHMARK(stepWithRunningActions)->Unit(benchmark::kMillisecond);

void stepWithPlayingSkeletons(benchmark::State& state) {
  const EmptyStage stage;
  // Loaded once and shared by all the figures, so reading the files stays out of the measurement.
  const auto maria = loadSkeletonData("Girl_Phase2to6-13-14.json", "Girl_Phase2to6-13-14.atlas");
  if (!maria) return state.SkipWithError("the default pack is not built");
  for (std::size_t i = 0; i < kSkeletonCount; ++i) {
    auto& figure = stage.scene().add<Skeleton>(0, maria);
    const std::vector<std::string> animations = figure.animationNames();
    // Two looping tracks keep every figure animated for the whole run. Each track draws its
    // animation separately, so both may get the same one.
    for (const int track : {0, 1}) figure.setAnimation(track, randomOf(animations), Loop::Yes);
  }
  for ([[maybe_unused]] const auto iteration : state) {
    director().step();
    // Asking for the box keeps the work of posing in the figure, wherever the engine does it.
    for (const auto& figure : stage.scene().children()) benchmark::DoNotOptimize(figure->boundingBox());
  }
}
BENCHMARK(stepWithPlayingSkeletons)->Unit(benchmark::kMillisecond);

void settingFlushed(benchmark::State& state) {
  const EmptyStage stage;
  int value = 0;
  // The value changes each time, so every flush has something new to write.
  for ([[maybe_unused]] const auto iteration : state) settings().setInt("Level", ++value).flush();
}
BENCHMARK(settingFlushed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kh
