// The tests' seat in front of a fresh PC: a front end with a scripted keyboard and mouse and a
// clock of its own.
//
// The program runs on a second thread, but never at the same time as the test. Every action lets it
// run until it waits for more input, however deep in a modal loop that is; while it waits, the test
// may look at the screen and make any call that does not wait itself.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <orvex/cells.h>
#include <orvex/keys.h>
#include <orvex/messages.h>
#include <orvex/rect.h>

#include "platform/pc/machine.h"

namespace orvex {

void PrintTo(const RECT& rect, std::ostream* out);
void PrintTo(const POINT& point, std::ostream* out);

namespace test {

class ScriptedFrontEnd;

struct Tone {
  int hertz = 0;
  pc::Duration length{};
};

// The stroke that gives a key code.
pc::KeyStroke StrokeForKey(WORD key);

// A machine on which nothing runs yet.
class BareScreen {
 public:
  explicit BareScreen(const pc::Settings& settings = {});
  BareScreen(const BareScreen&) = delete;
  BareScreen& operator=(const BareScreen&) = delete;

  // Makes a call that waits, such as DialogBox or a whole program, on top of whatever is waiting.
  void Start(std::function<void()> call);

  // Lets the program work off what is pending.
  void Settle();

  // Lets the clock run, tick by tick.
  void Wait(int ticks);

  // Puts the clock forward at once.
  void SkipTime(pc::Duration time);

  // The display takes another size, as a terminal does that the user resizes.
  void ResizeDisplay(pc::ScreenSize size);

  // Input that arrives all at once.
  void Send(const std::vector<pc::InputEvent>& events);

  void Type(std::string_view text);             // PC characters; '\r' is Enter
  void Type(std::initializer_list<WORD> keys);  // key codes
  void TypeAlt(char character);
  void TapAlt();

  // The mouse, in screen cells. A click never makes a double click with the one before it.
  void MoveTo(POINT cell);
  void Press(POINT cell, BYTE button = pc::kLeftButton);
  void Release(POINT cell, BYTE button = pc::kLeftButton);
  void Click(POINT cell);
  void DoubleClick(POINT cell);
  void Drag(POINT from, POINT to);

  // The characters as UTF-8, each row ended by '\n'. None of these views shows the mouse pointer.
  [[nodiscard]] std::string Picture() const;
  [[nodiscard]] std::string Picture(const RECT& rect) const;
  [[nodiscard]] std::string Picture(HWND hwnd) const;

  // The attributes in hexadecimal, as in "70 70 07\n".
  [[nodiscard]] std::string Colors(const RECT& rect) const;

  [[nodiscard]] Cell At(POINT cell) const;

  // Whether one row shows the UTF-8 text, and the cell where it first starts. Locate fails the
  // test when there is none.
  [[nodiscard]] bool Shows(std::string_view text) const;
  [[nodiscard]] POINT Locate(std::string_view text) const;

  // Nothing while the text cursor is hidden.
  [[nodiscard]] std::optional<POINT> Cursor() const;

  // The audible tones, and how many there were, since either was last asked.
  std::vector<Tone> TakeTones();
  int TakeBeeps();

  [[nodiscard]] const std::string& Auxiliary() const;

  // Set once the program has ended through pc::Exit.
  [[nodiscard]] std::optional<int> ExitCode() const;

 private:
  void Report(POINT cell, BYTE buttons);

  ScriptedFrontEnd& frontEnd_;
  BYTE buttons_ = 0;
};

// A machine with the window system started and a plain message loop running.
class Screen : public BareScreen {
 public:
  explicit Screen(const pc::Settings& settings = {});

  // The loop offers the filter every message first, and drops those that it takes.
  void SetFilter(std::function<bool(MSG&)> filter);

  // How many WM_QUIT messages the loop has read. It carries on after each.
  [[nodiscard]] int Quits() const { return quits_; }

 private:
  std::function<bool(MSG&)> filter_;
  int quits_ = 0;
};

}  // namespace test
}  // namespace orvex
