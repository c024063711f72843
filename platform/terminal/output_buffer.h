// Bytes on their way to the terminal, and the state that they will leave it in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cell_look.h"
#include "platform/pc/frame.h"
#include "platform/terminal/glyph_encoding.h"
#include "platform/terminal/terminal_kind.h"

namespace orvex::platform {

// Each call adds the fewest bytes that will do, and none if the terminal is in that state already.
// The terminal must not wrap at its right edge, nor turn a line feed into a new line.
class OutputBuffer {
 public:
  // Assumes nothing of the terminal but its width: whatever wrote before may have left it in any
  // colours, anywhere, and shifted to line drawing or not.
  OutputBuffer(int terminalCols, const TerminalKind& kind, const GlyphEncoding& glyphs)
      : terminalCols_(terminalCols), kind_(kind), glyphs_(glyphs) {}

  void ClearScreen();
  void MoveTo(int col, int row);
  void SetLook(const CellLook& look, bool monochrome);
  void Put(std::uint8_t character);

  // Open and close a gap of one cell under the cursor, moving the rest of the row.
  void InsertCell();
  void DeleteCell();

  // Blanks from the cursor to the row's end, in the colours set.
  void EraseToEnd();

  // Open and close lines at the cursor's row, moving the rows below it. The cursor is left in the
  // first column.
  void InsertRows(int count);
  void DeleteRows(int count);

  // The last call for a frame. Nothing hides the cursor.
  void PlaceCursor(const std::optional<pc::TextCursor>& cursor);

  [[nodiscard]] std::string_view Bytes() const { return bytes_; }
  void DropBytes() { bytes_.clear(); }

 private:
  struct Place {
    int col = 0;
    int row = 0;
  };

  void SetColors(const CellLook& look);
  void SetMonochromeLook(const CellLook& look);
  void ShiftTo(bool lineDrawing);
  void ToFirstColumn();

  int terminalCols_;
  TerminalKind kind_;
  GlyphEncoding glyphs_;
  std::optional<bool> lineDrawing_;
  bool lineDrawingChosen_ = false;  // as the second character set
  std::string bytes_;
  std::optional<Place> place_;
  std::optional<CellLook> look_;
  std::optional<bool> cursorVisible_;
  std::optional<bool> blockCursor_;
};

}  // namespace orvex::platform
