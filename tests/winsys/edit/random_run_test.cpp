// Seeded runs of keys, clicks, drags, pastes and messages, checked against a plain string.
#include <algorithm>
#include <array>
#include <random>
#include <tuple>

#include <orvex/geometry.h>
#include <orvex/paint.h>
#include <orvex/scroll_bars.h>

#include "tests/winsys/edit/edit_fixture.h"
#include "winsys/edit/edit_record.h"
#include "winsys/edit/word_wrap.h"
#include "winsys/screen/scoped_value.h"

namespace orvex::test {
namespace {

constexpr int kSteps = 2500;
// Five of the 19 characters are blanks, so that words end often and lines have places to wrap.
constexpr std::string_view kAlphabet = "abcdefghijk     \t\n~";

constexpr auto kMovementKeys = std::to_array<WORD>(
    {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyHome, kKeyEnd, kKeyPageUp, kKeyPageDown,
     kKeyCtrlLeft, kKeyCtrlRight, kKeyCtrlHome, kKeyCtrlEnd, kKeyShiftLeft, kKeyShiftRight,
     kKeyShiftUp, kKeyShiftDown, kKeyShiftHome, kKeyShiftEnd, kKeyInsert});

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the replacement; otherwise the "\n" within "\r\n" would be found
  // again without end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The model has one byte for each character: a line feed for a hard break, a blank for a soft one.
// It takes from the control only where a movement has left the caret and the selection.
class RandomRun : public EditTest, public testing::WithParamInterface<std::tuple<DWORD, unsigned>> {
 protected:
  // Seven of the sixteen draws type a character and three move the caret. Each action that edits
  // the text changes the model before it sends anything, because the place is read from the
  // control and moves with the edit.
  void Step() {
    switch (Below(16)) {
      case 0: return Insert(RandomText(Below(60)));
      case 1: return Cut();
      case 2: return Delete();
      case 3: return Backspace();
      case 4:
      case 5:
      case 6: Key(kMovementKeys[Below(kMovementKeys.size())]); return;
      case 7: return UseMouse();
      case 8: return SendOddMessage();
      default: return Type(kAlphabet[Below(kAlphabet.size())]);
    }
  }

  void Check() {
    ASSERT_EQ(Text(), Replaced(model_, "\n", "\r\n"));
    const EDITINFO& info = Info();
    const std::string_view stored = Stored();
    ASSERT_LE(std::max({info.caret, info.selAnchor, info.selEnd}), std::ssize(stored));
    ASSERT_GE(std::min({info.caret, info.selAnchor, info.selEnd, info.leftColumn}), 0);
    // The caret may stand on the "\n" of a soft break, but not between its two bytes.
    ASSERT_NE(Stored()[info.caret], '\r');
    ASSERT_EQ(info.lineCount, std::ranges::count(stored, '\n') + 1);
    // Lines are counted from 1 in the record, hence the 1 added to the breaks before the caret.
    ASSERT_EQ(info.caretLine, std::ranges::count(stored.substr(0, info.caret), '\n') + 1);
    ASSERT_TRUE(info.topLine >= 1 && info.topLine <= info.caretLine);
    // A hidden cursor turns into a point outside the client area and fails here.
    ASSERT_TRUE(info.window.rcClient.Contains(screen.Cursor().value_or(POINT(-1, -1))));

    // The screen as the edits left it has to equal a full repaint, or some cell was not brought up
    // to date.
    const std::string shown = Look();
    RepaintWindow(edit);
    ASSERT_EQ(shown, Look());
  }

 private:
  // count must not be 0, as it is the divisor.
  int Below(std::size_t count) { return random_() % count; }
  [[nodiscard]] EDITINFO& Info() const { return *EditGetInfo(*WinFromHandle(edit)); }

  [[nodiscard]] std::string Look() const {
    return screen.Picture(edit) + screen.Colors(Info().window.rcWindow);
  }

  std::string RandomText(int length) {
    std::string text(length, ' ');
    for (char& ch : text) ch = Below(40) == 0 ? '\xFF' : kAlphabet[Below(kAlphabet.size())];
    return text;
  }

  // A soft break has two bytes in the buffer and one in the model, so each CR up to and including
  // the offset is taken off. In "ab\n\rcd" the c is at 4 with one CR before it, which makes 3, its
  // place in "ab cd".
  [[nodiscard]] int InModel(int offset) const {
    return offset - std::count(Stored(), Stored() + std::min(offset + 1, Info().length), '\r');
  }

  // The start and the size, which is 0 at the caret when nothing is selected.
  [[nodiscard]] Pair Selected() const {
    // The record keeps the last selected character itself, and either end may be the lower one.
    // The size is held to the model, since the end may lie on the terminating zero.
    const auto [first, last] = std::minmax({InModel(Info().selAnchor), InModel(Info().selEnd)});
    const int size = std::min<int>(last + 1, model_.size()) - first;
    return Info().Is(kEditSelection) && size > 0 ? Pair(first, size)
                                                 : Pair(InModel(Info().caret), 0);
  }

  void Type(char ch) {
    auto [start, size] = Selected();
    const bool overwrites = !Info().Is(kEditInsertMode) && ch != '\n';
    int after = Info().caret;
    // Overwriting replaces the selection and also the character behind it, so that is the one to
    // look at.
    if (size > 0) after = std::max(Info().selAnchor, Info().selEnd) + 1;
    after = std::min(after, Info().length);
    // Steps over the second byte of a soft break to the character that begins the line.
    if (Stored()[after] == '\r') ++after;
    // A break, soft or hard, is not overwritten. At the end of the text size grows too, but
    // replace stops at the end of the string.
    if (overwrites && Stored()[after] != '\n') ++size;
    model_.replace(start, size, 1, ch);
    Key(ch == '\n' ? kKeyEnter : ch);
    EXPECT_EQ(InModel(Info().caret), start + 1);
    if (ch != '\n') ExpectNothingLeftToWrap();
  }

  // A reflow stops where it knows the rest to be right. One that knows nothing must agree.
  void ExpectNothingLeftToWrap() const {
    EDITINFO& info = Info();
    // A copy, because Stored() points into the buffer that the wrap works on.
    const std::string before = Stored();
    const ScopedValue<WrappedStretch> forgotten(info.wrapped, {});
    EditWordWrap(info);
    EXPECT_EQ(Stored(), before);
  }

  void Insert(const std::string& block) {
    // cut_ mirrors the clipboard, so it changes just where the clipboard does: in Cut with
    // something selected and in the paste below.
    const auto [start, size] = Selected();
    const bool pastesCut = Below(2) == 0 && !cut_.empty();
    model_.replace(start, size, pastesCut ? cut_ : block);
    if (pastesCut) {
      Key(kKeyF9);
    } else if (Info().Is(kEditSelection)) {
      // Needs a selection, as EM_REPLACESEL is refused without one; that is why the other case
      // pastes.
      Send(EM_REPLACESEL, 0, ToLParam(block.c_str()));
    } else {
      Paste(Replaced(block, "\n", "\r\n"));
      cut_ = block;
    }
    EXPECT_EQ(InModel(Info().caret), start);
  }

  void Cut() {
    const auto [start, size] = Selected();
    if (size > 0) cut_ = model_.substr(start, size);
    model_.erase(start, size);
    Send(WM_CUT);
  }

  void Delete() {
    const auto [start, size] = Selected();
    // Asks for the flag and not the size: a selection that covers nothing in the model has size 0,
    // and Delete then removes nothing, where a bare caret would lose one character.
    model_.erase(start, Info().Is(kEditSelection) ? size : 1);
    Key(kKeyDelete);
  }

  void Backspace() {
    // Goes by the caret alone, so a selection is not deleted by Backspace.
    const int caret = InModel(Info().caret);
    if (caret > 0) model_.erase(caret - 1, 1);
    Key(kKeyBackspace);
    EXPECT_EQ(InModel(Info().caret), std::max(caret - 1, 0));
  }

  void UseMouse() {
    const RECT client = Info().window.rcClient;
    const auto cell = [&] {
      return POINT{client.left + Below(client.Width()), client.top + Below(client.Height())};
    };
    const POINT from = cell();
    screen.SkipTime(std::chrono::seconds(2));
    // Half of the drags end where they began and are plain clicks.
    screen.Drag(from, Below(2) == 0 ? from : cell());
  }

  void SendOddMessage() {
    // Three in four values lie within the text or up to two past it; the rest may be any 16-bit
    // number.
    const auto word = [this] { return Below(4) == 0 ? Below(0x10000) : Below(model_.size() + 3); };
    switch (Below(6)) {
      case 0: Send(EM_LINESCROLL, 0, MAKELONG(word(), word())); return;
      case 1: Send(Below(2) == 0 ? WM_VSCROLL : WM_HSCROLL, SB_LINEDOWN + Below(4)); return;
      case 2: MoveWindow(edit, 0, 0, 6 + Below(20), 5 + Below(4), TRUE); return;
      case 3:
        // Starts over with a short text once the model has grown to 600 characters.
        if (model_.size() < 600) return;
        model_ = RandomText(Below(200));
        SetWindowText(edit, model_.c_str());
        return;
      default: Send(EM_SETSEL, 0, MAKELONG(word(), word()));
    }
  }

  // Seeded from the parameter, so a failure comes back at the same step.
  std::mt19937 random_{std::get<1>(GetParam())};
  std::string model_;
  std::string cut_;
};

TEST_P(RandomRun, AgreesWithAPlainStringAndLeavesNoStaleCell) {
  Create(14, 7, std::get<0>(GetParam()) | WS_BORDER | WS_VSCROLL | WS_HSCROLL);
  Send(EM_LIMITTEXT, 0);
  for (int step = 0; step < kSteps; ++step) {
    Step();
    Check();
    // An ASSERT in Check() leaves just Check(), so the loop has to look for the failure itself.
    ASSERT_FALSE(HasFailure()) << "at step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Edit, RandomRun,
                         testing::Combine(testing::Values(kWrapping, kScrolling),
                                          testing::Values(1U, 2U, 3U)));

}  // namespace
}  // namespace orvex::test
