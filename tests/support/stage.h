#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "support/log_catcher.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace kh {

/// The engine alone, with an empty scene on stage in a window of one pixel a unit. Assets come from a
/// folder that the test fills, then from the default pack.
class Stage : public testing::Test {
 protected:
  static constexpr Size kWindow{320, 240};

  explicit Stage(Size window = kWindow);
  ~Stage() override;

  Scene& scene() const { return *director().runningScene(); }
  void step(int frames = 1);
  void wait(double seconds);
  /// Writes a picture of one colour into the test's assets.
  void writePicture(std::string_view name, int width, int height, Color color) const;
  /// Draws the frame and reads it back.
  Image frame() const;
  /// The drawn colour at a world point.
  Color pixelAt(Vec2 point) const;

  TempFolder assets;
  TempFolder data;
  LogCatcher log;
  /// Kind and detail of each event, without the time.
  std::vector<std::string> traced;

 private:
  Engine engine_;
};

}  // namespace kh
