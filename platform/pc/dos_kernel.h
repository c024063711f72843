// DOS: the functions of interrupt 21h, the break key, critical errors and the standard devices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/pc/bus.h"

namespace orvex::pc {

inline constexpr std::uint8_t kDosInterrupt = 0x21;
inline constexpr std::uint8_t kDosBreakInterrupt = 0x23;

// The functions, in AH.
inline constexpr std::uint8_t kDosSetDate =
    0x2B;  // a multitasker answers the date "DESQ" with AL 0
inline constexpr std::uint8_t kDosGetTime = 0x2C;
inline constexpr std::uint8_t kDosGetVersion = 0x30;
inline constexpr std::uint8_t kDosBreakCheck = 0x33;
inline constexpr std::uint8_t kDosDeviceControl = 0x44;
inline constexpr std::uint8_t kDosAllocate = 0x48;
inline constexpr std::uint8_t kDosGetProgramPrefix = 0x51;

// Calls a function with AL and the other registers as given.
inline Registers CallDos(std::uint8_t function, Registers registers = {}) {
  registers.ax = Word(function, Low(registers.ax));
  return Interrupt(kDosInterrupt, registers);
}

// What kDosBreakCheck is to do, in AL.
inline constexpr std::uint8_t kGetBreakCheck = 0;
inline constexpr std::uint8_t kSetBreakCheck = 1;

inline constexpr int kParagraphBytes = 16;

// The handles that are open from the start. Standard output and standard error are the screen.
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;
inline constexpr int kAuxiliaryDevice = 3;
inline constexpr int kFirstFileHandle = 5;

// Writes to standard output as the C library does, each '\n' as CR LF.
void Print(std::string_view text);

// The hard-error hook. The low byte of `deviceError` is the drive (0 is A) unless it has
// kCharacterDeviceError. Once the handler has returned, the call that met the error fails.
using CriticalErrorHandler = void (*)(std::uint16_t deviceError, std::uint16_t errorCode,
                                      const std::uint8_t* deviceHeader);

inline constexpr std::uint16_t kCharacterDeviceError = 0x8000;
inline constexpr std::size_t kDeviceNameOffset = 10;

void SetCriticalErrorHandler(CriticalErrorHandler handler);

}  // namespace orvex::pc
