/*
 * Declares the chat scene, which keeps references to the nodes it creates and moves from contacts
 * to conversation through its private steps.
 */
#pragma once

#include "chapters/common/chapter_scene.h"
#include "chapters/home/chat/contact_list.h"
#include "chapters/home/chat/conversation.h"

namespace kh {

/// Chapter 4: Maria finds Albert among her contacts and asks him over.
class Phase6_MessageView : public ChapterScene, public Creatable<Phase6_MessageView> {
 public:
  Phase6_MessageView();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;

  void addPhone();
  void openContacts();
  void chooseAlbert();
  void openChat();
  void nextMessage();
  void react(Conversation::Mood mood);
  void finish();

  HintAnimation& tapHint_;
  Sprite& contactButton_;
  Sprite& page_;
  Sprite& nameBar_;
  Sprite& titleBar_;
  // Must stay below titleBar_: members are initialised in this order, and the label is attached to
  // that bar.
  Label& title_;
  Sprite& nextButton_;
  Skeleton& maria_;
  ContactList& contacts_;
  Conversation& chat_;
};

}  // namespace kh
