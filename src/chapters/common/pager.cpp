#include "chapters/common/pager.h"

#include "chapters/common/marks.h"
#include "engine/action/actions.h"

namespace kh {

Pager::Pager(const Setup& setup)
    : back_(setup.back), next_(setup.next), perPage_(setup.perPage), items_(setup.items) {
  rewind();
}

void Pager::restart(int perPage, int items) {
  perPage_ = perPage;
  items_ = items;
  rewind();
}

Sprite* Pager::press(const Touch& touch) {
  for (const auto& [arrow, page] : {std::pair{&back_, page_ - 1}, std::pair{&next_, page_ + 1}}) {
    if (!hasPage(page) || !arrow->contains(touch)) continue;
    turnTo(page);
    return arrow;
  }
  return nullptr;
}

void Pager::springUp(std::span<Sprite* const> items) const {
  for (int index = 0; Sprite * item : items) {
    item->setScale(0);
    if (shows(index++)) item->run(backOut(scaleTo(0.4f, 1)));
  }
}

void Pager::turnTo(int page) {
  page_ = page;
  back_.setOpacity(hasPage(page - 1) ? 255 : kDimmed);
  next_.setOpacity(hasPage(page + 1) ? 255 : kDimmed);
}

}  // namespace kh
