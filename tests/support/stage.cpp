/*
 * Sets up a headless engine with an empty settled scene for each test, and moves it on by whole
 * steps. Trace events are gathered from before that scene is put on stage, and pixels are read
 * from a freshly drawn frame.
 */
#include "support/stage.h"

#include "engine/base/trace.h"
#include "engine/render/canvas.h"
#include "host/options.h"

namespace kh {

Stage::Stage(Size window)
    : engine_({.assetFolders = {assets.path(), defaultPackFolder()},
               .writableFolder = data.path(),
               .windowSize = window,
               .headless = true,
               .sound = false}) {
  engine_.openView("Stage");
  observeTrace([this](std::string_view kind, std::string_view detail) {
    traced.push_back(fmt::format("{} {}", kind, detail));
  });
  director().replaceScene(std::make_shared<Scene>());
  director().settle();
}

// The observer holds this object's address, so it must go before the object does.
Stage::~Stage() { observeTrace(nullptr); }

void Stage::step(int frames) {
  while (frames-- > 0) director().step();
}

void Stage::wait(double seconds) { step(static_cast<int>(std::lround(seconds / kStepSeconds))); }

void Stage::writePicture(std::string_view name, int width, int height, Color color) const {
  ASSERT_TRUE(Image(width, height, color).savePng(assets.path() / name));
}

Image Stage::frame() const {
  director().draw();
  return canvas().readPixels();
}

Color Stage::pixelAt(Vec2 point) const {
  const Image image = frame();
  // Points count upwards and image rows downwards: in a picture 240 high, y = 0 is read from row
  // 239.
  return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
}

}  // namespace kh
