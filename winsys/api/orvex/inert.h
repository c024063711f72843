// Drawing calls that mean nothing on a screen of cells. They take their arguments and have no
// effect, so that a program which also runs on a graphical display can make them unconditionally.
#pragma once

#include <orvex/objects.h>
#include <orvex/types.h>

namespace orvex {

constexpr int GdiStubTrue(int /*value*/) { return 1; }
constexpr int GdiStubZero1(int /*value*/) { return 0; }
constexpr int GdiStubZero2(int /*first*/, int /*second*/) { return 0; }

// Modes, lines and pixels that cells do not have.
constexpr int ClosePath(HDC) { return 0; }
constexpr int SetBlendMode(HDC, int /*mode*/) { return 0; }
constexpr int SetFillRule(HDC, int /*rule*/) { return 0; }
constexpr int SetLetterSpacing(HDC, int /*extra*/) { return 0; }
constexpr int SetScalingQuality(HDC, int /*quality*/) { return 0; }
constexpr int ExtendPath(HDC, int /*x*/, int /*y*/) { return 0; }
constexpr int FloodArea(HDC, int /*x*/, int /*y*/, HGDIOBJ /*brush*/) { return 0; }
constexpr int OutlineRegion(HDC, HGDIOBJ /*region*/, HGDIOBJ /*brush*/, int /*thickness*/) {
  return 0;
}
constexpr int MakeBitmap(HDC, int /*width*/, int /*height*/, int /*depth*/) { return 0; }
constexpr int DrawLine(HDC, int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, HGDIOBJ /*pen*/) {
  return 0;
}
constexpr int TileBitmap(HDC, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/,
                         HGDIOBJ /*bitmap*/) {
  return 0;
}
constexpr int ScrollPixels(HDC, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/,
                           int /*dx*/, int /*dy*/) {
  return 0;
}
constexpr int DrawArc(HDC, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/, int /*x1*/,
                      int /*y1*/, int /*x2*/, int /*y2*/) {
  return 0;
}
constexpr int DrawChord(HDC, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/, int /*x1*/,
                        int /*y1*/, int /*x2*/, int /*y2*/) {
  return 0;
}
constexpr int DrawSector(HDC, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/, int /*x1*/,
                         int /*y1*/, int /*x2*/, int /*y2*/, HGDIOBJ /*brush*/) {
  return 0;
}
constexpr int CopyPixels(HDC, int /*x*/, int /*y*/, int /*width*/, int /*height*/, HDC /*source*/,
                         int /*sourceX*/, int /*sourceY*/, int /*mask*/, int /*mode*/) {
  return 0;
}
constexpr int ScalePixels(HDC, int /*x*/, int /*y*/, int /*width*/, int /*height*/, HDC /*source*/,
                          int /*sourceX*/, int /*sourceY*/, int /*sourceWidth*/,
                          int /*sourceHeight*/, int /*mask*/, int /*mode*/) {
  return 0;
}

// Pairs and colours that are not kept.
constexpr DWORD GetPathPosition(HDC) { return 0; }
constexpr DWORD GetPixelColor(HDC, int /*x*/, int /*y*/) { return 0; }
constexpr DWORD ScaleExtent(HDC, int /*xTimes*/, int /*xOver*/, int /*yTimes*/, int /*yOver*/) {
  return 0;
}

// Requests that count as granted.
constexpr BOOL RestoreDrawingState(HDC, int /*level*/) { return TRUE; }
constexpr BOOL MarkFocusArea(HDC, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {
  return TRUE;
}
constexpr BOOL DrawCurve(HDC, int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*x3*/,
                         int /*y3*/, int /*x4*/, int /*y4*/) {
  return TRUE;
}

// Whatever is done to a region, it stays one rectangle.
constexpr int SelectClipShape(HDC, HGDIOBJ /*region*/) { return SIMPLEREGION; }
constexpr int MoveClipShape(HDC, int /*dx*/, int /*dy*/) { return SIMPLEREGION; }
constexpr int MergeRegions(HGDIOBJ /*dest*/, HGDIOBJ /*a*/, HGDIOBJ /*b*/) { return SIMPLEREGION; }
constexpr int CombineRegions(HGDIOBJ /*dest*/, HGDIOBJ /*a*/, HGDIOBJ /*b*/, int /*mode*/) {
  return SIMPLEREGION;
}

// Work for a display that draws later, or finer.
constexpr void FlushDrawing() {}
constexpr void PrepareObject(HGDIOBJ /*object*/) {}
constexpr void SmoothEdge(HDC, int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*x3*/,
                          int /*y3*/, int /*level*/) {}

}  // namespace orvex
