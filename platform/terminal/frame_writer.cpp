#include "platform/terminal/frame_writer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace orvex::platform {
namespace {

// What the writer weighs, each in the cells that could be written for as many bytes: a plain cell
// takes one byte, and a sequence that would spare writing cells must spare more than it costs.
// Moves are chosen by their length in bytes (OutputBuffer::MoveTo).

// Deleting a cell and inserting one, to slide part of a row: the two sequences of three bytes and
// the moves to them, of four bytes each.
constexpr int kSlideCost = 14;

// Deleting lines and inserting as many, to scroll rows: the two sequences of three bytes or more
// and the moves to them, of up to six bytes each, with a little to spare. What the lines that open
// blank lose is counted against the saving.
constexpr int kScrollCost = 24;

// Erasing a row from a column to its end: the sequence.
constexpr int kEraseCost = 3;

// Moving on past the blanks that an erase has left, where cells follow them.
constexpr int kMoveCost = 5;

// Unchanged cells in a gap this short between changes are written again rather than skipped: as
// plain text they take no more bytes than the shortest move over them.
constexpr int kShortGap = 3;

// Rows are looked for this far up and down. A page of a list or a text goes further, and is written
// anew.
constexpr int kFarthestScroll = 4;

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

// Where a run of blanks in one attribute that starts at the column ends.
int BlankRunEnd(Row cells, int col) {
  const pc::TextCell blank{' ', cells[col].attribute};
  while (col < std::ssize(cells) && cells[col] == blank) ++col;
  return col;
}

// Where the blanks in the attribute of the row's last cell begin that run to its end.
int BlankTail(Row cells) {
  int first = static_cast<int>(cells.size());
  while (first > 0 && cells[first - 1] == pc::TextCell{' ', cells.back().attribute}) --first;
  return first;
}

int SameCells(Row a, Row b) {
  int same = 0;
  for (std::size_t col = 0; col < a.size(); ++col) same += a[col] == b[col];
  return same;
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
    if (editsRows_) ScrollRows(frame);
    for (int row = 0; row < view.rows; ++row) UpdateRow(frame, row);
  } else {
    format_ = format;
    Redraw(frame);
  }

  const bool cursorInView = frame.cursor && Contains(view, frame.cursor->col, frame.cursor->row);
  output_.PlaceCursor(cursorInView ? frame.cursor : std::nullopt);
  return output_.Bytes();
}

std::string_view FrameWriter::WriteNotice(std::string_view line) {
  output_.DropBytes();
  format_ = {};
  output_.ClearScreen();
  for (const char character : line.substr(0, terminal_.cols)) output_.Put(character);
  output_.PlaceCursor(std::nullopt);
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
  const int blankTail = BlankTail(wanted);
  bool tailWeighed = false;
  for (int col = nextChange(0); col < format_.view.cols;) {
    if (col >= blankTail && !std::exchange(tailWeighed, true)) {
      const int changes =
          format_.view.cols - col - SameCells(wanted.subspan(col), shown.subspan(col));
      if (changes > kEraseCost && EraseRest(frame, col, row, wanted)) return;
    }
    WriteCell(frame, col, row, wanted[col]);
    const int next = nextChange(col + 1);
    const Row gap = wanted.subspan(col + 1, next - col - 1);
    const bool bridged = next < format_.view.cols && std::ssize(gap) <= kShortGap &&
                         IsPlainText(gap, wanted[col].attribute);
    col = bridged ? col + 1 : next;
  }
}

// Rows that have moved up or down together, as the lines of a text do when it scrolls, are moved
// on the terminal by deleting the lines that leave and inserting blank ones where others arrive.
// The rows below stay where they are.
void FrameWriter::ScrollRows(const pc::Frame& frame) {
  const int rows = format_.view.rows;
  std::vector<Row> wanted;
  std::vector<int> inPlace{0};  // cells already right, summed over the rows before
  for (int row = 0; row < rows; ++row) {
    wanted.push_back(WantedRow(frame, row));
    inPlace.push_back(inPlace.back() + SameCells(wanted.back(), ShownRow(row)));
  }
  const auto rightInPlace = [&](int first, int end) { return inPlace[end] - inPlace[first]; };
  // A move puts right no more cells than are wrong, and pays only where more are wrong than it
  // costs.
  if (rows * format_.view.cols - rightInPlace(0, rows) <= kScrollCost) return;

  // Every band of rows and every shift up to the farthest is weighed, the nearest shifts first, and
  // the first that saves the most cells is made if it saves more than it costs. Rows [top, bottom]
  // taking what is shown `shift` rows further down save the cells that the move makes right, less
  // those that were right where they stood, and less those that were right in the rows that the
  // move opens blank.
  Scroll best;
  int bestSaving = kScrollCost;
  for (int distance = 1; distance < std::min(kFarthestScroll + 1, rows); ++distance) {
    for (const int shift : {distance, -distance}) {
      std::vector<int> moved{0};  // cells that the shift makes right, summed over the rows before
      for (int row = 0; row < rows; ++row) {
        const bool within = row + shift >= 0 && row + shift < rows;
        moved.push_back(moved.back() +
                        (within ? SameCells(wanted[row], ShownRow(row + shift)) : 0));
      }
      for (int top = std::max(0, -shift); top < rows; ++top) {
        for (int bottom = top; bottom + std::max(0, shift) < rows; ++bottom) {
          // The blank lines open below the band when it goes up, and above it when it goes down.
          const int arriving = shift > 0 ? rightInPlace(bottom + 1, bottom + 1 + shift)
                                         : rightInPlace(top + shift, top);
          const int saving =
              moved[bottom + 1] - moved[top] - rightInPlace(top, bottom + 1) - arriving;
          if (saving > bestSaving) {
            bestSaving = saving;
            best = {top, bottom, shift};
          }
        }
      }
    }
  }
  if (best.shift != 0) MoveRows(frame, best, wanted);
}

void FrameWriter::MoveRows(const pc::Frame& frame, const Scroll& scroll,
                           const std::vector<Row>& wanted) {
  const int count = std::abs(scroll.shift);
  const bool upward = scroll.shift > 0;
  const int arriving = upward ? scroll.bottom + 1 : scroll.top - count;
  output_.MoveTo(0, upward ? scroll.top : scroll.bottom - count + 1);
  output_.DeleteRows(count);
  output_.MoveTo(0, arriving);
  output_.InsertRows(count);

  const int cols = format_.view.cols;
  const auto rowAt = [&](int row) { return shown_.begin() + row * cols; };
  if (upward) {
    std::copy(rowAt(scroll.top + count), rowAt(scroll.bottom + count + 1), rowAt(scroll.top));
  } else {
    std::copy_backward(rowAt(scroll.top - count), rowAt(scroll.bottom - count + 1),
                       rowAt(scroll.bottom + 1));
  }
  // The blank lines have whatever colours the terminal gives them.
  for (int row = arriving; row < arriving + count; ++row) {
    for (int col = 0; col < cols;) {
      const int end = BlankRunEnd(wanted[row], col);
      const bool erase = end - col > kEraseCost + (end < cols ? kMoveCost : 0);
      if (erase && EraseRest(frame, col, row, wanted[row])) {
        col = end;
      } else {
        WriteCell(frame, col, row, wanted[row][col]);
        ++col;
      }
    }
  }
}

// Blanks from the column to the row's end. False where a terminal would not erase in the colours
// of the cells, and where the frame is narrower than the terminal: an erase runs to the terminal's
// edge, and would colour the cells beyond the frame, which stay blank in the terminal's own
// colours. The cells after the run of blanks must be written again.
bool FrameWriter::EraseRest(const pc::Frame& frame, int col, int row, Row wanted) {
  if (!erasesInColour_ || frame.monochrome || format_.view.cols != terminal_.cols) return false;
  const int end = BlankRunEnd(wanted, col);
  output_.MoveTo(col, row);
  output_.SetLook(LookOf(wanted[col].attribute, frame), false);
  output_.EraseToEnd();
  std::copy(wanted.begin() + col, wanted.begin() + end, ShownRow(row).begin() + col);
  return true;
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
