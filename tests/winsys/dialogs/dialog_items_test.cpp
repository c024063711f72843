/*
 * Builds small dialogs from templates and calls the dialog functions on their items: creation,
 * numbers in edit fields, radio button ranges and focus moves. Holding wraps a list of controls in
 * a dialog, which the scene writes to a resource file and opens. The scene's procedure notes the
 * new dialog's handle at WM_INITDIALOG, and TextOf then looks items up by that handle.
 */
#include "tests/winsys/dialogs/dialog_scene.h"

namespace orvex::test {
namespace {

using namespace resources;
using DialogItems = DialogScene;

Dialog Holding(std::vector<Control> controls, DWORD style = 0) {
  return {.place = {2, 2, 20, 6}, .style = style, .controls = std::move(controls)};
}

Control Radio(WORD id, int row, DWORD style = 0) {
  return {kRadioButton, id, {4, row, 8, 1}, "Pick", style};
}

TEST_F(DialogItems, ATemplateIsDrawnAtOnceOnlyWhenItAsksToBe) {
  const std::vector<Control> controls{{kText, 1, {4, 3, 5, 1}, "Hello", WS_VISIBLE},
                                      {"No such class", 2, {4, 4, 5, 1}},
                                      {kCheckBox, 3, {4, 5, 5, 1}, "Box", WS_VISIBLE}};
  // Without a procedure nothing stores the handle at WM_INITDIALOG, so it is assigned here for
  // TextOf. The control of unknown class is left out, and the one after it is still made.
  dialog = CreateDialogFromResource(FileWith(Holding(controls)), kSampleName, owner, nullptr);
  EXPECT_FALSE(screen.Shows("Hello"));
  EXPECT_EQ(GetDlgItem(dialog, 2), 0);
  EXPECT_EQ(TextOf(3), "Box");
  EXPECT_EQ(DlgGetOwner(dialog), owner);
  DestroyWindow(dialog);

  CreateDialogFromResource(FileWith(Holding(controls, WS_VISIBLE)), kSampleName, owner, nullptr);
  EXPECT_TRUE(screen.Shows("Hello"));
  EXPECT_TRUE(screen.Shows("Box"));
}

TEST_F(DialogItems, ADialogMayBeOfAProgramsClassButNotOfAControls) {
  Dialog layout = Holding({{kEdit, 1, {4, 3, 8, 1}}});
  layout.className = "EDIT";
  EXPECT_EQ(CreateDialog(FileWith(layout), kSampleName, owner, nullptr), 0);

  layout.className = Recorder::kClassName;
  RunModal(layout);
  ASSERT_EQ(FocusId(), 1);
  // Drops what creation and focus sent, so that the messages below come from F1.
  recorder.Take();
  screen.Type({kKeyF1});
  EXPECT_THAT(recorder.Take({WM_CHAR, WM_KEYDOWN}),
              testing::Contains(testing::Field(&Message::hwnd, dialog)));
}

TEST_F(DialogItems, NumbersAreSixteenBitsWide) {
  OpenModeless(Holding({{kEdit, 1, {4, 3, 12, 1}}}));
  const struct {
    const char* text;
    BOOL isSigned;
    int value;
    BOOL translated;
  } cases[] = {{"  -12", TRUE, -12, TRUE}, {"-12", FALSE, 65524, TRUE}, {"7up", TRUE, 7, TRUE},
               {"x1", TRUE, 0, FALSE},     {"+1", TRUE, 0, FALSE},      {"  ", TRUE, 0, FALSE},
               {"", TRUE, 0, FALSE}};
  for (const auto& [text, isSigned, value, translated] : cases) {
    SetDlgItemText(dialog, 1, text);
    // Starts as the opposite of the expected answer, so a call that doesn't write it fails the
    // test.
    BOOL wasNumber = !translated;
    EXPECT_EQ(GetDlgItemInt(dialog, 1, &wasNumber, isSigned), value) << text;
    EXPECT_EQ(wasNumber, translated) << text;
  }

  SetDlgItemInt(dialog, 1, 0xFFFF, TRUE);
  EXPECT_EQ(TextOf(1), "-1");
  SetDlgItemInt(dialog, 1, -1, FALSE);
  EXPECT_EQ(TextOf(1), "65535");
}

TEST_F(DialogItems, CheckingARangeEndsAtTheLargestIdAndStopsAtAMissingOne) {
  OpenModeless(Holding({Radio(0x7FFC, 3, WS_GROUP), Radio(0x7FFE, 4), Radio(0x7FFF, 5)}));
  // The range may be given backwards. It ends at 0x7FFF, where a signed 16-bit counter would
  // overflow on one more step. The checked button also becomes the one that takes the first focus.
  EXPECT_TRUE(CheckRadioButton(dialog, 0x7FFF, 0x7FFE, 0x7FFF));
  EXPECT_EQ(DlgFirstFocus(dialog), GetDlgItem(dialog, 0x7FFF));

  // The walk meets the missing 0x7FFD and stops, so 0x7FFF isn't reached and keeps its check.
  EXPECT_FALSE(CheckRadioButton(dialog, 0x7FFC, 0x7FFF, 0x7FFC));
  EXPECT_EQ(IsDlgButtonChecked(dialog, 0x7FFC), 1);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 0x7FFF), 1);
  EXPECT_EQ(TakeCommands(), Commands{});
}

TEST_F(DialogItems, AProgramMovesTheFocusByMessage) {
  OpenModeless(Holding({Radio(1, 3, WS_TABSTOP), Radio(2, 4), Radio(3, 5, WS_TABSTOP)}));
  // With a zero lParam the focus goes to the next tab stop, which passes over button 2.
  SendMessage(dialog, WM_NEXTDLGCTL, 0, 0);
  EXPECT_EQ(FocusId(), 3);
  // With a nonzero lParam the first parameter is the window itself, which needs no tab stop.
  SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, 2), 1);
  EXPECT_EQ(FocusId(), 2);
}

}  // namespace
}  // namespace orvex::test
