#pragma once

#include "chapters/proposal/celebration_scene.h"
#include "chapters/proposal/photo/photo_file.h"
#include "chapters/proposal/photo/posing_couple.h"

namespace kh {

/// Chapter 19: a tap on the couple changes their pose; a tap on the camera takes, frames and saves a photo.
class PhotoshootView : public CelebrationScene, public Creatable<PhotoshootView> {
 public:
  PhotoshootView();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;

  void Create_PlayArea();
  void Appriciation();
  void changePose();
  void releaseShutter();
  void take_Photo();
  void show_Photo();
  void pressFrameButtons();
  void putPhotoAway();

  HintAnimation& cameraHint_;
  HintAnimation& poseHint_;
  PosingCouple* couple_ = nullptr;
  Sprite* flash_ = nullptr;
  /// The body, with the screen and its glass.
  Node* camera_ = nullptr;
  Sprite* cameraScreen_ = nullptr;
  Sprite& done_;

  /// These three are there only while a photo is on show.
  Sprite* photoFrame_ = nullptr;
  Sprite* close_ = nullptr;
  Sprite* share_ = nullptr;
  bool isPhotoShown_ = false;
  PhotoFile file_;
};

}  // namespace kh
