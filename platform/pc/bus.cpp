/*
 * Routes the program's interrupts, port accesses and memory accesses to the devices that have
 * registered for them. All of it rests on one shared table, which ResetBus empties, so devices
 * have to register after a reset. Memory is backed either by plain bytes or by handlers, and each
 * access looks up which of the two applies. Words are built from two byte accesses, low byte
 * first.
 */
#include "platform/pc/bus.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/pc/device.h"

namespace orvex::pc {
namespace {

constexpr std::uint8_t kNoAnswer = 0xFF;

struct PortRange {
  std::uint16_t first = 0;
  std::uint16_t last = 0;
  PortHandlers handlers;
};

struct MemoryRange {
  std::size_t start = 0;
  std::size_t size = 0;
  std::uint8_t* bytes = nullptr;  // null where the handlers answer
  MemoryHandlers handlers;
};

struct Bus {
  std::array<InterruptHandler, 256> vectors{};
  std::vector<PortRange> ports;
  std::vector<MemoryRange> memory;  // the highest start first
  std::array<std::uint8_t, 256> biosData{};
  std::uint8_t model = kAtModel;
};

Bus bus;

// Address 0040:006C becomes 0x46C. Different pairs of segment and offset can name the same byte,
// so ranges are compared by this number.
constexpr std::size_t Linear(Address address) {
  return std::size_t{address.segment} * 16 + address.offset;
}

// The offset wraps within its segment: the byte after offset 0xFFFF is at offset 0.
constexpr Address Next(Address address) {
  return {address.segment, static_cast<std::uint16_t>(address.offset + 1)};
}

// Where ranges overlap, the one attached first answers. A port outside them all gets empty
// handlers, which make a read yield 0xFF and a write do nothing.
PortHandlers HandlersOf(std::uint16_t port) {
  for (const PortRange& range : bus.ports) {
    if (range.first <= port && port <= range.last) return range.handlers;
  }
  return {};
}

// What is left, from the address on, of the range that answers it.
struct Location {
  std::span<std::uint8_t> bytes;
  MemoryHandlers handlers;
  std::size_t offset = 0;
};

Location Locate(Address address) {
  const std::size_t linear = Linear(address);
  for (const MemoryRange& range : bus.memory) {
    // As the highest start comes first, a range that begins inside a larger one covers it there,
    // and the larger one answers again past its end.
    if (linear < range.start || linear >= range.start + range.size) continue;
    const std::size_t offset = linear - range.start;
    if (range.bytes) return {.bytes = {range.bytes + offset, range.size - offset}};
    return {.handlers = range.handlers, .offset = offset};
  }
  return {};
}

void Attach(Address start, MemoryRange range) {
  // A range that starts at the same place is replaced rather than covered.
  DetachMemory(start);
  range.start = Linear(start);
  // Inserting before the first lower start keeps the descending order that Locate relies on.
  const auto lower = std::ranges::find_if(
      bus.memory, [&](const MemoryRange& other) { return other.start < range.start; });
  bus.memory.insert(lower, range);
}

}  // namespace

void ResetBus() {
  // This also clears the interrupt vectors and the attached ranges, so it has to come before the
  // two attachments. Their bytes lie in the bus itself, which stays in place.
  bus = {};
  AttachMemory(BiosData(0), bus.biosData);
  AttachMemory(kModelByte, {&bus.model, 1});
}

std::span<std::uint8_t> BiosDataArea() { return bus.biosData; }

void AttachPorts(std::uint16_t first, std::uint16_t last, PortHandlers handlers) {
  bus.ports.push_back({first, last, handlers});
}

void AttachMemory(Address start, std::span<std::uint8_t> bytes) {
  Attach(start, {.size = bytes.size(), .bytes = bytes.data()});
}

void AttachMemory(Address start, std::size_t size, MemoryHandlers handlers) {
  Attach(start, {.size = size, .handlers = handlers});
}

// The address has to be the start of a range; one from its middle removes nothing.
void DetachMemory(Address start) {
  std::erase_if(bus.memory, [&](const MemoryRange& range) { return range.start == Linear(start); });
}

Registers Interrupt(std::uint8_t number, Registers registers) {
  // The handler works on this function's copy, which is then returned. Without a handler, the
  // registers come back as they were.
  if (const InterruptHandler handler = bus.vectors[number]) handler(registers);
  return registers;
}

InterruptHandler GetVector(std::uint8_t number) { return bus.vectors[number]; }
void SetVector(std::uint8_t number, InterruptHandler handler) { bus.vectors[number] = handler; }

std::uint8_t InByte(std::uint16_t port) {
  const auto in = HandlersOf(port).in;
  return in ? in(port) : kNoAnswer;
}

void OutByte(std::uint16_t port, std::uint8_t value) {
  if (const auto out = HandlersOf(port).out) out(port, value);
}

void OutWord(std::uint16_t port, std::uint16_t value) {
  // The low byte goes out first, so a device that takes an index at one port and its data at the
  // next can be served by a single word.
  OutByte(port, Low(value));
  OutByte(port + 1, High(value));
}

std::uint8_t PeekByte(Address address) {
  const Location at = Locate(address);
  if (!at.bytes.empty()) return at.bytes.front();
  return at.handlers.read ? at.handlers.read(at.offset) : kNoAnswer;
}

std::uint16_t PeekWord(Address address) {
  // The low byte is read in a statement of its own to fix the order, since a read may run a
  // device's handler.
  const std::uint8_t low = PeekByte(address);
  return Word(PeekByte(Next(address)), low);
}

void PokeByte(Address address, std::uint8_t value) {
  const Location at = Locate(address);
  if (!at.bytes.empty()) {
    at.bytes.front() = value;
  } else if (at.handlers.write) {
    at.handlers.write(at.offset, value);
  }
}

void PokeWord(Address address, std::uint16_t value) {
  PokeByte(address, Low(value));
  PokeByte(Next(address), High(value));
}

// Empty where handlers answer or nothing is attached. Otherwise it reaches to the end of the
// range, even across a part that a higher range covers.
std::span<std::uint8_t> Memory(Address address) { return Locate(address).bytes; }

}  // namespace orvex::pc
