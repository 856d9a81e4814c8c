#pragma once

namespace kh {

/// Enters the popups and other overlays into the scene catalogue, each on a plain backdrop and set up as
/// its host would have it, so that they can be looked at by themselves.
void registerOverlayPreviews();

}  // namespace kh
