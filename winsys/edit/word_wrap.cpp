#include "winsys/edit/word_wrap.h"

#include <algorithm>
#include <string>
#include <vector>

#include "winsys/edit/text_buffer.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

bool Wraps(const EDITINFO& edit) {
  int rows = 0;
  EditGetClientSize(edit, &rows, nullptr);
  return !edit.Has(ES_AUTOHSCROLL) && rows > 1;
}

int WidthOf(const EDITINFO& edit) {
  int columns = 0;
  EditGetClientSize(edit, nullptr, &columns);
  return columns;
}

bool EndsParagraph(std::string_view text, int offset) {
  return IsLineEnd(text, offset) && !IsSoftBreak(text, offset);
}

// Where a line should end, its soft breaks taken for blanks: at the last blank within the width,
// or else at the first beyond it, or with the paragraph. A paragraph's last blank breaks nothing.
// A tab takes the columns up to its stop.
int FindBreak(std::string_view text, int start, int width, int tabWidth) {
  std::optional<int> blank;
  int column = 0;
  int offset = start;
  for (; !EndsParagraph(text, offset); offset = NextCharacter(text, offset)) {
    if (column >= width && blank) return *blank;
    if (text[offset] == ' ' || text[offset] == '\n') blank = offset;
    column = text[offset] == '\t' ? NextTabStop(column, tabWidth) : column + 1;
  }
  return column >= width && blank && NextCharacter(text, *blank) < offset ? *blank : offset;
}

// One reflow. It is planned on the text as it stands and then made in a single splice, so that its
// time is in proportion to the text that it covers.
class Reflow {
 public:
  explicit Reflow(EDITINFO& edit)
      : edit_(edit), text_(edit.View()), width_(WidthOf(edit)), room_(RoomForBreaks(edit)) {}

  void Run(int through) {
    const int begin = edit_.caretLineStart;
    int end = PlanLine(begin);
    while (EndsParagraph(text_, end) ? end < through : !IsKnownWrapped(end)) {
      end = PlanLine(NextCharacter(text_, end));
    }
    const int endFromEnd =
        EndsParagraph(text_, end) ? edit_.length - end : edit_.wrapped.endFromEnd;

    if (!flips_.empty()) Apply();
    edit_.wrapped =
        outOfRoom_ ? WrappedStretch{} : WrappedStretch{width_, edit_.length - begin, endFromEnd};
  }

 private:
  static int RoomForBreaks(const EDITINFO& edit) {
    int room = std::min(edit.BufferSize() - 1 - edit.length,
                        DeliveryRoom(edit.length, edit.lineCount - 1) / 2);
    if (edit.limit != 0) room = std::min(room, edit.limit - edit.length);
    return std::max(room, 0);
  }

  // Whether the rest of the paragraph is right as it is, if a line ends here.
  [[nodiscard]] bool IsKnownWrapped(int lineEnd) const {
    const WrappedStretch& known = edit_.wrapped;
    const int fromEnd = edit_.length - lineEnd;
    return IsSoftBreak(text_, lineEnd) && known.width == width_ && fromEnd <= known.beginFromEnd &&
           fromEnd > known.endFromEnd;
  }

  // Answers where the line ends.
  int PlanLine(int start) {
    const int end = FindBreak(text_, start, width_, edit_.ShownTabWidth());
    const std::string_view upToEnd = text_.substr(0, end);
    for (int at = EditScanLineEnd(upToEnd, start); at < end;
         at = EditScanLineEnd(upToEnd, at + 1)) {
      flips_.push_back(at);
      ++room_;
    }
    if (IsLineEnd(text_, end)) return end;
    if (room_ == 0) {
      outOfRoom_ = true;
      return EditScanLineEnd(text_, end);
    }
    flips_.push_back(end);
    --room_;
    return end;
  }

  void Apply() {
    std::string reflowed;
    TextRange covered{flips_.front(), flips_.front()};
    int caret = edit_.caret;
    for (const int flip : flips_) {
      const bool breaks = text_[flip] == ' ';
      reflowed += Slice(text_, {covered.end, flip});
      reflowed += breaks ? kSoftBreak : " ";
      covered.end = flip + (breaks ? 1 : kSoftBreak.size());
      if (flip < edit_.caret) caret += breaks ? 1 : -1;
    }
    EditSplice(edit_, covered, reflowed);
    EditMoveCaret(edit_, caret);
    edit_.leftColumn = 0;
    edit_.Invalidate(Repaint::kAll);
  }

  EDITINFO& edit_;
  const std::string_view text_;
  const int width_;
  int room_;  // for how many more soft breaks
  bool outOfRoom_ = false;
  std::vector<int> flips_;  // the blanks to break at and the soft breaks to join, in order
};

}  // namespace

void EditWordWrap(EDITINFO& edit, int through) {
  if (Wraps(edit)) Reflow(edit).Run(std::min(through, edit.length));
}

void EditWrapAll(EDITINFO& edit) {
  EditMoveCaret(edit, 0);
  EditWordWrap(edit, edit.length);
}

// Any two lines in a row fill the width, or the second would have started on the first; and no
// character takes more columns than a tab.
int EditRoomForSoftBreaks(const EDITINFO& edit, int length, int tabs) {
  const int columns = length + tabs * (edit.tabWidth - 1);
  return Wraps(edit) ? 2 * columns / WidthOf(edit) + 1 : 0;
}

}  // namespace orvex
