#pragma once

#include "support/playthrough.h"

/// The three scenes of chapter 17, each played by touches alone.
namespace kh {

/// From the introduction until the tap that opens the close-up.
void playProposalRoom(Playthrough& play);
void playProposalCloseUp(Playthrough& play);
void playCouplePoses(Playthrough& play);

}  // namespace kh
