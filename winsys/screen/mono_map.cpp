// What the colours become on a monochrome display.
#include <array>

#include <orvex/colors.h>
#include <orvex/screen.h>

namespace orvex {
namespace {

constexpr int kColors = 16;

using ColorMap = std::array<BYTE, kColors>;

// The colours with green in them are the light ones.
constexpr ColorMap kInitialMap{0, 0, 7, 7, 0, 0, 7, 7, 0, 0, 7, 7, 0, 0, 7, 7};

struct {
  ColorMap foreground = kInitialMap;
  ColorMap background = kInitialMap;
} MonoMap;

bool MonoMapForce = false;

constexpr bool IsMonoShade(int value) {
  return value == 0 || value == 7 || value == 8 || value == 15;
}

}  // namespace

Attr MapMonoAttr(Attr attr) {
  if ((SysColorMode && !MonoMapForce) || attr == kDefaultAttr) return attr;
  return MakeAttr(MonoMap.background[Background(attr)], MonoMap.foreground[Foreground(attr)]);
}

void SetMonoMapEntry(int color, BOOL foreground, int value) {
  if (color < 0 || color >= kColors || !IsMonoShade(value)) return;
  (foreground ? MonoMap.foreground : MonoMap.background)[color] = value;
}

void SetMonoMapForce(BOOL force) { MonoMapForce = force != FALSE; }

}  // namespace orvex
