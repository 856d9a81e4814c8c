#pragma once

#include "runtime/catalogue.h"
#include "runtime/game_application.h"
#include "runtime/game_state.h"
#include "support/stage.h"

namespace kh {

/// The runtime launched on an empty scene, with an empty catalogue.
class LaunchedStage : public Stage {
 protected:
  LaunchedStage() : Stage({1024, 768}) {
    clearCatalogue();
    application.launch();
    traced.clear();
  }

  /// Writes NAME.json and NAME.atlas: a figure without pictures whose animations all last one second.
  void writeSkeleton(const std::string& name, const std::vector<std::string>& animations = {"Idle"}) const {
    std::string list;
    for (const std::string& animation : animations) {
      list += (list.empty() ? "\"" : ", \"") + animation +
              R"(": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 9}]}}})";
    }
    assets.write(name + ".json",
                 R"({"bones": [{"name": "root"}], "slots": [{"name": "Dirt_1", "bone": "root"},
        {"name": "dirt_2", "bone": "root"}, {"name": "FaceDirt", "bone": "root"}], "animations": {)" +
                     list + "}}");
    assets.write(
        name + ".atlas",
        "\nPage.png\nsize: 4,4\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "dot\n  rotate: false\n  xy: 0, 0\n  size: 4, 4\n  orig: 4, 4\n  offset: 0, 0\n  index: -1\n");
    writePicture("Page.png", 4, 4, kWhite);
  }

  GameApplication application;
};

MATCHER_P(IsAt, point, "") { return distance(arg, point) < 0.01f; }

}  // namespace kh
