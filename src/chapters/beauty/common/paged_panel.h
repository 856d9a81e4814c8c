#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chapters/common/pager.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace kh {

/// A tray at the side of the screen with rows of thumbnails. It shows one page of one row, between two
/// arrows. One thumbnail of each row can be marked, which greys it. Rows and slots count from 0.
class PagedPanel : public Layer {
 public:
  struct Piece {
    std::string_view picture;
    Vec2 point;
    float rotation = 0;
  };
  struct Look {
    Piece tray;
    Piece next;
    Piece back;
  };
  struct Layout {
    /// Taken in turn, over and over.
    std::span<const Vec2> places;
    int perPage;
    int mostItems;
    /// Without arrows only the first page is ever seen.
    bool hasArrows = true;
  };

  static constexpr int kNoSlot = -1;

  explicit PagedPanel(const Look& look);

  /// Moves the panel, in place of any move under way.
  void slide(ActionPtr move);

  /// Adds a hidden row of the pictures named for 1, 2 and so on, up to the first that is missing.
  void addRow(const Layout& layout, const std::function<std::string(int item)>& pictureOf);
  /// Shows the row's first page at once.
  void showRow(int row);
  int row() const { return row_; }

  /// Turns the page if an active arrow is under the finger, and says whether it did.
  bool turnPage(const Touch& touch);
  /// The slot under the finger. Thumbnails that are leaving with their page do not count.
  std::optional<int> slotAt(const Touch& touch) const;
  /// Of the row on show; the slot must be filled.
  Sprite& thumb(int slot) const { return *shownRow().thumbs.at(static_cast<std::size_t>(slot)); }
  /// Has the thumbnails on show swell, one after the other.
  void ripple();

  /// Marks that slot alone in its row; one that holds nothing leaves the row unmarked.
  void mark(int row, int slot);
  bool isMarked(int slot) const;

 private:
  struct Row {
    Layout layout;
    std::vector<Sprite*> thumbs;
  };

  Sprite& addPiece(const Piece& piece);
  const Row& shownRow() const { return rows_.at(static_cast<std::size_t>(row_)); }
  /// Short or empty where the row ends.
  std::span<Sprite* const> thumbsOnShow() const;

  Pager pager_;
  std::vector<Row> rows_;
  int row_ = 0;
};

}  // namespace kh
