// A window class that writes down the messages its windows get.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

#include <orvex/messages.h>
#include <orvex/rect.h>

namespace orvex::test {

struct Message {
  HWND hwnd = 0;
  WORD message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;

  friend bool operator==(const Message&, const Message&) = default;
};

void PrintTo(const Message& message, std::ostream* out);

using Messages = std::vector<Message>;

// One at a time, made after the Screen.
class Recorder {
 public:
  static constexpr const char* kClassName = "Recorder";

  Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder();

  // A visible window of the class. The rectangle is in screen cells, for a child too.
  HWND Create(const RECT& rect, DWORD style = 0, HWND parent = 0, const char* text = "");

  // Empties the log and answers the messages in it with one of the numbers, or all of them.
  Messages Take(std::initializer_list<WORD> numbers = {});

  // Sees each message after it is written down. Without a reply from it, DefWindowProc gives one.
  std::function<std::optional<LRESULT>(const Message&)> handler;

 private:
  static LRESULT Procedure(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

  Messages log_;
};

}  // namespace orvex::test
