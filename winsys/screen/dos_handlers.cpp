// Keeps the break key and critical errors from ending the program.
#include <algorithm>
#include <array>
#include <cstdio>

#include <orvex/dos.h>

#include "platform/pc/dos_kernel.h"
#include "platform/pc/keyboard_device.h"
#include "winsys/screen/interrupt_hook.h"

namespace orvex {
namespace {

// Added to the error code, so that code 0, write protection, still leaves CritErrCode non-zero.
constexpr WORD kErrorRecorded = 0x100;

constexpr std::array CritErrTexts{
    "WRITE PROTECT ERROR!",     "UNKNOWN UNIT!",      "DRIVE NOT READY!", "UNKNOWN COMMAND!",
    "CYCLIC REDUNDANCY CHECK!", "BAD DRIVE REQUEST!", "SEEK ERROR!",      "UNKNOWN MEDIA!",
    "SECTOR NOT FOUND!",        "OUT OF PAPER!",      "WRITE FAULT!",     "READ FAULT!",
    "GENERAL FAILURE!",
};

std::array breakHooks{InterruptHook(pc::kDosBreakInterrupt),
                      InterruptHook(pc::kBiosBreakInterrupt)};
std::array<char, 64> recordedText;

// Sets the flag and does not chain, so the earlier handlers do not run from here.
void BreakHandler(pc::Registers& /*registers*/) { BreakPressed = true; }

// DL carries the new setting in and the current one out, so getting and setting share this call.
BYTE BreakCheck(BYTE action, WORD value) {
  return pc::Low(pc::CallDos(pc::kDosBreakCheck, {.ax = action, .dx = value}).dx);
}

}  // namespace

void InstallBreakHandlers() {
  for (InterruptHook& hook : breakHooks) hook.Install(BreakHandler);
}

void RemoveBreakHandlers() {
  for (const InterruptHook& hook : breakHooks) hook.Remove();
}

BOOL GetBreakCheck() { return BreakCheck(pc::kGetBreakCheck, 0); }
void BreakCheckOn() { BreakCheck(pc::kSetBreakCheck, 1); }
void BreakCheckOff() { BreakCheck(pc::kSetBreakCheck, 0); }

void InstallCritErrHandler() { pc::SetCriticalErrorHandler(CritErrHandler); }
void RemoveCritErrHandler() {}

void CritErrHandler(WORD deviceError, WORD errorCode, const BYTE* deviceHeader) {
  // Codes past the table share its last text: code 20 is cut to index 12, GENERAL FAILURE!
  const char* reason = CritErrTexts[std::min<std::size_t>(errorCode, CritErrTexts.size() - 1)];
  if (deviceError & pc::kCharacterDeviceError) {
    const auto* name = reinterpret_cast<const char*>(deviceHeader + pc::kDeviceNameOffset);
    // The precision bounds the read, since the name in a device header is padded with blanks, not
    // terminated.
    std::snprintf(recordedText.data(), recordedText.size(), "%s on device %.7s", reason, name);
  } else {
    // Drives count from 0, so a low byte of 2 gives C.
    const int drive = 'A' + LOBYTE(deviceError);
    std::snprintf(recordedText.data(), recordedText.size(), "%s on drive %c:", reason, drive);
  }
  // Points into the one static buffer, so the next error changes the text under whoever still
  // holds it.
  CritErrText = recordedText.data();
  CritErrCode = errorCode + kErrorRecorded;
}

}  // namespace orvex
