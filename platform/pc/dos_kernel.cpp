/*
 * Answers interrupt 21h by choosing a function from AH, which reads its arguments from the
 * registers and leaves its results there. ResetDos clears the state and installs the vectors, so
 * it must run before a program makes DOS calls. The BIOS break vector raises the DOS one, which
 * ends the program unless the program has put its own handler there. Text for the standard handles
 * goes to the screen, with a sound for a bell character.
 */
#include "platform/pc/dos_kernel.h"

#include <algorithm>
#include <array>

#include "platform/pc/device.h"
#include "platform/pc/dos_files.h"
#include "platform/pc/dos_handles.h"
#include "platform/pc/dos_paths.h"
#include "platform/pc/far_heap.h"
#include "platform/pc/keyboard_device.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_adapter.h"

namespace orvex::pc {
namespace {

constexpr std::uint16_t kInvalidFunction = 1;
constexpr std::uint16_t kInvalidHandle = 6;
constexpr std::uint16_t kNotEnoughMemory = 8;
// Goes to the critical error handler, unlike the codes above, which go into AX.
constexpr std::uint16_t kDriveNotReady = 2;

constexpr std::uint16_t kProgramPrefixSegment = 0x1000;
// 0xA000 - 0x1000 is 0x9000 paragraphs, or 576 KB.
constexpr std::size_t kProgramMemoryParagraphs = 0xA000 - kProgramPrefixSegment;
constexpr int kExitCodeOfABreak = 130;

constexpr int kBellHertz = 900;
constexpr std::chrono::milliseconds kBellLength{100};

struct Dos {
  bool breakCheck = false;
  CriticalErrorHandler criticalErrorHandler = nullptr;
};

Dos dos;

void Refuse(Registers& registers, std::uint16_t error) {
  registers.carry = true;
  registers.ax = error;
}

// The date is the host's, so every date is refused but the one that asks for the multitasker.
void SetDate(Registers& registers) {
  constexpr std::uint8_t kInvalidDate = 0xFF;
  const bool query = registers.cx == Word('D', 'E') && registers.dx == Word('S', 'Q');
  registers.ax = Word(kDosSetDate, query && CurrentSettings().multitasker ? 0 : kInvalidDate);
}

void GetTime(Registers& registers) {
  using Hundredths = std::chrono::duration<long, std::centi>;
  // The remainder drops whole days, so the hours stay below 24. 13:05:07.25 gives CX 0x0D05 and DX
  // 0x0719.
  const std::chrono::hh_mm_ss time(
      std::chrono::floor<Hundredths>(CurrentFrontEnd().Now() % std::chrono::days{1}));
  registers.cx = Word(time.hours().count(), time.minutes().count());
  registers.dx = Word(time.seconds().count(), time.subseconds().count());
}

void BreakCheck(Registers& registers) {
  // Get and set share the answer: DX holds the flag as it stands after the call.
  if (Low(registers.ax) == kSetBreakCheck) dos.breakCheck = Low(registers.dx) != 0;
  registers.dx = dos.breakCheck;
}

// Of its subfunctions, only the one that tells a device from a file and its drive.
void DeviceControl(Registers& registers) {
  constexpr std::uint8_t kGetDeviceInformation = 0;
  constexpr std::uint16_t kCharacterDevice = 0x0080;
  constexpr std::uint16_t kConsole = 0x0003;

  if (Low(registers.ax) != kGetDeviceInformation) return Refuse(registers, kInvalidFunction);
  const int handle = registers.bx;
  if (handle < kFirstFileHandle) {
    // Handles 0 to 2 answer 0x0083, handles 3 and 4 answer 0x0080, and a file on drive C answers
    // 2.
    registers.dx = kCharacterDevice | (handle <= kStandardError ? kConsole : 0);
  } else if (const std::optional<char> drive = DriveOfHandle(handle)) {
    registers.dx = *drive - 'A';
  } else {
    return Refuse(registers, kInvalidHandle);
  }
  registers.ax = registers.dx;
}

// All free memory is the far heap's, so a request only learns how much there is.
void Allocate(Registers& registers) {
  // Refuse sets carry and AX, and BX then tells the largest block. With 655,360 bytes left, 40,960
  // paragraphs are cut to 36,864.
  Refuse(registers, kNotEnoughMemory);
  registers.bx = std::min(FarBytesLeft() / kParagraphBytes, kProgramMemoryParagraphs);
}

void DosFunction(Registers& registers) {
  // Cleared first, so a function has to touch carry only when it fails. A refused date shows in AL
  // alone.
  registers.carry = false;
  switch (High(registers.ax)) {
    case kDosSetDate: return SetDate(registers);
    case kDosGetTime: return GetTime(registers);
    case kDosGetVersion: registers.ax = DosVersion(); return;
    case kDosBreakCheck: return BreakCheck(registers);
    case kDosDeviceControl: return DeviceControl(registers);
    case kDosAllocate: return Allocate(registers);
    case kDosGetProgramPrefix: registers.bx = kProgramPrefixSegment; return;
    default: return Refuse(registers, kInvalidFunction);
  }
}

void WriteToScreen(std::string_view text) {
  Teletype(text);
  for (const char character : text) {
    if (character == '\a') CurrentFrontEnd().Sound(kBellHertz, kBellLength);
  }
}

}  // namespace

int DosVersion() { return CurrentSettings().dosVersion; }

void Print(std::string_view text) {
  for (const char& character : text) {
    // The line ends are translated here, so text written through a handle reaches WriteToScreen
    // unchanged.
    WriteToScreen(character == '\n' ? "\r\n" : std::string_view(&character, 1));
  }
}

void SetCriticalErrorHandler(CriticalErrorHandler handler) { dos.criticalErrorHandler = handler; }

void ResetDos() {
  // Also drops the critical error handler, so none is called until a program sets one again.
  dos = {};
  ResetDrives();
  ResetHandles();
  SetVector(kDosInterrupt, DosFunction);
  SetVector(kBiosBreakInterrupt, [](Registers&) { Interrupt(kDosBreakInterrupt, {}); });
  SetVector(kDosBreakInterrupt, [](Registers&) { Exit(kExitCodeOfABreak); });
}

void ReportDriveNotReady(char letter) {
  // The handler gets a header long enough to read the eight-byte device name from. It is a local,
  // so the pointer is good only during the call. For drive C, `deviceError` is 2.
  constexpr std::array<std::uint8_t, kDeviceNameOffset + 8> kDiskDriverHeader{};
  if (dos.criticalErrorHandler) {
    dos.criticalErrorHandler(letter - 'A', kDriveNotReady, kDiskDriverHeader.data());
  }
}

// Answers the full length for any device, also for handle 4, whose text goes nowhere.
long WriteToDevice(int handle, std::string_view text) {
  if (handle <= kStandardError) WriteToScreen(text);
  if (handle == kAuxiliaryDevice) CurrentFrontEnd().WriteAuxiliary(text);
  return std::ssize(text);
}

}  // namespace orvex::pc
