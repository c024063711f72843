// The numbers by which a program talks to the display adapter and its BIOS.
#pragma once

#include <cstdint>

#include "platform/pc/bus.h"

namespace orvex::pc {

inline constexpr std::uint8_t kVideoInterrupt = 0x10;
inline constexpr std::uint8_t kEquipmentInterrupt = 0x11;

// The functions, in AH.
inline constexpr std::uint8_t kVideoSetMode = 0x00;
inline constexpr std::uint8_t kVideoSetCursorLines = 0x01;
inline constexpr std::uint8_t kVideoSetCursor = 0x02;
inline constexpr std::uint8_t kVideoGetCursor = 0x03;
inline constexpr std::uint8_t kVideoScrollUp = 0x06;
inline constexpr std::uint8_t kVideoScrollDown = 0x07;
inline constexpr std::uint8_t kVideoReadCell = 0x08;
inline constexpr std::uint8_t kVideoWriteCell = 0x09;
inline constexpr std::uint8_t kVideoWritePixel = 0x0C;
inline constexpr std::uint8_t kVideoReadPixel = 0x0D;
inline constexpr std::uint8_t kVideoGetMode = 0x0F;
inline constexpr std::uint8_t kVideoAlternateSelect = 0x12;
inline constexpr std::uint8_t kVideoGetBuffer = 0xFE;  // answered by a multitasker

// The stand-in's own: a text screen that follows its monitor takes the size that the monitor was
// last given, and answers the function's number in AL when that was another.
inline constexpr std::uint8_t kVideoFitMonitor = 0x1D;

// The functions that take the whole of AX.
inline constexpr std::uint16_t kVideoSetBlink = 0x1003;
inline constexpr std::uint16_t kVideoLoadGlyphs = 0x1100;
inline constexpr std::uint16_t kVideoLoadSmallFont = 0x1112;
inline constexpr std::uint16_t kVideoGetFontInfo = 0x1130;
inline constexpr std::uint16_t kVideoWriteCells = 0x1302;
inline constexpr std::uint16_t kVideoGetDisplayCode = 0x1A00;

// What kVideoAlternateSelect is to do, in BL.
inline constexpr std::uint8_t kGetEgaInfo = 0x10;

// In the cursor's start line.
inline constexpr std::uint8_t kCursorOff = 0x20;

// What kVideoGetDisplayCode answers in BL.
inline constexpr std::uint8_t kDisplayNone = 0;
inline constexpr std::uint8_t kDisplayMda = 1;
inline constexpr std::uint8_t kDisplayEga = 4;
inline constexpr std::uint8_t kDisplayEgaMono = 5;
inline constexpr std::uint8_t kDisplayVgaMono = 7;
inline constexpr std::uint8_t kDisplayVga = 8;
inline constexpr std::uint8_t kDisplayMcgaDigital = 10;
inline constexpr std::uint8_t kDisplayMcgaMono = 11;
inline constexpr std::uint8_t kDisplayMcga = 12;

// The display's bits of the equipment word; none of them is set without one.
inline constexpr std::uint16_t kEquipmentDisplayBits = 0x30;
inline constexpr std::uint16_t kEquipmentColor = 0x20;
inline constexpr std::uint16_t kEquipmentMonochrome = 0x30;

inline constexpr int kModeGreyText = 0x02;
inline constexpr int kModeColorText = 0x03;
inline constexpr int kModeFirstCga = 0x04;
inline constexpr int kModeLastCga = 0x06;
inline constexpr int kModeMonoText = 0x07;
inline constexpr int kModeTwoColors = 0x11;
inline constexpr int kMode256Colors = 0x13;  // the last of the standard modes
inline constexpr int kModeAti400 = 0x61;
inline constexpr int kModeAti480 = 0x62;

inline constexpr Address kCurrentMode = BiosData(0x49);
inline constexpr Address kPageOffset = BiosData(0x4E);
inline constexpr Address kCrtPort = BiosData(0x63);
inline constexpr Address kGlyphHeight = BiosData(0x85);
inline constexpr Address kEgaInfo = BiosData(0x87);

inline constexpr std::uint16_t kColorCrtPort = 0x3D4;
inline constexpr std::uint16_t kMonoCrtPort = 0x3B4;
inline constexpr std::uint8_t kNoCursorEmulation = 0x01;  // in kEgaInfo

// The vector of interrupt 43h: the offset, then the segment, of the graphics modes' glyphs.
inline constexpr Address kGlyphTableOffset{0x0000, 0x010C};
inline constexpr Address kGlyphTableSegment{0x0000, 0x010E};

inline constexpr std::uint16_t kPixelSegment = 0xA000;
inline constexpr std::uint16_t kMonoTextSegment = 0xB000;
inline constexpr std::uint16_t kColorTextSegment = 0xB800;

// The graphics controller's index port, which its data port follows, and its registers.
inline constexpr std::uint16_t kGraphicsPort = 0x3CE;
inline constexpr std::uint8_t kGraphicsColorCompare = 2;
inline constexpr std::uint8_t kGraphicsRotate = 3;
inline constexpr std::uint8_t kGraphicsReadPlane = 4;
inline constexpr std::uint8_t kGraphicsMode = 5;
inline constexpr std::uint8_t kGraphicsMiscellaneous = 6;
inline constexpr std::uint8_t kGraphicsColorCare = 7;
inline constexpr std::uint8_t kGraphicsBitMask = 8;

inline constexpr std::uint8_t kWriteColors = 0x02;      // in kGraphicsMode: write mode 2
inline constexpr std::uint8_t kReadCompares = 0x08;     // in kGraphicsMode: read mode 1
inline constexpr std::uint8_t kGraphicsEnabled = 0x01;  // in kGraphicsMiscellaneous
inline constexpr std::uint8_t kAllPlanes = 0x0F;
inline constexpr std::uint8_t kAllPixels = 0xFF;

// An ATI adapter's BIOS tells the index port of its extended registers, one of which picks the
// bank of pixel memory that kPixelSegment reaches.
inline constexpr Address kAtiPortAddress{0xC000, 0x0010};
inline constexpr std::uint8_t kAtiBankRegister = 0xB2;
inline constexpr std::uint8_t kAtiBankBits = 0x1E;
inline constexpr int kAtiBankShift = 1;
inline constexpr int kBankBytes = 0x10000;

}  // namespace orvex::pc
