/*
 * Checks the drawing calls by what ends up in the cells of a text screen: characters through
 * Picture and attributes through Colors. An attribute is two hex digits, background first, so 74
 * is colour 4 on background 7. Most tests share a fixture with one small window and its device
 * context, while those that need another adapter or a drive of their own build their own Screen.
 * Covered are colour conversion, text, shapes, regions, mapping, painting, objects and icons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <orvex.h>

#include "tests/support/fresh_process.h"
#include "tests/support/recorder.h"
#include "tests/support/screen.h"
#include "tests/support/temporary_drive.h"
#include "tests/winsys/dialogs/sample_resources.h"

namespace orvex::test {
namespace {

// Right and bottom belong to the area: this is 10 columns by 3 rows, as the pictures of it show.
constexpr RECT kArea{0, 0, 9, 2};

// The members depend on their order: the recorder's window needs the screen, and the context needs
// the window.
class Drawing : public testing::Test {
 protected:
  Screen screen;
  Recorder recorder;
  HWND window = recorder.Create(kArea);
  HDC hdc = GetDC(window);
};

// A COLORREF holds red in its lowest byte, so 0x0000FF is bright red, 12, and 0x000080 is dark
// red, 4. The top byte doesn't count: 0xFF800000 is plain blue, 1.
TEST(Colors, RGBValuesBecomeCellColors) {
  const std::pair<COLORREF, int> cases[]{{0xFFFFFF, 15}, {0x808080, 7}, {0x0000FF, 12},
                                         {0x000080, 4},  {0x202020, 0}, {0xFF800000, 1}};
  for (const auto& [color, number] : cases) EXPECT_EQ(RGBToCellColor(color), number) << color;
}

TEST_F(Drawing, SystemColorsChangeOneHalfAndTellTheirWindows) {
  const HWND follower = recorder.Create({20, 0, 29, 2});
  // With this style bit cleared the first window must get no message, so the expected list names
  // the follower alone.
  SetWindowStyle(window, GetWindowStyle(window) & ~WS_SYSCOLOR);
  const std::array indexes{COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_WINDOW, 43};
  const std::array colors{RGB(0, 0, 128), RGB(255, 0, 0), RGB(0, 128, 0), RGB(1, 2, 3)};
  recorder.Take();
  SetSysColors(indexes.size(), indexes.data(), colors.data());
  // COLOR_WINDOWTEXT sets the low half: bright red, 12, goes in as C and the background 7 stays.
  EXPECT_EQ(GetSysAttr(0, COLOR_WINDOWTEXT), 0x7C);
  EXPECT_EQ(WinDefaultAttr(follower), 0x10);
  const Messages expected{{follower, WM_SYSCOLORCHANGE, COLOR_WINDOW},
                          {follower, WM_SYSCOLORCHANGE, COLOR_WINDOWTEXT},
                          {follower, WM_SYSCOLORCHANGE, COLOR_WINDOW}};
  // Four entries were passed, but index 43 brings no message.
  EXPECT_EQ(recorder.Take({WM_SYSCOLORCHANGE}), expected);

  // The class brush now decides. Bright red is 12, but a brush's background comes out without the
  // bright bit, so the 4 of 0x40 is expected.
  SetClassWord(follower, GCW_HBRBACKGROUND, CreateSolidBrush(RGB(255, 0, 0)));
  EXPECT_EQ(WinDefaultAttr(follower), 0x40);
}

// What GetSysColor reports is what SetSysColors keeps, whichever colour a program gave the half.
TEST(Colors, ASystemColorReadBackAndSetAgainStaysAsItWas) {
  for (const pc::Adapter adapter : {pc::Adapter::kVga, pc::Adapter::kMda}) {
    SCOPED_TRACE(static_cast<int>(adapter));
    // A process for each adapter keeps the system colours set for one from reaching the other.
    InFreshProcess([=] {
      Screen screen({.adapter = adapter});
      // Reads a colour and sets it again, with a top byte on request that must make no difference.
      const auto setAgain = [](int index, COLORREF topByte = 0) {
        const COLORREF color = GetSysColor(index) | topByte;
        SetSysColors(1, &index, &color);
      };
      for (int index = 0; index <= COLOR_MENUGRAYEDHILIGHT; ++index) {
        const Attr builtIn = GetSysAttr(0, index);
        setAgain(index);
        EXPECT_EQ(GetSysAttr(0, index), builtIn) << index;
        for (int number = 0; number < 16; ++number) {
          // Number and 15 - number run through all sixteen colours in both halves, so it doesn't
          // matter which half the index stands for.
          const Attr attr = MakeAttr(number, 15 - number);
          SetSysAttr(0, index, attr);
          setAgain(index, 0xAB000000);
          EXPECT_EQ(GetSysAttr(0, index), attr) << index << " " << number;
        }
      }

      const std::array indexes{COLOR_MENU, COLOR_WINDOW};
      SetSysAttr(0, COLOR_MENU, 0x30);
      SetSysAttr(0, COLOR_WINDOW, 0x70);
      // The same RGB value goes to both indexes. COLOR_MENU has background 3 and so gets back what
      // it reports, which keeps 0x30. COLOR_WINDOW has 7, so for it the value is a new colour and
      // converts to 11, giving 0xB0.
      const std::array colors{ColorRGBTable[3], ColorRGBTable[3]};
      SetSysColors(indexes.size(), indexes.data(), colors.data());
      EXPECT_EQ(GetSysAttr(0, COLOR_MENU), 0x30);
      EXPECT_EQ(GetSysAttr(0, COLOR_WINDOW), 0xB0);
      return "";
    });
  }
}

// White text on white comes out as 7F, since the background loses its bright bit. A plain 1 is
// taken as colour number 1, hence 1F. The count 2 cuts "abcdef" to "ab", and the count 10 stops at
// the end of "x", leaving column 3 untouched.
TEST_F(Drawing, TextTakesTheContextsColorsAndItsCount) {
  EXPECT_EQ(SetTextColor(hdc, RGB(255, 255, 255)), 0U);
  SetBkColor(hdc, RGB(255, 255, 255));
  TextOut(hdc, 0, 0, "abcdef", 2);
  SetBkColor(hdc, 1);
  TextOut(hdc, 2, 0, "x", 10);
  EXPECT_EQ(screen.Picture({0, 0, 3, 0}), "abx \n");
  EXPECT_EQ(screen.Colors({1, 0, 3, 0}), "7F 1F 70\n");
}

// A colour that the context reported, set again, as a program puts back what it found.
TEST_F(Drawing, AContextsColorReadBackAndSetAgainStaysAsItWas) {
  // Draws one cell with the given colours, with or without the round trip through the getters, so
  // that both ways can be compared.
  const auto colorsAfter = [&](int background, int text, bool putBack) {
    SetBkColor(hdc, background);
    SetTextColor(hdc, text);
    if (putBack) {
      SetBkColor(hdc, GetBkColor(hdc));
      SetTextColor(hdc, GetTextColor(hdc) | 0xAB000000);
    }
    TextOut(hdc, 0, 0, "x", 1);
    return screen.Colors({0, 0, 0, 0});
  };
  for (int number = 0; number < 16; ++number) {
    EXPECT_EQ(colorsAfter(number, 15 - number, true), colorsAfter(number, 15 - number, false))
        << number;
  }

  // A newly gotten context has the default colours again. The setters return what they replace,
  // and putting those values back must give the default 70.
  ReleaseDC(window, hdc);
  hdc = GetDC(window);
  const COLORREF background = SetBkColor(hdc, RGB(0, 0, 255));
  const COLORREF text = SetTextColor(hdc, RGB(0, 255, 0));
  SetBkColor(hdc, background);
  SetTextColor(hdc, text);
  TextOut(hdc, 0, 0, "x", 1);
  EXPECT_EQ(screen.Colors({0, 0, 0, 0}), "70\n");

  // A value that was not read back converts as ever.
  SetBkColor(hdc, 8);
  // The 8 was set as background, so table entry 8 given as text is no colour read back, and
  // neither is entry 15 as background. Both convert, to text 0 on background 7.
  SetTextColor(hdc, 9);
  SetBkColor(hdc, ColorRGBTable[15]);
  SetTextColor(hdc, ColorRGBTable[8]);
  TextOut(hdc, 0, 0, "x", 1);
  EXPECT_EQ(screen.Colors({0, 0, 0, 0}), "70\n");
}

TEST_F(Drawing, ARectangleIsOutlinedAlongItsClipping) {
  SelectObject(hdc, CreatePen(PS_DOUBLE, 1, RGB(128, 0, 0)));
  SelectObject(hdc, CreateHatchBrush(0, RGB(0, 0, 255)));
  // Columns 20 to 30 lie outside the window, so nothing is left to draw in. The next region
  // replaces this one and leaves columns 0 to 5.
  EXPECT_EQ(SelectObject(hdc, CreateRectRgn(20, 0, 30, 2)), NULLREGION);
  EXPECT_EQ(SelectObject(hdc, CreateRectRgn(0, 0, 5, 9)), SIMPLEREGION);
  // The shape reaches to 20, 20, but its right and bottom edges are drawn where the clipping ends,
  // in column 5 and row 2.
  Rectangle(hdc, 1, 0, 20, 20);
  EXPECT_EQ(screen.Picture(kArea),
            " ╔═══╗    \n"
            " ║░░░║    \n"
            " ╚═══╝    \n");
  EXPECT_EQ(screen.Colors({0, 1, 2, 1}), "70 74 10\n");
}

TEST_F(Drawing, OutlinesAndIconsKeepToTheCellsThatTheWindowOwns) {
  // This window covers the first one from column 5, row 1 on. Unlike a clip region, it must not
  // pull the outline inwards: the covered edges are simply missing.
  recorder.Create({5, 1, 20, 5});
  const HICON icon = LoadIcon(0, MAKEINTRESOURCE(IDI_APPLICATION));
  constexpr RECT kBox{0, 0, 9, 2};
  const auto outline = [](const char* inside) {
    return std::string("┌────────┐\n│") + inside + "     \n└────     \n          \n";
  };
  const struct {
    const char* name;
    std::function<void()> draw;
    // Whether the shape paints its inside with the selected brush. Where it doesn't, or the brush
    // is hollow, the text put there beforehand shows through as "abcd".
    bool fills;
  } cases[]{
      {"Rectangle", [&] { Rectangle(hdc, 0, 0, 9, 2); }, true},
      {"Ellipse", [&] { Ellipse(hdc, 0, 0, 9, 2); }, true},
      {"RoundRect", [&] { RoundRect(hdc, 0, 0, 9, 2, 2, 2); }, true},
      {"FrameRect", [&] { FrameRect(hdc, &kBox, GetStockObject(BLACK_BRUSH)); }, false},
  };
  const LOGBRUSH hollowBrush{.lbStyle = BS_HOLLOW};
  for (const bool hollow : {false, true}) {
    SelectObject(hdc,
                 hollow ? CreateBrushIndirect(&hollowBrush) : CreateHatchBrush(0, RGB(0, 0, 255)));
    for (const auto& [name, draw, fills] : cases) {
      RedrawScreen();
      TextOut(hdc, 1, 1, "abcdefgh", 8);
      draw();
      EXPECT_EQ(screen.Picture({0, 0, 9, 3}), outline(fills && !hollow ? "░░░░" : "abcd"))
          << name << (hollow ? " hollow" : "");
    }
  }

  RedrawScreen();
  EXPECT_TRUE(DrawIcon(hdc, 1, 0, icon));
  EXPECT_EQ(screen.Picture({0, 0, 9, 3}),
            " █▀▀▀▀▀▀█ \n"
            " █ AP     \n"
            " █ --     \n"
            "          \n");
  EXPECT_TRUE(ReleaseDC(window, hdc));
  // The context was released just above, so the same call must now fail.
  EXPECT_FALSE(DrawIcon(hdc, 1, 0, icon));
}

// Each operation gets one cell of a row filled with 1E. Inverting flips seven bits, 1E ^ 7F = 61,
// and PATINVERT gives the same. The unknown operation 7 still returns TRUE but leaves 1E as it
// was.
TEST_F(Drawing, PatBltKnowsFiveOperations) {
  SelectObject(hdc, CreateSolidBrush(RGB(255, 0, 0)));
  WinClearToEOL(window, 0, 0, 0x1E);
  int col = 0;
  for (const DWORD operation : {PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, DWORD{7}}) {
    EXPECT_TRUE(PatBlt(hdc, col++, 0, 1, 1, operation));
  }
  EXPECT_EQ(screen.Colors({0, 0, 5, 1}), "40 61 61 00 70 1E\n70 70 70 70 70 70\n");
}

// The elliptic region equals a plain rectangle, with its right and bottom edges included: 0 to 3
// moved by 8 is 8 to 11. Filling colours columns 8 and 9, where the window ends. Inverting from 9
// on turns 20 into 5F there, and column 10 stays 70.
TEST_F(Drawing, ARegionIsARectangleThatMovesAndIsClipped) {
  const HRGN region = CreateEllipticRgn(0, 0, 3, 0);
  OffsetRgn(region, 8, 1);
  EXPECT_TRUE(EqualRgn(region, CreateRectRgn(8, 1, 11, 1)));
  EXPECT_TRUE(PtInRegion(region, 11, 1));
  EXPECT_TRUE(RectInRegion(region, &kArea));
  FillRgn(hdc, region, CreateSolidBrush(RGB(0, 128, 0)));
  SetRectRgn(region, 9, 1, 12, 1);
  InvertRgn(hdc, region);
  EXPECT_EQ(screen.Colors({7, 1, 10, 1}), "70 20 5F 70\n");

  DeleteObject(region);
  // A deleted region isn't even equal to itself.
  EXPECT_FALSE(EqualRgn(region, region));
  EXPECT_FALSE(FillRgn(hdc, region, GetStockObject(BLACK_BRUSH)));
}

TEST_F(Drawing, NothingIsDrawnWithWhatIsGone) {
  const HBRUSH brush = CreateSolidBrush(0);
  DeleteObject(brush);
  EXPECT_FALSE(FillRect(hdc, &kArea, brush));
  DestroyWindow(window);
  EXPECT_EQ(GetDC(window), 0);
  // The new window has to get the old handle again, or the test proves nothing: the stale context
  // must not draw into a window that merely has the same number.
  ASSERT_EQ(recorder.Create(kArea), window);

  const std::string before = screen.Picture(kArea) + screen.Colors(kArea);
  TextOut(hdc, 0, 0, "ghost", 5);
  Rectangle(hdc, 0, 0, 5, 2);
  InvertRect(hdc, &kArea);
  EXPECT_EQ(screen.Picture(kArea) + screen.Colors(kArea), before);
  EXPECT_TRUE(ReleaseDC(window, hdc));
}

TEST_F(Drawing, MappingScalesAndRefusesAnEmptyExtent) {
  POINT point{10, 7};
  SetMapMode(hdc, 1);
  // No extents are set yet, so the conversion is refused and the point keeps its 10, 7.
  EXPECT_FALSE(LPtoDP(hdc, &point, 1));
  SetWindowExt(hdc, 2, 2);
  SetViewportExt(hdc, 1, 1);
  SetViewportOrg(hdc, 1, 0);
  EXPECT_TRUE(LPtoDP(hdc, &point, 1));
  // x is 10 * 1 / 2 + 1 = 6 and y is 7 / 2 = 3, rounded down. The way back gives 5 * 2 = 10 and 3
  // * 2 = 6, so the odd unit is lost.
  EXPECT_EQ(point, POINT(6, 3));
  DPtoLP(hdc, &point, 1);
  EXPECT_EQ(point, POINT(10, 6));
}

TEST_F(Drawing, BeginPaintErasesOnceAndEndsABatch) {
  const RECT dirty{2, 1, 4, 1};
  // Clears what creating the window left invalid, so that the paint rectangle is just the dirty
  // one.
  ValidateRect(window, nullptr);
  InvalidateRect(window, &dirty, TRUE);
  BeginScreenBatch();
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  EXPECT_FALSE(ScreenBatchActive);
  EXPECT_TRUE(paint.fErase);
  EXPECT_EQ(paint.rcPaint, dirty);
  EXPECT_TRUE(EndPaint(window, &paint));
  BeginPaint(window, &paint);
  EXPECT_FALSE(paint.fErase);
  EXPECT_TRUE(paint.rcPaint.IsEmpty());
}

TEST_F(Drawing, ObjectsFollowTheStockAndAreCopiedWithinBounds) {
  const std::string longName(40, 'x');
  const HFONT font = CreateFont(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, longName.c_str());
  EXPECT_EQ(font, 19);
  EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN)));
  LOGFONT copy;
  // A negative size copies nothing. Otherwise the answer is the number of bytes copied, which
  // stops at the object's own size: 50 for a font even when 100 are asked for. The face name keeps
  // 31 characters and its terminating null.
  EXPECT_EQ(GetObject(font, -1, &copy), 0);
  EXPECT_EQ(GetObject(GetStockObject(BLACK_PEN), 20, &copy), 10);
  EXPECT_EQ(GetObject(font, 100, &copy), 50);
  EXPECT_EQ(copy.lfFaceName.data(), longName.substr(0, 31));
}

// The area is ten columns wide, yet nine characters stay on one line while ten are broken at the
// blank. A single line shows its newline as a blank, and \r\n counts as one break. Tabs stop at
// every 8 columns, or at the width in the format's high byte, here 4.
TEST_F(Drawing, DrawTextLaysLinesOut) {
  const struct {
    const char* text;
    WORD format;
    int lines;
    const char* picture;
  } cases[]{
      {"four", DT_SINGLELINE | DT_CENTER | DT_VCENTER, 1, "          \n   four   \n          \n"},
      {"a\nb", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 1, "          \n          \n       a b\n"},
      {"four five", DT_WORDBREAK, 1, "four five \n          \n          \n"},
      {"four fives", DT_WORDBREAK, 2, "four      \nfives     \n          \n"},
      {"abc\td\r\ne", DT_EXPANDTABS, 2, "abc     d \ne         \n          \n"},
      {"a\tb", DT_EXPANDTABS | DT_TABSTOP | 4 << 8, 1, "a   b     \n          \n          \n"},
  };
  for (const auto& c : cases) {
    RepaintWindow(window);
    RECT rect = kArea;
    EXPECT_EQ(DrawText(hdc, c.text, -1, &rect, c.format), c.lines) << c.text;
    EXPECT_EQ(screen.Picture(kArea), c.picture);
  }

  RECT rect = kArea;
  // Measuring one line changes the right edge alone: seven characters are columns 0 to 6.
  // Measuring several changes the bottom alone, so the 6 stays although "lines" is shorter.
  DrawText(hdc, "measured text", 7, &rect, DT_CALCRECT);
  EXPECT_EQ(rect, RECT(0, 0, 6, 2));
  DrawText(hdc, "two\nlines", -1, &rect, DT_CALCRECT);
  EXPECT_EQ(rect, RECT(0, 0, 6, 1));
}

TEST_F(Drawing, AnIconOffTheScreenIsCutWithoutSkew) {
  EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(IDI_EXCLAMATION)), 3);
  EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(77)), 0);
  // Starting at -2, -1, the icon loses its top row and two cells from the left of each other row,
  // so the rows still line up.
  EXPECT_TRUE(DrawIcon(0, -2, -1, LoadIcon(0, MAKEINTRESOURCE(IDI_APPLICATION))));
  EXPECT_EQ(screen.Picture({0, 0, 6, 2}),
            "APPL █ \n"
            "---- █ \n"
            "▄▄▄▄▄█ \n");
}

// The header of an icon resource, and as many cells as are asked for.
resources::RawData IconData(int number, int width, int height, int cells) {
  // The header takes 24 bytes, with width and height as little-endian words from offset 6. The
  // cell count is separate from them so that a test can ask for too few.
  std::vector<BYTE> bytes(24 + cells * sizeof(Cell));
  std::ranges::copy(std::array{LOBYTE(width), HIBYTE(width), LOBYTE(height), HIBYTE(height)},
                    bytes.begin() + 6);
  return {RT_ICON, number, bytes};
}

TEST(IconResources, LoadOnceByNumberAfreshByNameAndNeverWhenCellsAreMissing) {
  const TemporaryDrive drive;
  // The first cell of the named icon reads as the mark of a saved block.
  drive.Write("icons.res", BlockBytes({{resources::Icon{"Named", {"4b", "cd"}, 0x12},
                                        resources::Icon{1, {"x"}}, IconData(2, 3, 2, 6),
                                        IconData(3, 3, 2, 5), IconData(4, 0xFFFF, 0xFFFF, 1)}}));
  Screen screen(drive.Settings());
  const HINSTANCE file = ResOpenFile("icons");
  // The name is matched without regard to case, and the file was opened without its extension.
  EXPECT_TRUE(DrawIcon(0, 1, 1, LoadIcon(file, "named")));
  EXPECT_EQ(screen.Picture({1, 1, 2, 2}), "4b\ncd\n");
  EXPECT_EQ(screen.Colors({2, 2, 3, 2}), "12 70\n");

  std::vector<HICON> handles{LoadIcon(file, "named")};
  // Number 1 gives the handle 8 twice, while the name gave a new one, 7, on its second load. Icon
  // 3 needs 3 * 2 = 6 cells and has 5, so it gets 0. Icon 4 claims 65535 by 65535 cells with one
  // present, a size whose product doesn't fit a signed 32-bit number.
  for (const WORD id : {1, 1, 2, 3, 4}) handles.push_back(LoadIcon(file, MAKEINTRESOURCE(id)));
  EXPECT_EQ(handles, (std::vector<HICON>{7, 8, 8, 9, 0, 0}));
}

}  // namespace
}  // namespace orvex::test
