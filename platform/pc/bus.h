// The stand-in PC as a program sees it: interrupts, ports and memory.
#pragma once

#include <cstdint>
#include <span>

namespace orvex::pc {

constexpr std::uint8_t Low(std::uint16_t word) { return word & 0xFF; }
constexpr std::uint8_t High(std::uint16_t word) { return word >> 8; }
constexpr std::uint16_t Word(int high, int low) { return (high & 0xFF) << 8 | (low & 0xFF); }

struct Registers {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
  std::uint16_t si = 0;
  std::uint16_t di = 0;
  std::uint16_t ds = 0;
  std::uint16_t es = 0;
  bool carry = false;
  bool zero = false;
  const void* buffer = nullptr;  // the program's own data, where a call takes its address
};

// Calls the handler of an interrupt, if it has one, and answers the registers as it left them.
Registers Interrupt(std::uint8_t number, Registers registers);

using InterruptHandler = void (*)(Registers& registers);

InterruptHandler GetVector(std::uint8_t number);
void SetVector(std::uint8_t number, InterruptHandler handler);

// A port that no device answers reads as 0xFF. A word goes to the port and the one after it.
std::uint8_t InByte(std::uint16_t port);
void OutByte(std::uint16_t port, std::uint8_t value);
void OutWord(std::uint16_t port, std::uint16_t value);

struct Address {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
};

// A field of the BIOS data area, which is 256 bytes of plain memory.
constexpr Address BiosData(std::uint16_t offset) { return {0x0040, offset}; }

inline constexpr Address kModelByte{0xF000, 0xFFFE};
inline constexpr std::uint8_t kAtModel = 0xFC;

// Single accesses, which a device behind the address sees (the adapter's latches and banks).
std::uint8_t PeekByte(Address address);
std::uint16_t PeekWord(Address address);
void PokeByte(Address address, std::uint8_t value);
void PokeWord(Address address, std::uint16_t value);

// The plain memory from an address on, for block moves: text memory, the character tables.
std::span<std::uint8_t> Memory(Address address);

}  // namespace orvex::pc
