#include "winsys/window/covered_screen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "winsys/window/owner_map.h"
#include "winsys/window/tree.h"

namespace orvex {
namespace {

// A plain pointer, which outlasts any cover that a global holds at exit.
CoveredScreen* NewestCovered = nullptr;

}  // namespace

// Keeps the cells under each cover as the windows under it write them.
class CoverWatch {
 public:
  // A window within a cover lies in front of every cover that came before it.
  template <typename Write>
  static void ForEachBehind(const WINDOW& writer, const RECT& rect, Write write) {
    for (CoveredScreen* covered = NewestCovered; covered; covered = covered->older_) {
      if (covered->cover_ && HangsFrom(writer, *covered->cover_)) return;
      const RECT common = Intersection(rect, covered->cells_.rect());
      if (!covered->changed_ && !common.IsEmpty()) write(*covered, common);
    }
  }

  // What lies under a cover is what lies under it and the covers that came after it.
  static void FindBeneath(const CoveredScreen& covered, std::span<HWND> owners) {
    std::vector<const WINDOW*> covers;
    for (const CoveredScreen* newer = &covered; newer; newer = newer->newer_) {
      if (newer->cover_) covers.push_back(newer->cover_.get());
    }
    WinOwnersBeneath(covers, covered.cells_.rect(), owners);
  }

  static void Write(const WINDOW& writer, int row, int col, std::span<const Cell> cells) {
    const RECT written = RectOfSize(col, row, static_cast<int>(cells.size()), 1);
    ForEachBehind(writer, written, [&](CoveredScreen& covered, const RECT& common) {
      for (int x = common.left; x <= common.right; ++x) {
        const int i = Index(covered, row, x);
        const Cell& cell = cells[x - col];
        if (covered.beneath_[i] == writer.hwnd && cell.ch != kMaskChar) covered.now_[i] = cell;
      }
    });
  }

  // A shadow falls on whatever lies there.
  static void Recolor(const WINDOW& writer, const RECT& rect, Attr attr) {
    ForEachBehind(writer, rect, [attr](CoveredScreen& covered, const RECT& common) {
      for (int row = common.top; row <= common.bottom; ++row) {
        for (int col = common.left; col <= common.right; ++col) {
          covered.now_[Index(covered, row, col)].attr = attr;
        }
      }
    });
  }

  static void Change(const WINDOW& writer, const RECT& rect) {
    ForEachBehind(writer, rect,
                  [](CoveredScreen& covered, const RECT&) { covered.changed_ = true; });
  }

 private:
  static int Index(const CoveredScreen& covered, int row, int col) {
    const RECT& rect = covered.cells_.rect();
    return (row - rect.top) * rect.Width() + (col - rect.left);
  }
};

CoveredScreen::CoveredScreen(CoveredScreen&& other) noexcept { *this = std::move(other); }

// The cells keep their place among the others, which is that of the moment they were taken.
CoveredScreen& CoveredScreen::operator=(CoveredScreen&& other) noexcept {
  if (this == &other) return *this;
  Unlink();
  cells_ = std::move(other.cells_);
  cover_ = std::move(other.cover_);
  now_ = std::move(other.now_);
  beneath_ = std::move(other.beneath_);
  scratch_ = std::move(other.scratch_);
  changed_ = other.changed_;
  linked_ = std::exchange(other.linked_, false);
  older_ = std::exchange(other.older_, nullptr);
  newer_ = std::exchange(other.newer_, nullptr);
  if (linked_) {
    (newer_ ? newer_->older_ : NewestCovered) = this;
    if (older_) older_->newer_ = this;
  }
  return *this;
}

CoveredScreen::~CoveredScreen() { Unlink(); }

CoveredScreen CoveredScreen::Take(const WINDOW& cover, const RECT& rect) {
  CoveredScreen taken;
  const WindowRef coverRef(cover.hwnd);
  SavedScreen cells = SavedScreen::Take(rect);
  const RECT& saved = cells.rect();
  const int area = RectArea(&saved);
  auto now = Buffer<Cell>::OfSize(area);
  auto beneath = Buffer<HWND>::OfSize(area);
  auto scratch = Buffer<HWND>::OfSize(area);
  if (!cells || !now || !beneath || !scratch || !coverRef) return taken;
  for (int i = 0; i < area; ++i) {
    const Cell* cell = cells.At(saved.top + i / saved.Width(), saved.left + i % saved.Width());
    if (!cell) return taken;  // a hook keeps them, in a form that cannot be compared
    now[i] = *cell;
  }
  taken.cells_ = std::move(cells);
  taken.cover_ = coverRef;
  taken.now_ = std::move(now);
  taken.beneath_ = std::move(beneath);
  taken.scratch_ = std::move(scratch);
  taken.older_ = std::exchange(NewestCovered, &taken);
  if (taken.older_) taken.older_->newer_ = &taken;
  taken.linked_ = true;
  CoverWatch::FindBeneath(taken, taken.beneath_.span());
  return taken;
}

bool CoveredScreen::Restore() const {
  if (!cells_ || !IsCurrent()) return false;
  cells_.Restore();
  return true;
}

// Windows may come and go under the cover, and back, while it is open; only how they stand at the
// end counts.
bool CoveredScreen::IsCurrent() const {
  if (changed_) return false;
  CoverWatch::FindBeneath(*this, scratch_.span());
  if (!std::ranges::equal(scratch_.span(), beneath_.span())) return false;
  const RECT& rect = cells_.rect();
  const auto now = now_.span();
  for (int i = 0; i < std::ssize(now); ++i) {
    if (now[i] != *cells_.At(rect.top + i / rect.Width(), rect.left + i % rect.Width())) {
      return false;
    }
  }
  return true;
}

void CoveredScreen::Unlink() {
  if (!std::exchange(linked_, false)) return;
  (newer_ ? newer_->older_ : NewestCovered) = older_;
  if (older_) older_->newer_ = newer_;
  older_ = newer_ = nullptr;
}

bool AnyScreenCovered() { return NewestCovered != nullptr; }

void NoteWrite(const WINDOW& writer, int row, int col, std::span<const Cell> cells) {
  CoverWatch::Write(writer, row, col, cells);
}

void NoteRecolor(const WINDOW& writer, const RECT& rect, Attr attr) {
  CoverWatch::Recolor(writer, rect, attr);
}

void NoteChange(const WINDOW& writer, const RECT& rect) { CoverWatch::Change(writer, rect); }

}  // namespace orvex
