#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "engine/base/trace.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "host/script.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace kh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The program itself, run in a folder of its own.
class ProgramTest : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string out;
    /// The lines of standard error that are not the log's.
    std::vector<std::string> complaints;
  };

  Outcome run(std::string_view arguments, std::string_view script = "", std::string_view environment = "") {
    folder.write("script", script);
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=\"$PWD\" "
        "XDG_RUNTIME_DIR=\"$PWD\" {} "
        "timeout 60 '{}' {} <script >out 2>err",
        folder.path().string(), environment, program.string(), arguments);
    const int status = std::system(command.c_str());
    Outcome outcome{WEXITSTATUS(status), read("out"), {}};
    std::istringstream errors(read("err"));
    for (std::string line; std::getline(errors, line);) {
      if (!line.starts_with("kindleheart: error: ")) outcome.complaints.push_back(line);
    }
    return outcome;
  }

  std::string read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(folder.path() / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

  TempFolder folder;
  std::filesystem::path program = defaultPackFolder().parent_path() / "kindleheart";
};

TEST_F(ProgramTest, WhatCannotBeDoneGetsOneLineAndAStatus) {
  const struct {
    const char *arguments, *script;
    int status;
    const char* complaint;
  } cases[] = {
      {"--colour", "", 2, "--colour"},
      {"--size 640", "", 2, "--size"},
      {"--size 0x480", "", 2, "--size"},
      {"--size 99999x480", "", 2, "--size"},
      {"--seed many", "", 2, "--seed"},
      {"--assets nowhere", "", 2, "nowhere"},
      {"--script nowhere", "", 2, "nowhere"},
      {"--script ''", "", 2, "--script"},
      {"--script - --data ''", "", 2, "--data"},
      {"--script - --scene Attic", "", 2, "Attic"},
      {"--script script", "# A comment\n\nwait 0\njump\n", 2, "script:4: unknown command \"jump\""},
      {"--script -", "until 0.1 never", 1, "-:1: no \"never\""},
      {"--script -", "shot nowhere/shot.png", 1, "-:1: nowhere/shot.png"},
      {"", "", 1, "no display"},
  };
  for (const auto& [arguments, script, status, complaint] : cases) {
    SCOPED_TRACE(arguments);
    const Outcome outcome = run(arguments, script);
    EXPECT_EQ(outcome.status, status);
    EXPECT_THAT(outcome.complaints, ElementsAre(HasSubstr(complaint)));
  }
}

TEST_F(ProgramTest, NoGlGetsOneLine) {
  const Outcome outcome = run("", "", "SDL_VIDEODRIVER=dummy");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.complaints, ElementsAre(HasSubstr("no OpenGL")));
}

TEST_F(ProgramTest, HelpNeedsNoDisplay) {
  const Outcome outcome = run("--help");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.out, HasSubstr("--script"));
}

TEST_F(ProgramTest, PlaysOnWithoutAWritableFolderAndShootsAtTheSizeAskedFor) {
  EXPECT_EQ(
      run("--script - --size 200x120 --data script/data", "wait 1\r\nshot a shot.png # Comment\r\n").status,
      0);
  EXPECT_THAT(read("err"), HasSubstr("not being saved"));
  std::string reason;
  const auto shot = Image::decode(read("a shot.png"), reason);
  ASSERT_TRUE(shot) << reason;
  EXPECT_EQ(Size(shot->width, shot->height), Size(200, 120));
}

/// The script player over a bare scene that traces what it hears.
class ScriptTest : public testing::Test {
 protected:
  ScriptTest() {
    const auto report = [](const char* what) {
      return [what](const Touch& touch) {
        trace(what, fmt::format("{} {:.0f} {:.0f}", touch.finger, touch.location.x, touch.location.y));
        return true;
      };
    };
    director().setWinSize({1024, 768});
    scene->listenToTouches({report("began"), report("moved"), report("ended")});
    scene->listenToKeys({[] { trace("key", "back"); }});
    director().replaceAllScenes(scene);
    director().settle();
    heard.clear();
  }

  void play(const std::string& script) {
    std::istringstream stream(script);
    playScript(player, stream, "script");
  }

  TempFolder data;
  std::vector<std::string> heard;
  Player player{{.engine = {.assetFolders = {data.path(), defaultPackFolder()},
                            .writableFolder = data.path(),
                            .headless = true,
                            .sound = false}},
                [this](const std::string& line) { heard.push_back(line); }};
  std::shared_ptr<Scene> scene = std::make_shared<Scene>();
};

TEST_F(ScriptTest, EventsTakeOneFrameEachAndPointsAreBoardUnits) {
  play("tap 1152 768\nwait 0.5\ndown -128 0 3\nmove 512 100 3\nback");
  EXPECT_THAT(heard, ElementsAre("0.017 began 0 1024 768", "0.033 ended 0 1024 768", "0.550 began 3 0 0",
                                 "0.567 moved 3 512 100", "0.583 key back"));
}

TEST_F(ScriptTest, UntilMatchesEachLineOnceAndStopsAtTheMatch) {
  scene->scheduleEvery("bell", 1, [] { trace("bell", "ding dong"); });
  play("wait 1.5\nuntil 0 ding dong\nuntil 9 ding dong");
  EXPECT_DOUBLE_EQ(director().seconds(), 2);
  EXPECT_THROW(play("until 0.9 ding"), ScriptFailure);
}

TEST_F(ScriptTest, NodesListsWhatShowsInBoardUnits) {
  ASSERT_TRUE(Image(80, 60, kWhite).savePng(data.path() / "box.png"));
  scene->add<Sprite>(0, "box.png").setPosition({256, 100});
  scene->add<Sprite>(0, "box.png").setVisible(false);
  scene->add<Sprite>(0, "box.png").setPosition({-500, 100});
  play("nodes");
  EXPECT_THAT(heard, ElementsAre("0.000 sprite 192 100 100 60 box.png"));
}

TEST_F(ScriptTest, MalformedLineIsRefusedBeforeItDoesAnything) {
  for (const char* line :
       {"tap 1", "tap 1 2 3", "tap 1x 2", "tap nan 2", "down 1 2 -1", "down 1 2 0.5", "wait", "wait -1",
        "wait inf", "wait 1e30", "until 1", "until text", "shot", "back now"}) {
    EXPECT_THROW(play(line), UsageError) << line;
  }
  EXPECT_EQ(director().stepCount(), 0u);
}

}  // namespace
}  // namespace kh
