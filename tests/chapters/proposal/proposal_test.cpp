/*
 * Joins the three scene walkthroughs into chapter 17 and checks that, starting from the first
 * scene alone, each later screen and the completion popup are reached exactly once.
 */
#include "chapters/proposal/proposal_steps.h"

namespace kh {
namespace {

const Walkthrough kProposal(17, [](Playthrough& play) {
  playProposalRoom(play);
  playProposalCloseUp(play);
  playCouplePoses(play);
});

TEST(Proposal, IsPlayedThroughItsThreeScenes) {
  Playthrough play({.scene = "Phase18_ProposeView"});
  kProposal(play);
  EXPECT_EQ(play.traced("sendScreen Kindleheart : Phase18_ProposeZoomView"), 1);
  EXPECT_EQ(play.traced("sendScreen Kindleheart : Phase18_ProposeView2"), 1);
  EXPECT_EQ(play.traced("sendScreen Kindleheart : WellDone_Popup"), 1);
}

}  // namespace
}  // namespace kh
