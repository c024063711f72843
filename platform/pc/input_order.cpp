/*
 * Shares one queue of input between keyboard and mouse, and decides which of them may take an
 * event. A poll goes through BeginPoll, NextEvent to look and DropNextEvent to remove. EndPass
 * turns the polls made since the last pass into the `alone` flags, which NextEvent and BeginPoll
 * consult.
 */
#include "platform/pc/input_order.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/pc/device.h"
#include "platform/pc/machine.h"

namespace orvex::pc {
namespace {

struct Listener {
  bool polled = false;  // since the program last slept
  bool alone =
      false;  // it last slept having polled this device alone, and has not polled the other
};

struct Line {
  InputStream events;
  std::array<Listener, 2> listeners;
};

Line line;

Listener& ListenerOf(InputDevice device) { return line.listeners[static_cast<int>(device)]; }

InputDevice Other(InputDevice device) {
  return device == InputDevice::kMouse ? InputDevice::kKeyboard : InputDevice::kMouse;
}

InputDevice DeviceOf(const InputEvent& event) {
  return std::holds_alternative<MouseReport>(event) ? InputDevice::kMouse : InputDevice::kKeyboard;
}

bool ListensAlone(InputDevice device) { return ListenerOf(device).alone; }

InputStream::iterator FirstOf(InputDevice device) {
  return std::ranges::find(line.events, device, DeviceOf);
}

bool IsFirstInLine(InputDevice device) {
  return !line.events.empty() && DeviceOf(line.events.front()) == device;
}

}  // namespace

void ResetInputOrder() {
  line.events.clear();
  line.listeners = {};
}

void TakeInInput(Duration patience) {
  CurrentFrontEnd().Receive(line.events, patience);
  if (!CurrentSettings().mouse) {
    // Searches the whole queue, so mouse reports queued earlier go as well.
    std::erase_if(line.events,
                  [](const InputEvent& event) { return DeviceOf(event) == InputDevice::kMouse; });
  }
}

void BeginPoll(InputDevice device) {
  ListenerOf(device).polled = true;
  ListenerOf(Other(device)).alone = false;
  // A device held back by the other's event at the front gets no turn here, unless it listens
  // alone and has nothing queued.
  if (line.events.empty() || (ListensAlone(device) && !NextEvent(device))) {
    Turn();
  } else {
    ShowIfOverdue();
  }
}

const InputEvent* NextEvent(InputDevice device) {
  // With a mouse report ahead of a key, the keyboard gets null, or the key if it listens alone.
  if (!IsFirstInLine(device) && !ListensAlone(device)) return nullptr;
  const auto event = FirstOf(device);
  return event != line.events.end() ? &*event : nullptr;
}

// Requires an event of this device in the queue, as erasing end() is undefined. Pointers from
// NextEvent are invalid afterwards.
void DropNextEvent(InputDevice device) { line.events.erase(FirstOf(device)); }

bool EndPass() {
  for (const InputDevice device : {InputDevice::kKeyboard, InputDevice::kMouse}) {
    Listener& listener = ListenerOf(device);
    // Needs both `polled` flags intact, so it runs before `awaits` clears them.
    if (listener.polled && !ListenerOf(Other(device)).polled) listener.alone = true;
  }
  const auto awaits = [](InputDevice device) {
    return std::exchange(ListenerOf(device).polled, false) && FirstOf(device) != line.events.end();
  };
  // Both calls are made before the results are joined; a short-circuit would carry the mouse's
  // `polled` flag into the next pass.
  const bool keys = awaits(InputDevice::kKeyboard);
  const bool mouse = awaits(InputDevice::kMouse);
  return keys || mouse;
}

}  // namespace orvex::pc
