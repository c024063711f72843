#include "platform/terminal/frame_writer.h"

#include <algorithm>
#include <cstring>

namespace orvex::platform {
namespace {

// What it takes to slide part of a row, in cells that could be written for as many bytes.
constexpr int kSlideCost = 14;

// Writing this many cells again is no dearer than moving the cursor over them.
constexpr int kShortGap = 3;

using Row = std::span<const pc::TextCell>;

// A stretch of a row that has moved by one cell, as the rest of a line does when a key is typed.
struct Slide {
  int last = 0;
  int saving = 0;  // the changed cells that sliding puts right
};

Slide MeasureSlide(Row before, Row after, int first, bool rightward) {
  Slide slide{.last = first};
  for (int col = first; col + 1 < std::ssize(after); ++col) {
    const int from = rightward ? col : col + 1;
    const int to = rightward ? col + 1 : col;
    if (after[to] != before[from]) break;
    if (after[to] != before[to]) slide = {col + 1, slide.saving + 1};
  }
  return slide;
}

// Whether the cells would take one byte each after one with the attribute.
bool IsPlainText(Row cells, std::uint8_t attribute) {
  return std::all_of(cells.begin(), cells.end(), [attribute](pc::TextCell cell) {
    return cell.attribute == attribute && cell.character >= ' ' && cell.character <= '~';
  });
}

bool Contains(pc::ScreenSize view, int col, int row) {
  return col >= 0 && col < view.cols && row >= 0 && row < view.rows;
}

}  // namespace

std::string_view FrameWriter::Write(const pc::Frame& frame) {
  output_.DropBytes();

  // A graphics mode has no cells, and leaves the terminal blank.
  const pc::ScreenSize view{std::min(frame.cols, terminal_.cols),
                            frame.cells.empty() ? 0 : std::min(frame.rows, terminal_.rows)};
  const Format format{view, frame.monochrome, frame.blink};
  if (format == format_) {
    for (int row = 0; row < view.rows; ++row) UpdateRow(frame, row);
  } else {
    format_ = format;
    Redraw(frame);
  }

  const bool cursorInView = frame.cursor && Contains(view, frame.cursor->col, frame.cursor->row);
  output_.PlaceCursor(cursorInView ? frame.cursor : std::nullopt);
  return output_.Bytes();
}

FrameWriter::Row FrameWriter::WantedRow(const pc::Frame& frame, int row) {
  const Row cells = frame.cells.subspan(row * frame.cols, format_.view.cols);
  const std::optional<pc::Pointer>& pointer = frame.pointer;
  if (!pointer || pointer->row != row || !Contains(format_.view, pointer->col, row)) return cells;
  pointerRow_.assign(cells.begin(), cells.end());
  pointerRow_[pointer->col] = pointer->Over(cells[pointer->col]);
  return pointerRow_;
}

std::span<pc::TextCell> FrameWriter::ShownRow(int row) {
  return std::span(shown_).subspan(row * format_.view.cols, format_.view.cols);
}

void FrameWriter::Redraw(const pc::Frame& frame) {
  shown_.resize(format_.view.cols * format_.view.rows);
  output_.ClearScreen();
  for (int row = 0; row < format_.view.rows; ++row) {
    const Row wanted = WantedRow(frame, row);
    for (int col = 0; col < format_.view.cols; ++col) WriteCell(frame, col, row, wanted[col]);
  }
}

void FrameWriter::UpdateRow(const pc::Frame& frame, int row) {
  const Row wanted = WantedRow(frame, row);
  const Row shown = ShownRow(row);
  if (std::memcmp(wanted.data(), shown.data(), shown.size_bytes()) == 0) return;

  const auto nextChange = [&](int col) -> int {
    return std::mismatch(shown.begin() + col, shown.end(), wanted.begin() + col).first -
           shown.begin();
  };
  if (editsRows_) SlideCells(frame, row, wanted, nextChange(0));
  for (int col = nextChange(0); col < format_.view.cols;) {
    WriteCell(frame, col, row, wanted[col]);
    const int next = nextChange(col + 1);
    const Row gap = wanted.subspan(col + 1, next - col - 1);
    const bool bridged = next < format_.view.cols && std::ssize(gap) <= kShortGap &&
                         IsPlainText(gap, wanted[col].attribute);
    col = bridged ? col + 1 : next;
  }
}

// Deleting a cell at one end and inserting one at the other leaves the rest of the row in place.
void FrameWriter::SlideCells(const pc::Frame& frame, int row, Row wanted, int first) {
  const std::span<pc::TextCell> shown = ShownRow(row);
  for (const bool rightward : {true, false}) {
    const Slide slide = MeasureSlide(shown, wanted, first, rightward);
    if (slide.saving <= kSlideCost) continue;

    const int gap = rightward ? first : slide.last;
    output_.MoveTo(rightward ? slide.last : first, row);
    output_.DeleteCell();
    output_.MoveTo(gap, row);
    output_.InsertCell();
    WriteCell(frame, gap, row, wanted[gap]);
    std::copy(wanted.begin() + first, wanted.begin() + slide.last + 1, shown.begin() + first);
    return;
  }
}

void FrameWriter::WriteCell(const pc::Frame& frame, int col, int row, pc::TextCell cell) {
  const CellLook look = LookOf(cell.attribute, frame);
  output_.MoveTo(col, row);
  output_.SetLook(look, frame.monochrome);
  const bool invisible = frame.monochrome && look.foreground == look.background;
  output_.Put(invisible ? ' ' : cell.character);
  ShownRow(row)[col] = cell;
}

}  // namespace orvex::platform
