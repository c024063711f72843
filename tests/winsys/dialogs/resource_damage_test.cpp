// Damaged and outsized resources, after which nothing may be left behind.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <orvex.h>

#include "tests/support/holdings.h"
#include "tests/support/screen.h"
#include "tests/support/temporary_drive.h"
#include "tests/winsys/dialogs/sample_resources.h"

namespace orvex::test {
namespace {

using namespace resources;

// Loads resource files and compares what the system holds afterwards with what it held before. The
// members depend on their order: the screen is set up from the drive, and the constructor loads
// the intact file once before it takes the reading that later ones are compared with.
class DamagedResources : public testing::Test {
 protected:
  // The first use sets up what the system keeps for good.
  DamagedResources() {
    LoadIcon(0, MAKEINTRESOURCE(IDI_HAND));
    ReleaseDC(DesktopWindow, GetDC(DesktopWindow));
    Load(whole);
    before_ = SettledHoldings();
  }

  // Returns how many of the sample's resources loaded, or 0 if the file would not even open. The
  // same file name is written over on each call.
  int Load(const std::string& bytes) const {
    drive_.Write("file.res", bytes);
    const HINSTANCE file = ResOpenFile("file");
    const int loaded = file ? LoadAndDiscardSample(file) : 0;
    ResCloseFile(file);
    return loaded;
  }

  testing::AssertionResult NothingIsLeft() const {
    const Holdings now = SettledHoldings();
    if (now == before_) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(now) << " for " << testing::PrintToString(before_);
  }

  const std::string whole = BlockBytes(SampleResources());

 private:
  // The names of the last file stay until another is opened.
  Holdings SettledHoldings() const {
    // An empty block leaves the same names behind whatever was loaded before, so that two readings
    // can be compared.
    Load(BlockBytes({}));
    return Holdings::Now();
  }

  TemporaryDrive drive_;
  Screen screen_{drive_.Settings()};
  Holdings before_;
};

TEST_F(DamagedResources, AFileCutAnywhereGivesNothing) {
  // Shows that the intact file loads in full; otherwise the zeros below would prove nothing.
  ASSERT_EQ(Load(whole), kSampleLoads);
  // Runs from an empty file to one that lacks its last byte. Even that one byte costs every
  // resource, also those that lie whole before the cut.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    ASSERT_EQ(Load(whole.substr(0, size)), 0) << size;
    ASSERT_TRUE(NothingIsLeft()) << size;
  }
}

TEST_F(DamagedResources, ATemplateCutAnywhereGivesNothing) {
  const Block sample = SampleResources();
  for (const Resource& resource : sample.resources) {
    RawData cut = AsRawData(resource);
    if (cut.type == RT_STRING || cut.type == RT_ICON) continue;
    // Alone in its block, the uncut template loads as exactly one resource.
    ASSERT_EQ(Load(BlockBytes({{cut}})), 1);
    while (!cut.bytes.empty()) {
      cut.bytes.pop_back();
      // The block is written anew around the shortened data, so its sizes are right and it is the
      // template itself that ends too early. The last round has no data at all.
      ASSERT_EQ(Load(BlockBytes({{cut}})), 0) << cut.type << " at " << cut.bytes.size();
      ASSERT_TRUE(NothingIsLeft()) << cut.type << " at " << cut.bytes.size();
    }
  }
}

TEST_F(DamagedResources, CorruptedBytesAreHarmless) {
  // The fixed seed makes every run damage the same bytes, so a failing round can be repeated.
  std::mt19937 random(6);
  int partlyLoaded = 0;
  for (int round = 0; round < 1500; ++round) {
    std::string bytes = whole;
    for (auto changes = 1 + random() % 4; changes > 0; --changes) {
      // About half of the changes write 0xFF, which turns counts and lengths into large ones more
      // often than random bytes would.
      bytes[random() % bytes.size()] = static_cast<char>(random() % 2 ? random() : 0xFF);
    }
    const int loaded = Load(bytes);
    partlyLoaded += loaded > 0 && loaded < kSampleLoads;
    ASSERT_TRUE(NothingIsLeft()) << "round " << round;
  }
  // Makes sure that the damage often reached single resources, instead of having the whole file
  // refused.
  EXPECT_GT(partlyLoaded, 100);
}

// Work that grew with the cube of the items, or with their square times the screen, would run into
// the tests' time limit here.
TEST_F(DamagedResources, ThousandsOfItemsAndLongTextsLoad) {
  const std::string longText(5000, 'x');
  std::vector<MenuItem> popups(1000, Popup("Popup", {}));
  // The long text stands in the last popup, and below in the last control, so loading has to get
  // through all the others first.
  popups.back().items = {{longText, 1}};
  std::vector<Control> controls(2000, {kPushButton, 1, {1, 1, 78, 23}, "", WS_VISIBLE});
  controls.back().text = longText;

  EXPECT_EQ(Load(BlockBytes({{Menu{kSampleName, popups}, Dialog{.name = kSampleName,
                                                                .place = {0, 0, 80, 25},
                                                                .style = WS_VISIBLE,
                                                                .caption = longText,
                                                                .controls = controls}}})),
            2);
  EXPECT_TRUE(NothingIsLeft());
}

}  // namespace
}  // namespace orvex::test
