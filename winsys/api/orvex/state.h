// The two words of switches that every layer of the system consults.
#pragma once

#include <orvex/types.h>

namespace orvex {

inline WORD SysStateFlags = 0;

// Kept by the system.
inline constexpr WORD kStatePointerHidden = 0x0008;
inline constexpr WORD kStateRaisingChain = 0x0010;
inline constexpr WORD kStateCountingDisables = 0x0020;  // a modal dialog disables the other windows
inline constexpr WORD kStateBrightBackgrounds = 0x0100;
inline constexpr WORD kStatePaintPending = 0x0200;
inline constexpr WORD kStateNoPolling = 0x1000;

// Heeded by the system, and set only by programs.
inline constexpr WORD kStateSkipUnseenChildren = 0x0001;  // repaints go by the stored rcVisible
inline constexpr WORD kStateSkipUnseenWindow = 0x0002;
inline constexpr WORD kStateOtherMouseDriver = 0x0080;
inline constexpr WORD kStateNoShowMessages = 0x0400;
inline constexpr WORD kStateFixedPointer = 0x0800;

// Each bit switches one message over to the form it has on the graphical platform.
inline WORD CompatFlags = 0;

inline constexpr WORD kCompatKeyDown = 0x0001;         // WM_KEYDOWN for keys that are no characters
inline constexpr WORD kCompatNonClientMouse = 0x0002;  // WM_NC... for the mouse over a frame
inline constexpr WORD kCompatClientPoints = 0x0004;    // mouse points in client cells
inline constexpr WORD kCompatNcCalcSize = 0x0008;      // WM_NCCALCSIZE is sent
inline constexpr WORD kCompatCtlColor = 0x0010;        // WM_CTLCOLOR is sent
inline constexpr WORD kCompatKeyLParam = 0x0020;       // a key's lParam comes from KbdKeyLParam

}  // namespace orvex
