// A user who does anything at all, but aims well enough to get into menus and dialogs.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <variant>

#include <orvex/rect.h>

#include "platform/pc/front_end.h"
#include "tests/fuzz/dice.h"

namespace orvex::test {

// Fills a drive with the files whose names the user knows.
class TemporaryDrive;
void FurnishDrive(const TemporaryDrive& drive);

class RandomUser {
 public:
  // Input, or time that passes.
  using Event = std::variant<pc::InputEvent, pc::Duration>;

  explicit RandomUser(Dice& dice) : dice_(dice) {}

  // Looks at the windows, so it is only for a program that waits.
  Event Next();

  // Whether the last event was the end of a gesture.
  [[nodiscard]] bool IsAtRest() const { return planned_.empty(); }

  // Plans to let go of all that is held, and to give one of the answers that end a dialog.
  void BackOut();

  // What a user might type where a file is asked for.
  const char* AnyFileName();

 private:
  void PlanGesture();

  void PressCommonKey();
  void PressAnyKey();
  void HoldOrReleaseKey();
  void TypeText();
  void EnterFileName();
  void UseHotKey();
  void WalkMenu();
  void Click();
  void Drag();
  void MoveMouse();
  void FlipButtons();
  void Pause();

  void Stroke(pc::Key key, std::uint8_t modifiers = 0);
  void Type(std::string_view text);
  void Report(POINT cell, std::uint8_t buttons);
  void Wait(int ticks);

  std::uint8_t AnyModifiers();
  POINT AnyCell();
  POINT AnyCellOf(const RECT& rect);

  Dice& dice_;
  std::deque<Event> planned_;
  POINT pointer_;
  std::uint8_t buttons_ = 0;
};

}  // namespace orvex::test
