#pragma once

#include "chapters/common/story_panel.h"
#include "chapters/dinner/door_bell/doorway_views.h"

namespace kh {

/// Chapter 13. Albert rings, the player undoes the chain and opens the door, the two greet and hug, and the
/// lights go out.
class RingTheBell_View : public HouseScene, public Creatable<RingTheBell_View> {
 public:
  RingTheBell_View();

 private:
  /// What the scene waits for the player to touch, besides Next.
  enum class Awaiting { Nothing, Bell, Chain, Door, Couple };

  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  const Node* awaitedNode() const;

  PorchView& createOutSideView();
  void create_OutsideZoom();
  void ringBell();
  void showMariaAtWindow();
  void createInsideView();
  void openPuzzle();
  void doorOpen();
  void knock(Vec2 point);
  void greet();

  bool isOnNext(Vec2 point) const;
  void pressNext();
  void greetBack();
  void offerHug();
  void hug();
  void lightOff();
  void isViewComplete();

  void say(const StoryLine& line);
  void moveMenuOutOfTheWay();
  void char_RandomAnim();

  PorchView& porch_;
  BellView* bellView_ = nullptr;
  HallView* hall_ = nullptr;
  StoryPanel& panel_;
  Awaiting awaiting_ = Awaiting::Nothing;
  /// How far the dialogue in the hall has come.
  int step_ = 0;
};

}  // namespace kh
