/*
 * Plays a user who works the keyboard and the mouse at random, and furnishes the drive with files
 * to open. Next hands out planned events one by one; when none is left, PlanGesture picks a
 * gesture by weight, which queues its events through helpers such as Stroke, Report and Wait. Each
 * gesture must queue at least one event, as Next takes the front without looking again. Report
 * keeps the pointer and buttons as planned, and later mouse gestures go on from there.
 */
#include "tests/fuzz/random_user.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <orvex/video.h>

#include "platform/pc/key_layout.h"
#include "tests/fuzz/unattended.h"
#include "winsys/window/visibility.h"
#include "winsys/window/window_record.h"

namespace orvex::test {
namespace {

using pc::kAlt;
using pc::kCtrl;
using pc::kShift;

constexpr std::array kCommonKeys{pc::kUpKey,     pc::kDownKey,   pc::kLeftKey,     pc::kRightKey,
                                 pc::kHomeKey,   pc::kEndKey,    pc::kPageUpKey,   pc::kPageDownKey,
                                 pc::kInsertKey, pc::kDeleteKey, pc::kTabKey,      pc::kEnterKey,
                                 pc::kEscapeKey, pc::kSpaceKey,  pc::kBackspaceKey};
constexpr std::array kArrowKeys{pc::kUpKey, pc::kDownKey, pc::kDownKey, pc::kLeftKey,
                                pc::kRightKey};
constexpr std::array kHoldableKeys{pc::kLeftShiftKey, pc::kRightShiftKey, pc::kCtrlKey,
                                   pc::kAltKey,       pc::kCapsLockKey,   pc::kNumLockKey};
constexpr int kLastScanCode = 0x58;

// Repeats are weights here and in the lists below: a blank is drawn 3 times in 32. A string_view
// leaves out the literal's closing zero, which an array would offer to the dice.
constexpr std::string_view kCommonCharacters = "abcdefnopsy0189   +-*/%&~<>=.\\\t\r";

constexpr std::array kFileNames{"notes.txt",     "NOTES",     "full.txt",    "huge.txt",
                                "wide.txt",      "bytes.txt", "empty.txt",   "new",
                                "r&d ~1.txt",    "program",   "deep",        "deep\\",
                                "deep/er/x",     "..",        "\\",          "*.*",
                                "deep\\*",       "a:",        "a:notes.txt", "q:\\x",
                                "no\\such\\file"};

// Cuts the last piece where the size is reached: "abc" at size 7 gives "abcabca". The piece must
// not be empty, or the loop would not end.
std::string Repeated(std::string_view piece, std::size_t size) {
  std::string text;
  while (text.size() < size) text += piece;
  return text.substr(0, size);
}

std::vector<RECT> ReachableWindows() {
  std::vector<RECT> rects;
  for (const WINDOW* window = WindowList; window; window = window->next) {
    if (IsVisible(*window) && !window->IsDisabled()) rects.push_back(window->rcWindow);
  }
  return rects;
}

}  // namespace

void FurnishDrive(const TemporaryDrive& drive) {
  std::string bytes;
  for (int byte = 1; byte <= UINT8_MAX; ++byte) bytes += static_cast<char>(byte);

  drive.Write("notes.txt", Repeated("one\ttwo three\r\n\r\nfour\n", 600));
  drive.Write("full.txt", Repeated("Nearly as much as the editor holds.\r\n", 31'990));
  drive.Write("huge.txt", Repeated("More than it holds.\r\n", 70'000));
  drive.Write("wide.txt", Repeated("one long line ", 3000));
  drive.Write("bytes.txt", bytes);
  drive.Write("empty.txt", "");
  drive.Write("r&d ~1.txt", "\r");
  drive.Write("deep/er/" + std::string(100, 'n') + ".txt", "a long name");
  // The inner parentheses matter: "deep/" + letter would move the pointer instead of joining the
  // two.
  for (char letter = 'a'; letter <= 'l'; ++letter)
    drive.Write("deep/" + (letter + std::string(".txt")), "x");
}

RandomUser::Event RandomUser::Next() {
  if (planned_.empty()) PlanGesture();
  const Event event = planned_.front();
  planned_.pop_front();
  return event;
}

// Lets go of all that an earlier gesture may have left held, as a held key or button would change
// what the answer typed last does. Escape is drawn twice in five.
void RandomUser::BackOut() {
  for (const pc::Key key : kHoldableKeys) planned_.emplace_back(pc::KeyTransition{key, false});
  Report(pointer_, 0);
  Type(dice_.Among(std::array{"\x1B", "\x1B", "n", "\r", "\t"}));
}

const char* RandomUser::AnyFileName() { return dice_.Among(kFileNames); }

void RandomUser::PlanGesture() {
  struct Habit {
    void (RandomUser::*gesture)();
    int percent;
  };
  // The percentages must add up to 100, or a high roll would find no habit and the end of the
  // array would be used as one.
  static constexpr auto kHabits = std::to_array<Habit>({
      {&RandomUser::PressCommonKey, 24},
      {&RandomUser::PressAnyKey, 6},
      {&RandomUser::HoldOrReleaseKey, 2},
      {&RandomUser::TypeText, 8},
      {&RandomUser::EnterFileName, 4},
      {&RandomUser::UseHotKey, 9},
      {&RandomUser::WalkMenu, 9},
      {&RandomUser::Click, 20},
      {&RandomUser::Drag, 10},
      {&RandomUser::MoveMouse, 3},
      {&RandomUser::FlipButtons, 3},
      {&RandomUser::Pause, 2},
  });

  int roll = dice_.Below(100);
  // Each habit takes its share off the roll until it falls below zero: 25 less 24 is 1, less 6 is
  // -5, so PressAnyKey is chosen.
  const auto habit =
      std::ranges::find_if(kHabits, [&](Habit h) { return (roll -= h.percent) < 0; });
  (this->*habit->gesture)();
}

void RandomUser::PressCommonKey() {
  const pc::Key key = dice_.Among(kCommonKeys);
  // Drawn in a statement of its own, since the order in which a call's arguments are evaluated is
  // not fixed, and a seed must give the same sitting again.
  const std::uint8_t modifiers = AnyModifiers();
  const int times = dice_.OneIn(8) ? dice_.Between(2, 20) : 1;
  for (int time = 0; time < times; ++time) Stroke(key, modifiers);
}

void RandomUser::PressAnyKey() {
  if (dice_.OneIn(20)) return Stroke(pc::kBreakKey, kCtrl);
  const pc::Key key{static_cast<std::uint8_t>(dice_.Between(1, kLastScanCode)), dice_.OneIn(8)};
  Stroke(key, AnyModifiers());
}

void RandomUser::HoldOrReleaseKey() {
  const pc::Key key = dice_.Among(kHoldableKeys);
  planned_.emplace_back(pc::KeyTransition{key, true});
  // Up to two whole gestures are queued between press and release. One of them may hold a key in
  // turn; if it is the same key, the inner release already frees it.
  for (int gestures = dice_.Below(3); gestures > 0; --gestures) PlanGesture();
  planned_.emplace_back(pc::KeyTransition{key, false});
}

void RandomUser::TypeText() {
  for (int length = dice_.Between(1, 8); length > 0; --length) {
    const int code = dice_.OneIn(10) ? dice_.Between(1, UINT8_MAX) : dice_.Among(kCommonCharacters);
    planned_.emplace_back(pc::StrokeForCharacter(code));
  }
}

void RandomUser::EnterFileName() {
  if (!dice_.OneIn(3)) {
    // In a field of one line, this selects the old text so that the name replaces it. Otherwise
    // the name is typed in beside it.
    Stroke(pc::kHomeKey);
    Stroke(pc::kEndKey, kShift);
  }
  Type(AnyFileName());
  Stroke(pc::kEnterKey);
}

// The first keys open menus or reach controls, and the second ones choose from a menu.
void RandomUser::UseHotKey() {
  // Only the key of the stroke is used; the modifiers are replaced by Alt.
  Stroke(pc::StrokeForCharacter(dice_.Among(std::string_view("fffeee   nobgrc"))).key, kAlt);
  planned_.emplace_back(
      pc::StrokeForCharacter(dice_.Among(std::string_view("aabbbmnooprssstuylx"))));
}

void RandomUser::WalkMenu() {
  if (dice_.OneIn(2)) {
    Stroke(pc::kAltKey);
  } else {
    Stroke(pc::kSpaceKey, kAlt);
  }
  for (int steps = dice_.Below(8); steps > 0; --steps) Stroke(dice_.Among(kArrowKeys));
  if (!dice_.OneIn(4)) Stroke(pc::kEnterKey);
}

void RandomUser::Click() {
  const POINT cell = AnyCell();
  const std::uint8_t button = dice_.OneIn(10) ? pc::kRightButton : pc::kLeftButton;
  for (int clicks = dice_.OneIn(5) ? 2 : 1; clicks > 0; --clicks) {
    Report(cell, button);
    if (dice_.OneIn(10)) Wait(dice_.Between(1, 15));
    Report(cell, 0);
  }
}

void RandomUser::Drag() {
  Report(AnyCell(), pc::kLeftButton);
  for (int moves = dice_.Between(1, 4); moves > 0; --moves) {
    // MoveMouse reports buttons_ as the last Report left them, so the button stays down until the
    // release at the end.
    MoveMouse();
    if (dice_.OneIn(10)) Wait(dice_.Between(1, 15));
    if (dice_.OneIn(10)) PressCommonKey();
  }
  Report(pointer_, 0);
}

void RandomUser::MoveMouse() {
  const RECT nearby = RectOfSize(pointer_.x - 3, pointer_.y - 2, 7, 5);
  Report(dice_.OneIn(2) ? AnyCellOf(nearby) : AnyCell(), buttons_);
}

void RandomUser::FlipButtons() {
  Report(pointer_, dice_.Below((pc::kLeftButton | pc::kRightButton) + 1));
}

// Now and then for long enough to pass midnight.
void RandomUser::Pause() {
  if (dice_.OneIn(10)) planned_.emplace_back(std::chrono::minutes(dice_.Below(24 * 60)));
  Wait(dice_.Between(1, 12));
}

void RandomUser::Stroke(pc::Key key, std::uint8_t modifiers) {
  planned_.emplace_back(pc::KeyStroke{key, modifiers});
}

void RandomUser::Type(std::string_view text) {
  for (const char character : text) planned_.emplace_back(pc::StrokeForCharacter(character));
}

void RandomUser::Report(POINT cell, std::uint8_t buttons) {
  pointer_ = cell;
  buttons_ = buttons;
  const std::uint8_t modifiers = dice_.OneIn(4) ? AnyModifiers() : 0;
  planned_.emplace_back(pc::MouseReport{cell.x, cell.y, buttons, modifiers});
}

// A zero duration passes no time itself. It uses up a turn of the sitting, which then skips 0 to 2
// ticks, so 12 of them come to about 12 ticks unless they fall into a burst.
void RandomUser::Wait(int ticks) { planned_.insert(planned_.end(), ticks, pc::Duration::zero()); }

std::uint8_t RandomUser::AnyModifiers() {
  // Half the draws give no modifier, and shift alone comes twice in ten. The plus signs turn the
  // constants into ints, as std::array can deduce its type only from elements that agree.
  return dice_.Among(std::array{0, 0, 0, 0, 0, +kShift, +kShift, +kCtrl, +kAlt, kShift | kCtrl});
}

POINT RandomUser::AnyCell() {
  const std::vector<RECT> windows = ReachableWindows();
  // Windows are drawn evenly, whatever their size. With none to draw from, Among must not be
  // reached, as it would take a remainder by zero.
  return AnyCellOf(windows.empty() || dice_.OneIn(8) ? ScreenRect() : dice_.Among(windows));
}

// Edges and corners are where a window's handles and a bar's arrows are.
POINT RandomUser::AnyCellOf(const RECT& rect) {
  const auto along = [this](int first, int last, int screenSize) {
    // The max keeps the range valid for a rectangle whose end lies before its start.
    const int inside = dice_.Between(first, std::max(first, last));
    // From 10 to 20, the places 10, 20 and 19 each come once in seven, and one drawn from the
    // whole range four times. The clamp brings back what lies off the screen: 80 becomes 79 on 80
    // columns.
    const int place =
        dice_.Among(std::array{first, last, last - 1, inside, inside, inside, inside});
    return std::clamp(place, 0, screenSize - 1);
  };
  return {along(rect.left, rect.right, ScreenCols), along(rect.top, rect.bottom, ScreenRows)};
}

}  // namespace orvex::test
