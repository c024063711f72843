#include "platform/terminal/output_buffer.h"

#include <utility>

namespace orvex::platform {
namespace {

constexpr std::string_view kIntroducer = "\x1b[";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kChooseLineDrawing = "\x1b)0";
constexpr char kShiftOut = '\x0e';
constexpr char kShiftIn = '\x0f';

// More bytes than this may reach the screen in pieces, with the cursor seen darting about.
constexpr std::size_t kLargeUpdate = 512;

// The strings below are all short enough to need no allocation.
std::string Counted(int count, char finalByte) {
  return std::string(kIntroducer) + (count == 1 ? "" : std::to_string(count)) + finalByte;
}

std::string Shorter(const std::string& a, const std::string& b) {
  return b.size() < a.size() ? b : a;
}

// `step` is the control code that goes one cell the same way. Up to three are shorter than a
// sequence with a count, which takes four bytes or more.
std::string Steps(int count, char finalByte, char step) {
  constexpr int kSequenceLength = 4;
  return count < kSequenceLength ? std::string(count, step) : Counted(count, finalByte);
}

// Going straight to a column or a row is for the terminals that know more than a VT100.
std::string MoveAlongRow(int from, int to, bool toColumn) {
  if (to == from) return "";
  if (to == 0) return "\r";
  const std::string relative = to > from
                                   ? Counted(to - from, 'C')
                                   : Shorter(Steps(from - to, 'D', '\b'), '\r' + Counted(to, 'C'));
  return toColumn ? Shorter(relative, Counted(to + 1, 'G')) : relative;
}

std::string MoveAlongColumn(int from, int to, bool toRow) {
  if (to == from) return "";
  const std::string relative = to < from ? Counted(from - to, 'A') : Steps(to - from, 'B', '\n');
  return toRow ? Shorter(relative, Counted(to + 1, 'd')) : relative;
}

std::string MoveAnywhere(int col, int row) {
  if (col == 0) return Counted(row + 1, 'H');
  return std::string(kIntroducer) + std::to_string(row + 1) + ';' + std::to_string(col + 1) + 'H';
}

// One "select graphic rendition" sequence, written as its parameters are added.
class Rendition {
 public:
  static constexpr int kPlain = 0;
  static constexpr int kBold = 1;
  static constexpr int kUnderlined = 4;
  static constexpr int kBlinking = 5;
  static constexpr int kReverse = 7;
  static constexpr int kNormalIntensity = 22;
  static constexpr int kSteady = 25;
  static constexpr int kForeground = 30;
  static constexpr int kBackground = 40;

  explicit Rendition(std::string& bytes) : bytes_(bytes) { bytes_ += kIntroducer; }
  Rendition(const Rendition&) = delete;
  Rendition& operator=(const Rendition&) = delete;
  ~Rendition() { bytes_.back() = 'm'; }

  void Add(int parameter) { (bytes_ += std::to_string(parameter)) += ';'; }

  // The PC counts blue, green, red; a terminal red, green, blue.
  void AddColor(int layer, std::uint8_t color) {
    constexpr int kAnsiOrder[] = {0, 4, 2, 6, 1, 5, 3, 7};
    constexpr int kBrightOffset = 60;
    Add(layer + kAnsiOrder[color & ~kBright] + (color & kBright ? kBrightOffset : 0));
  }

 private:
  std::string& bytes_;
};

}  // namespace

void OutputBuffer::ClearScreen() {
  bytes_ += "\x1b[m\x1b[H\x1b[J";
  place_ = Place{};
  look_.reset();
}

void OutputBuffer::MoveTo(int col, int row) {
  if (!place_) {
    bytes_ += MoveAnywhere(col, row);
  } else if (place_->col != col || place_->row != row) {
    bytes_ +=
        Shorter(MoveAnywhere(col, row), MoveAlongRow(place_->col, col, kind_.editsRows) +
                                            MoveAlongColumn(place_->row, row, kind_.editsRows));
  }
  place_ = Place{col, row};
}

void OutputBuffer::SetLook(const CellLook& look, bool monochrome) {
  if (look_ == look) return;
  monochrome ? SetMonochromeLook(look) : SetColors(look);
  look_ = look;
}

void OutputBuffer::SetColors(const CellLook& look) {
  Rendition rendition(bytes_);
  if (look.blinking != (look_ && look_->blinking)) {
    rendition.Add(look.blinking ? Rendition::kBlinking : Rendition::kSteady);
  }
  if (!look_ || look_->foreground != look.foreground) {
    if (kind_.brightIsBold && look_ && look_->foreground & kBright && !(look.foreground & kBright))
      rendition.Add(Rendition::kNormalIntensity);
    rendition.AddColor(Rendition::kForeground, look.foreground);
  }
  if (!look_ || look_->background != look.background) {
    rendition.AddColor(Rendition::kBackground, look.background);
  }
}

// In the terminal's own two colours, whichever they are.
void OutputBuffer::SetMonochromeLook(const CellLook& look) {
  Rendition rendition(bytes_);
  rendition.Add(Rendition::kPlain);
  if (look.foreground & kBright) rendition.Add(Rendition::kBold);
  if (look.underlined) rendition.Add(Rendition::kUnderlined);
  if (look.blinking) rendition.Add(Rendition::kBlinking);
  if (look.background != kBlack) rendition.Add(Rendition::kReverse);
}

void OutputBuffer::Put(std::uint8_t character) {
  const EncodedGlyph& glyph = glyphs_[character];
  if (glyph.lineDrawing != lineDrawing_) ShiftTo(glyph.lineDrawing);
  bytes_ += glyph.View();
  // Terminals differ on where the last column leaves the cursor.
  if (place_ && ++place_->col == terminalCols_) place_.reset();
}

void OutputBuffer::ShiftTo(bool lineDrawing) {
  if (lineDrawing && !std::exchange(lineDrawingChosen_, true)) bytes_ += kChooseLineDrawing;
  bytes_ += lineDrawing ? kShiftOut : kShiftIn;
  lineDrawing_ = lineDrawing;
}

void OutputBuffer::InsertCell() { bytes_ += Counted(1, '@'); }

void OutputBuffer::DeleteCell() { bytes_ += Counted(1, 'P'); }

void OutputBuffer::EraseToEnd() { bytes_ += Counted(1, 'K'); }

void OutputBuffer::InsertRows(int count) {
  bytes_ += Counted(count, 'L');
  ToFirstColumn();
}

void OutputBuffer::DeleteRows(int count) {
  bytes_ += Counted(count, 'M');
  ToFirstColumn();
}

// Some terminals leave the cursor's column as it was after a line is opened or closed, others go
// to the first; from the first column, both stay there.
void OutputBuffer::ToFirstColumn() {
  if (place_ && place_->col == 0) return;
  bytes_ += '\r';
  if (place_) place_->col = 0;
}

void OutputBuffer::PlaceCursor(const std::optional<pc::TextCursor>& cursor) {
  if (cursorVisible_ != false && (!cursor || bytes_.size() > kLargeUpdate)) {
    bytes_.insert(0, kHideCursor);
    cursorVisible_ = false;
  }
  if (!cursor) return;

  MoveTo(cursor->col, cursor->row);
  if (blockCursor_ != cursor->block)
    bytes_ += cursor->block ? kind_.blockCursor : kind_.underlineCursor;
  if (cursorVisible_ != true) bytes_ += kShowCursor;
  blockCursor_ = cursor->block;
  cursorVisible_ = true;
}

}  // namespace orvex::platform
