// Draws a contact sheet of a skeleton's animations with the game's own engine.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"

namespace kh {
namespace {

constexpr float kSheetWidth = 1800;
constexpr float kMaxSheetHeight = 8192;
constexpr float kCaptionHeight = 22;
constexpr float kMargin = 6;
constexpr Color kPaper{206, 214, 224};

struct Options {
  std::filesystem::path json;
  std::filesystem::path output;
  std::vector<std::string> filters;
  std::vector<std::string> hidden;
  int frames = 4;
  float cell = 280;
};

/// A figure that plays an animation until the moment it is to show.
struct Frame {
  std::string animation;
  // The game step from which the figure stands still.
  int step;
  std::shared_ptr<Skeleton> figure;
};

// The sheet's background, filled over its own size; figures and captions are attached to it as
// children.
class Paper : public Node {
 public:
  void draw(Canvas& canvas, const Affine& toPixels) const override {
    const auto [width, height] = size();
    const Vec2 corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    canvas.fillPolygon(corners, toPixels, kPaper);
  }
};

bool holdsAny(std::string_view name, const std::vector<std::string>& parts) {
  // False when there are no parts, so no hidden names hide nothing, while chooseFrames must treat
  // an empty filter list separately to let everything through.
  return std::ranges::any_of(parts, [&](const auto& part) { return name.find(part) != name.npos; });
}

std::vector<Frame> chooseFrames(const std::shared_ptr<const SkeletonData>& data, const Options& options) {
  std::vector<Frame> frames;
  // Asked only for names and durations. Every frame gets a figure of its own, because each has to
  // stop at a different moment.
  const Skeleton model(data);
  for (const std::string& name : model.animationNames()) {
    if (!options.filters.empty() && !holdsAny(name, options.filters)) continue;
    for (int i = 0; i < options.frames; ++i) {
      // The middles of equal parts: the two ends of a loop would show the same pose.
      const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(options.frames);
      auto figure = std::make_shared<Skeleton>(data);
      figure->setAnimation(0, name);
      for (const std::string& slot : model.slotNames()) {
        if (holdsAny(slot, options.hidden)) figure->setSlotAlpha(slot, 0);
      }
      // With 4 frames the shares are 0.125, 0.375, 0.625 and 0.875, so an animation of 2 s is
      // shown at 0.25, 0.75, 1.25 and 1.75 s, each cut down to a whole step.
      frames.push_back(
          {name, static_cast<int>(model.animationDuration(name) * share / kStepSeconds), figure});
    }
  }
  return frames;
}

// Runs all figures side by side in one scene, up to the latest step. There must be at least one
// frame, which writeSheet checks beforehand.
void playUntilPosed(const std::vector<Frame>& frames) {
  const auto scene = std::make_shared<Scene>();
  for (const Frame& frame : frames) scene->attach(frame.figure);
  director().replaceScene(scene);
  director().settle();
  const int lastStep = std::ranges::max(frames, {}, &Frame::step).step;
  for (int step = 0; step < lastStep; ++step) {
    // Decided before the step is taken, so a figure with step 15 moves through steps 0 to 14 and
    // is held from then on.
    for (const Frame& frame : frames) frame.figure->setPaused(step >= frame.step);
    director().step();
  }
}

/// One box round all poses, so that what moves is seen to move.
Rect reachOf(const std::vector<Frame>& frames) {
  Rect reach = frames.front().figure->contentBox();
  for (const Frame& frame : frames) reach = reach.united(frame.figure->contentBox());
  return reach;
}

Image drawSheet(const std::vector<Frame>& frames, const Options& options) {
  const Rect reach = reachOf(frames);
  // The longer side of the common box fills the cell: a reach of 400 by 700 with a cell of 280
  // gives a scale of 0.4. The 1 keeps an empty box from dividing by zero.
  const float scale = options.cell / std::max({reach.width, reach.height, 1.f});
  // In that example the cell is 172 wide and 314 high. Narrow figures still get half a cell of
  // width, which leaves room for the caption.
  const Size cell(std::max(reach.width * scale, options.cell / 2) + 2 * kMargin,
                  reach.height * scale + kCaptionHeight + 2 * kMargin);
  const int count = static_cast<int>(frames.size());
  // Counted in whole strips, so that one animation's frames stay in one row: 1800 / 172 gives 10
  // cells, which hold 2 strips of 4, hence 8 columns. A strip too wide for the sheet still gets a
  // row.
  const int stripsPerRow = std::max(1, static_cast<int>(kSheetWidth / cell.width) / options.frames);
  const int columns = std::min(count, stripsPerRow * options.frames);
  // Rounded up: 20 frames in 8 columns need 3 rows.
  const int rows = (count + columns - 1) / columns;

  Paper paper;
  paper.setSize({std::ceil(cell.width * columns), std::ceil(cell.height * rows)});
  if (paper.size().height > kMaxSheetHeight)
    throw std::runtime_error("too many frames: name some animations");
  const TextStyle caption{.font = Font::system("sans-serif"),
                          .size = 14,
                          .color = kBlack,
                          .box = {cell.width - kMargin, kCaptionHeight},
                          .shrinkToFit = true,
                          .alignX = AlignX::Centre};
  for (int i = 0; i < count; ++i) {
    const auto& [animation, step, figure] = frames[i];
    // Heights count upwards, so the first row gets the highest foot: of 3 rows, row 0 stands at
    // twice the cell height.
    const Vec2 foot(cell.width * (i % columns + 0.5f), cell.height * (rows - 1 - i / columns));
    const Vec2 middle = foot + Vec2(0, (cell.height + kCaptionHeight) / 2);
    // Shifted by the centre of the common box, not of the figure's own, so movement between poses
    // stays visible.
    paper.attach(figure).setScale(scale).setPosition(middle - reach.centre() * scale);
    // The time is worked out from the whole step, so it is that of the pose shown.
    paper.add<Label>(1, fmt::format("{} {:.2f}", animation, step * kStepSeconds), caption)
        .setPosition(foot + Vec2(0, kCaptionHeight / 2));
  }
  RenderTexture sheet(paper.size());
  sheet.paint(paper);
  return sheet.readPixels();
}

bool writeSheet(const Options& options) {
  // Made absolute first, since a bare file name has no parent path to use as the asset folder.
  const std::filesystem::path json = std::filesystem::absolute(options.json);
  Engine engine({.assetFolders = {json.parent_path()},
                 .writableFolder = std::filesystem::temp_directory_path() / "kindleheart_sheet",
                 .headless = true,
                 .sound = false});
  engine.openView("Contact sheet");
  // Both are named relative to the asset folder; hero.json goes with hero.atlas.
  const auto data = loadSkeletonData(json.filename().string(), json.stem().string() + ".atlas");
  if (!data) return false;
  const std::vector<Frame> frames = chooseFrames(data, options);
  if (frames.empty()) throw std::runtime_error("no animation matches");
  playUntilPosed(frames);
  return drawSheet(frames, options).savePng(std::filesystem::absolute(options.output));
}

}  // namespace
}  // namespace kh

int main(int argc, char** argv) {
  kh::Options options;
  CLI::App app("Draws a few labelled frames of each animation of a skeleton.");
  app.add_option("json", options.json, "The skeleton; its atlas has the same name")->required();
  app.add_option("png", options.output, "The sheet to write")->required();
  app.add_option("animations", options.filters, "Only animations whose names hold one of these");
  app.add_option("--hide", options.hidden, "Hide slots whose names hold one of these");
  // The lower bound matters: the frame count is a divisor in chooseFrames and drawSheet.
  app.add_option("--frames", options.frames, "Frames of each animation")->check(CLI::Range(1, 12));
  app.add_option("--cell", options.cell, "A frame's longer side in pixels")->check(CLI::Range(50, 1000));
  // Returns from main by itself on a bad command line or a request for help.
  CLI11_PARSE(app, argc, argv);
  try {
    return kh::writeSheet(options) ? 0 : 1;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
