// A main window with the focus, and dialogs over it that are made from described templates.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <orvex.h>
#include <orvex/resource_block.h>

#include "tests/support/recorder.h"
#include "tests/support/screen.h"
#include "tests/support/temporary_drive.h"
#include "tests/winsys/dialogs/sample_resources.h"

namespace orvex::test {

class DialogScene : public testing::Test {
 protected:
  using Commands = std::vector<WORD>;

  // On a screen of the size given, or of the host's standard size.
  explicit DialogScene(std::optional<pc::ScreenSize> size = {}) : screen(SettingsWith(size)) {
    current_ = this;
    owner = recorder.Create({0, 0, 69, 21}, WS_OVERLAPPEDWINDOW, 0, "Main");
    SetFocus(owner);
    screen.Settle();
  }

  HINSTANCE FileWith(resources::Dialog layout) {
    layout.name = kSampleName;
    ResCloseFile(file_);
    drive.Write("dialog.res", BlockBytes({{std::move(layout)}}));
    return file_ = ResOpenFile("dialog");
  }

  // Answers the dialog, if it is still running. Its result is added to `results`.
  HWND RunModal(const resources::Dialog& layout, LPARAM param = 0) {
    const HINSTANCE file = FileWith(layout);
    screen.Start([=, this] {
      results.push_back(DialogBoxParam(file, kSampleName, owner, Procedure, param));
    });
    return dialog;
  }

  HWND OpenModeless(const resources::Dialog& layout) {
    CreateDialog(FileWith(layout), kSampleName, owner, Procedure);
    screen.SetFilter([this](MSG& msg) { return IsDialogMessage(dialog, &msg); });
    SetFocus(dialog);
    screen.Settle();
    return dialog;
  }

  static WORD FocusId() { return GetWindowWord(GetFocus(), GWW_ID); }

  std::string TextOf(WORD id) const {
    std::string text(kPathSize, '\0');
    text.resize(GetDlgItemText(dialog, id, text.data(), static_cast<int>(text.size())));
    return text;
  }

  // The ids that came from buttons, Enter and Esc since the last call.
  Commands TakeCommands() { return std::exchange(commands_, {}); }

  static BOOL Procedure(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
    DialogScene& scene = *current_;
    if (message == WM_INITDIALOG) scene.dialog = hwnd;
    if (message == WM_COMMAND && HIWORD(lParam) == BN_CLICKED) scene.commands_.push_back(wParam);
    return scene.handler && scene.handler({hwnd, message, wParam, lParam});
  }

  TemporaryDrive drive;
  Screen screen;
  Recorder recorder;
  HWND owner = 0;
  HWND dialog = 0;  // the newest
  std::vector<int> results;
  std::function<bool(const Message&)> handler;

 private:
  pc::Settings SettingsWith(std::optional<pc::ScreenSize> size) const {
    pc::Settings settings = drive.Settings();
    if (size) settings.size = size;
    return settings;
  }

  static inline DialogScene* current_ = nullptr;

  HINSTANCE file_ = 0;
  Commands commands_;
};

}  // namespace orvex::test
