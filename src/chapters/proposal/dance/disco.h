#pragma once

namespace kh {

class Node;

/// Adds the dance hall at z 0, with its slide show, floor lights, loudspeakers and swaying spotlights. The
/// nearer two spotlights are at z 4, in front of the dancers.
void addDisco(Node& screen);

}  // namespace kh
