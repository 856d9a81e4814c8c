/*
 * Checks the sizes and contents of the pictures PhotoFile writes, using a portrait window so that
 * a capture, 768 by 1024, cannot be mistaken for the landscape print.
 */
#include "chapters/proposal/photo/photo_file.h"

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "support/stage.h"

namespace kh {
namespace {

constexpr Color kFrameColour{200, 40, 90};

// The window of a phone held upright.
class TallWindow : public Stage {
 protected:
  TallWindow() : Stage({768, 1024}) {}

  static Size savedSize() {
    const Image image = saved();
    return {image.width, image.height};
  }

  static Image saved() {
    std::string reason;
    return Image::decode(files().read((files().writableFolder() / "Image_Save.png").string()).value(), reason)
        .value();
  }
};

TEST_F(TallWindow, TheCaptureTakesTheWindowsShapeAndTheFramedPhotoIsAlwaysLandscape) {
  auto& frame = scene().add<Sprite>(0, std::make_shared<Texture>(Image(800, 600, kFrameColour)));
  frame.setPosition({512, 435});
  {
    // The block destroys file before the finished photo is read; after the first save, load()
    // comes before the reading instead.
    PhotoFile file;
    file.capture(scene());
    file.save();
    ASSERT_NE(file.load(), nullptr);
    EXPECT_EQ(savedSize(), Size(768, 1024));
    file.print(frame);
    file.save();
  }
  const Image photo = saved();
  ASSERT_EQ(Size(photo.width, photo.height), PhotoFile::kPrintSize);
  // The frame spans x 112 to 912 and, counted from the top, rows 33 to 633.
  EXPECT_EQ(photo.at(116, 37), kFrameColour);
  // This point and the one before lie 4 pixels inside opposite corners of the frame; the next two
  // lie outside it and must be clear.
  EXPECT_EQ(photo.at(908, 629), kFrameColour);
  EXPECT_EQ(photo.at(40, 384).a, 0);
  EXPECT_EQ(photo.at(1000, 700).a, 0);
}

}  // namespace
}  // namespace kh
