#pragma once

namespace kh {

/// Whether a sound or an animation starts over when it ends.
enum class Loop : bool { No, Yes };

}  // namespace kh
