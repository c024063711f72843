// From the machine's frames to the bytes that make a terminal show them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/pc/frame.h"
#include "platform/pc/settings.h"
#include "platform/terminal/output_buffer.h"

namespace orvex::platform {

class FrameWriter {
 public:
  // For a terminal that may show anything. A frame of another size is cut or padded.
  FrameWriter(pc::ScreenSize terminal, const TerminalKind& kind, const GlyphEncoding& glyphs)
      : terminal_(terminal),
        editsRows_(kind.editsRows),
        erasesInColour_(kind.editsRows && kind.erasesInColour),
        output_(terminal.cols, kind, glyphs) {}

  // What turns the frame before into this one. The view is valid until the next call.
  std::string_view Write(const pc::Frame& frame);

  // A line alone on a cleared screen in the terminal's own colours, as much of it as fits, and no
  // cursor. The next frame is drawn whole. The view is valid until the next call.
  std::string_view WriteNotice(std::string_view line);

 private:
  using Row = std::span<const pc::TextCell>;

  // All that changes the meaning of every cell at once.
  struct Format {
    pc::ScreenSize view;
    bool monochrome = false;
    bool blink = false;

    friend bool operator==(const Format&, const Format&) = default;
  };

  // Rows from top to bottom that take what is shown `shift` rows further down, or up if negative.
  struct Scroll {
    int top = 0;
    int bottom = 0;
    int shift = 0;
  };

  Row WantedRow(const pc::Frame& frame, int row);
  std::span<pc::TextCell> ShownRow(int row);
  void Redraw(const pc::Frame& frame);
  void ScrollRows(const pc::Frame& frame);
  void MoveRows(const pc::Frame& frame, const Scroll& scroll, const std::vector<Row>& wanted);
  void UpdateRow(const pc::Frame& frame, int row);
  bool EraseRest(const pc::Frame& frame, int col, int row, Row wanted);
  void SlideCells(const pc::Frame& frame, int row, Row wanted, int first);
  void WriteCell(const pc::Frame& frame, int col, int row, pc::TextCell cell);

  pc::ScreenSize terminal_;
  bool editsRows_;
  bool erasesInColour_;
  OutputBuffer output_;
  Format format_;
  std::vector<pc::TextCell> shown_;
  std::vector<pc::TextCell> pointerRow_;
};

}  // namespace orvex::platform
