// A resource block with something of every kind in it, and a program that uses all of it.
#pragma once

#include <array>
#include <string>

#include <orvex.h>
#include <orvex/resource_block.h>
#include <orvex/resource_format.h>

#include "winsys/screen/byte_reader.h"

namespace orvex::test {

inline constexpr const char* kSampleName = "Sample";  // of the menu, dialog, icon and accelerators
inline constexpr std::array<WORD, 3> kSampleStringIds{1, 2, 300};

// What LoadAndDiscardSample answers for the whole sample.
inline constexpr int kSampleLoads = 3 + kSampleStringIds.size();

inline std::string BlockBytes(const resources::Block& block) {
  const std::vector<BYTE> bytes = resources::WriteBlock(block).value_or(std::vector<BYTE>());
  return {bytes.begin(), bytes.end()};
}

// The type and the bytes that the writer makes of a resource, under the sample's name.
inline resources::RawData AsRawData(const resources::Resource& resource) {
  const std::vector<BYTE> block = *resources::WriteBlock({{resource}});
  ByteReader reader(block);
  reader.Skip(kResourceHeaderSize + sizeof kResourceNumberMark);
  const WORD type = reader.Word();
  reader.Skip(sizeof kResourceNumberMark + 2 * sizeof(WORD));  // number and flags
  const DWORD size = reader.Long();
  const auto data = block.begin() + kResourceHeaderSize + kResourceEntrySize;
  return {type, kSampleName, {data, data + size}};
}

inline resources::Block SampleResources() {
  using namespace resources;
  return {{
      Menu{kSampleName,
           {Popup("~File", {{"~New\tF1", 10}, Separator(), Popup("~More", {{"~Deep", 11}})}),
            {"\\a~Help", 12}}},
      Accelerators{kSampleName, {{kKeyF1, 10}}},
      Dialog{.name = kSampleName,
             .place = {2, 2, 30, 10},
             .style = WS_SYSMENU | WS_SHADOW,
             .caption = "Title",
             .controls = {{kText, kNoId, {4, 3, 5, 1}, "~Name"},
                          {kEdit, 10, {10, 3, 8, 1}, "text", WS_TABSTOP},
                          {kListBox, 11, {4, 4, 8, 4}, "", WS_TABSTOP | WS_BORDER | WS_VSCROLL},
                          {kComboBox, 12, {14, 4, 8, 4}, "", WS_TABSTOP | CBS_DROPDOWN},
                          {kRadioButton, 13, {4, 8, 8, 1}, "~One", WS_GROUP | WS_TABSTOP},
                          {"CHECKBOX", 14, {4, 9, 8, 1}, "~Two", WS_GROUP | WS_TABSTOP},
                          {kScrollBar, 15, {4, 10, 8, 1}, "", SBS_CTL | WS_TABSTOP},
                          {kPushButton, IDOK, {22, 8, 6, 3}, "OK", BS_DEFPUSHBUTTON}}},
      Icon{kSampleName, {"/\\", "\\/"}},
      StringTable{{{1, "first"}, {2, "second"}, {300, "far away"}}},
  }};
}

// Loads whatever a file has of the sample but its icon, which could not be given back, and gives
// it all back. Answers how many of the resources it got.
inline int LoadAndDiscardSample(HINSTANCE file) {
  int loaded = DestroyMenu(LoadMenu(file, kSampleName)) +
               DestroyAccelTable(LoadAccelerators(file, kSampleName)) +
               DestroyWindow(CreateDialog(file, kSampleName, 0, nullptr));
  for (const WORD id : kSampleStringIds) {
    std::array<char, 7> text;
    loaded += LoadString(file, id, text.data(), text.size() - 1) > 0;
  }
  return loaded;
}

}  // namespace orvex::test
