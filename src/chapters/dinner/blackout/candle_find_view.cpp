/*
 * Runs the blackout as a stack of views, of which the last alone gets the touches. The views
 * report through callbacks handed over at construction, and these open the next view or close the
 * top one. The hall stays open beneath the fuse box and the wires, because their callbacks change
 * it.
 */
#include "chapters/dinner/blackout/candle_find_view.h"

#include "chapters/dinner/blackout/candle_popup.h"
#include "chapters/dinner/blackout/fuse_box_popup.h"
#include "chapters/dinner/blackout/torch_search.h"
#include "chapters/dinner/blackout/wire_popup.h"

namespace kh {

CandleFindView::CandleFindView()
    : HouseScene({.chapter = 14, .screenName = "Kindleheart : CandleFindView"}),
      room_(add<TorchSearch>(0, *this, [this] { createCandleBurningPopup(); })),
      views_{&room_} {
  introduce();
}

void CandleFindView::ViewStart() {
  audio().playMusic("15.candle burning view music.mp3");
  room_.showHint();
  preload({"CandleBurning_BG.png", "CandleBurning_DarkBG.png", "CandleBurning_DarkBg_Up.png",
           "CandleBurning_HandWithCandle.png", "FuseRepair_FuseBox1.png", "FuseRepair_FuseBox2.png",
           "FuseWirePopup_Back.png", "FuseWirePopup_Back2.png", "FuseBox_DoorAnim1.png",
           "FuseRepair_FuseBox_HandleUp.png", "FuseRepair_FuseBox_HandleDown.png"});
  playVocal("I always put it in the showcase.mp3");
}

bool CandleFindView::onTouchesBegan(Vec2 point) {
  // The last finger may have lifted unheard, during a pause.
  views_.back()->release();
  views_.back()->press(point);
  return true;
}

void CandleFindView::onTouchesMoved(Vec2 point) { views_.back()->drag(point); }

void CandleFindView::onTouchesEnded(Vec2 /*point*/) {
  // A match being dragged hides the UI, so lifting the finger brings it back, wherever the drag
  // ended.
  ShowUI();
  views_.back()->release();
}

void CandleFindView::createCandleBurningPopup() {
  // It is covered for good, and costs two full screens to draw.
  room_.setVisible(false);
  const auto blownOut = [this] {
    celebrate(1);
    after(1, [this] { complete(); });
  };
  hall_ = &add<CandlePopup>(100, *this, CandlePopup::Events{[this] { createFuseBoxPopup(); }, blownOut});
  // From here on the room gets no touches, though it stays at the bottom of the stack.
  views_.push_back(hall_);
}

void CandleFindView::createFuseBoxPopup() {
  const auto powerRestored = [this] {
    hall_->restoreLight();
    // The fuse box must still be on top when this fires. The hall offers the blow after 3.5 s, so
    // 1.5 s after this view has gone.
    after(2, [this] { closeTopView(); });
  };
  fuseBox_ =
      &add<FuseBoxPopup>(1000, *this, FuseBoxPopup::Events{[this] { createFuseWirePopup(); }, powerRestored});
  views_.push_back(fuseBox_);
}

void CandleFindView::createFuseWirePopup() {
  const auto closed = [this](bool mended) {
    // The wires go first, so that the fuse box is on top again and takes the next touch.
    closeTopView();
    if (!mended) return;
    playVocal("Okay, let me light up your home.mp3");
    hall_->stopSmoke();
    fuseBox_->pointAtOpenDoor();
  };
  views_.push_back(&add<WirePopup>(1000, *this,
                                   WirePopup::Events{.abandoned = [this] { fuseBox_->offerWires(); },
                                                     .mended = [this] { fuseBox_->showWiresMended(); },
                                                     .closed = closed}));
}

// The view must leave the scene and the stack together. Never call this with just the room left:
// the touch handlers need a last view to call.
void CandleFindView::closeTopView() {
  views_.back()->removeFromParent();
  views_.pop_back();
}

}  // namespace kh
