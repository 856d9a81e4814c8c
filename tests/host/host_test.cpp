#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/trace.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/storage/settings.h"
#include "host/script.h"
#include "support/patience.h"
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

/// A program started in the background, with its output in files; it is stopped if it outlives this.
class Child {
 public:
  Child(const std::vector<std::string>& command, const std::filesystem::path& out, int keptFd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (keptFd >= 0) posix_spawn_file_actions_adddup2(&actions, keptFd, kKeptFd);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    started_ = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (!started_ || status_) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  bool started() const { return started_; }
  /// The exit status once it has ended.
  std::optional<int> status() {
    int status = 0;
    if (started_ && !status_ && waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
  }

  /// Where the child finds `keptFd`.
  static constexpr int kKeptFd = 3;

 private:
  pid_t pid_ = 0;
  bool started_ = false;
  std::optional<int> status_;
};

/// The program in a window of its own on a virtual X display, played as a person plays it: the clicks
/// and the keys come from the X server.
class WindowTest : public ProgramTest {
 protected:
  WindowTest() {
    int ends[2];
    if (pipe(ends) != 0) return;
    // 1280 x 768 is the window's own size, so that the window fills the screen and board units are pixels.
    server_ =
        std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-screen", "0", "1280x768x24", "-nolisten",
                                                         "tcp", "-displayfd", std::to_string(Child::kKeptFd)},
                                folder.path() / "server", ends[1]);
    close(ends[1]);
    // The server writes its display's number once it takes clients.
    std::string number;
    for (char digit = 0; ::read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    display_ = ":" + number;
  }

  std::unique_ptr<Child> startGame() {
    // A window on X brings in the system's message bus, which keeps a buffer to the end. With no session
    // bus to name, the bus library would fork a launcher of its own from the already threaded game, and a
    // sanitized child can hang there on the allocator's lock: the address given leads nowhere instead.
    folder.write("leaks", "leak:libdbus-1.so\n");
    return std::make_unique<Child>(
        std::vector<std::string>{"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                 "DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy",
                                 "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder.path() / "no-bus").string(),
                                 "XDG_RUNTIME_DIR=" + folder.path().string(),
                                 "LSAN_OPTIONS=suppressions=" + (folder.path() / "leaks").string(),
                                 program.string(), "--data", data().string(), "--seed", "7"},
        folder.path() / "game");
  }

  /// With the mouse pointer, at a point in board units.
  void click(Vec2 point) const {
    xdo(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x + 128, 768 - point.y));
  }
  void pressEscape() const { xdo("key Escape"); }

  bool hasBeenOnTheMap() const {
    const auto store = data() / "settings.db";
    return std::filesystem::exists(store) && Settings(store).getBool("LevelOpen1");
  }

  std::filesystem::path data() const { return folder.path() / "data"; }
  bool hasServer() const { return server_ && server_->started() && display_ != ":"; }

 private:
  void xdo(const std::string& command) const {
    const std::string line = fmt::format("DISPLAY={} xdotool {} >/dev/null 2>&1", display_, command);
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
  }

  std::unique_ptr<Child> server_;
  std::string display_;
};

TEST_F(WindowTest, TitleToMapAndBackByMouseAndEscape) {
  ASSERT_TRUE(hasServer()) << "no Xvfb; tools/setup installs it, and xdotool";
  const auto game = startGame();
  ASSERT_TRUE(game->started());

  // Play on the title screen, then Skip in the opening story; each does nothing on the other screen.
  constexpr Vec2 kPlay{790, 275};
  constexpr Vec2 kSkip{-60, 698};
  bool onPlay = true;
  const bool reachedMap = keepTrying(90, std::chrono::milliseconds(250), [&] {
    if (hasBeenOnTheMap() || game->status()) return true;
    click(std::exchange(onPlay, !onPlay) ? kPlay : kSkip);
    return false;
  });
  ASSERT_TRUE(reachedMap && !game->status()) << read("game");

  // The map hands Escape to the title screen, and only the title screen quits on it.
  EXPECT_TRUE(keepTrying(60, std::chrono::milliseconds(300), [&] {
    if (game->status()) return true;
    pressEscape();
    return false;
  })) << read("game");
  EXPECT_EQ(game->status(), 0) << read("game");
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
