// The machine and its devices as they see each other, which a program never does. PowerOn empties
// the bus and then resets each device, which starts afresh and attaches itself: its vectors
// (SetVector), its ports and its memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/pc/bus.h"
#include "platform/pc/frame.h"
#include "platform/pc/front_end.h"

namespace orvex::pc {

// The front end that the machine was switched on with.
FrontEnd& CurrentFrontEnd();

// Keeps the screen alive for a program that is too busy to idle.
void ShowIfOverdue();

// Leaves no vector, no port, and no memory but a zeroed BIOS data area and the model byte.
void ResetBus();

std::span<std::uint8_t> BiosDataArea();

// Either may be null, for ports that can only be written or only be read.
struct PortHandlers {
  std::uint8_t (*in)(std::uint16_t port) = nullptr;
  void (*out)(std::uint16_t port, std::uint8_t value) = nullptr;
};

void AttachPorts(std::uint16_t first, std::uint16_t last, PortHandlers handlers);

// For memory whose every access the device must see. Offsets count from the start of the range.
struct MemoryHandlers {
  std::uint8_t (*read)(std::size_t offset) = nullptr;
  void (*write)(std::size_t offset, std::uint8_t value) = nullptr;
};

// A range takes the place of one with the same start; where ranges overlap, the one that starts
// nearest below an address answers. The bytes stay the device's own. Memory that nothing answers
// reads as 0xFF.
void AttachMemory(Address start, std::span<std::uint8_t> bytes);
void AttachMemory(Address start, std::size_t size, MemoryHandlers handlers);
void DetachMemory(Address start);

// The devices, as the rest of the machine reaches them.
void ResetClock();
Duration UntilTick(Duration now, int ticksAhead);

void ResetKeyboard();
// Makes the shift flags tell the modifiers of a mouse report, for as long as it is current.
void ShowMouseModifiers(std::uint8_t modifiers);

// The pointer shows only once the user has touched the mouse.
void ResetMouse();
std::optional<Pointer> VisiblePointer();
bool IsMouseButtonDown();

void ResetSpeaker();

// WriteToDevice takes the handles below kFirstFileHandle.
void ResetDos();
void ReportDriveNotReady(char letter);
long WriteToDevice(int handle, std::string_view text);

void ResetFarHeap();

}  // namespace orvex::pc
