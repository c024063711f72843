// Every dialog of a GUI build, after its way from dialog units to cells.
#include <orvex.h>
#include <orvex_gui/resources.h>

#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using GuiDialogs = ProgramTest;

// Takes a copy and drops the ampersands, so a described "&Green" is looked for on screen as
// "Green".
std::string WithoutHotKeyMarker(std::string text) {
  std::erase(text, '&');
  return text;
}

TEST_F(GuiDialogs, FitTheScreenWithEveryControlReadableAndNoneOnAnother) {
  program.Run();
  for (const gui::Dialog& layout : gui::DescribeResources().dialogs) {
    const HWND dialog = CreateDialogFromResource(0, layout.name.c_str(), 0, nullptr);
    DlgShow(dialog);
    SCOPED_TRACE(layout.name + '\n' + program.Picture());
    RECT frame;
    GetWindowRect(dialog, &frame);
    // Corners are inclusive, so the frame may use columns 0 to 79 and rows 0 to 23. Clipping that
    // changes nothing proves that nothing sticks out.
    EXPECT_EQ(Intersection(frame, {0, 0, 79, 23}), frame);

    std::vector<RECT> taken;
    // The window walk keeps step with the described controls, so it relies on children coming in
    // the order of the description.
    HWND control = WinFirstChild(dialog);
    for (const gui::Control& described : layout.controls) {
      SCOPED_TRACE(described.text);
      RECT cells;
      GetWindowRect(control, &cells);
      EXPECT_EQ(Intersection(cells, frame.Inflated(-1, -1)), cells);
      const bool isIcon = described.className == "static" && (described.style & gui::SS_ICON);
      const std::string shown = isIcon ? "█" : WithoutHotKeyMarker(described.text);
      EXPECT_NE(program.Picture(cells).find(shown), std::string::npos);

      const bool isGroup = described.className == "button" && (described.style & gui::BS_GROUPBOX);
      for (const RECT& other : taken) EXPECT_FALSE(RectsOverlap(&cells, &other));
      if (isGroup) {
        // A group box surrounds other controls, so just its border pieces count as taken and piece
        // 2 is left out. The box itself is checked whole, so it must be described before what it
        // encloses.
        const auto outline = SplitRectAroundHole(cells, cells.Inflated(-1, -1));
        taken.insert(taken.end(), {outline[0], outline[1], outline[3], outline[4]});
      } else {
        taken.push_back(cells);
      }
      control = WinNextChild(control, GW_HWNDNEXT);
    }
    DestroyWindow(dialog);
  }
}

}  // namespace
}  // namespace orvex::test
