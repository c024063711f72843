// What a newcomer gets from `cmake --install` and the README.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/process.h"
#include "tests/support/temporary_drive.h"
#include "tests/support/tmux.h"

namespace orvex::test {
namespace {

constexpr const char* kExample = SOURCE_DIR "/docs/example";

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Readme, ShowsTheExampleWhole) {
  const std::string readme = Contents(SOURCE_DIR "/README.md");
  for (const auto& file : std::filesystem::directory_iterator(kExample)) {
    EXPECT_NE(readme.find(Contents(file)), std::string::npos) << file;
  }
}

TEST(Install, GivesWorkingProgramsAndAPackageThatBuildsTheExample) {
  const TemporaryDrive home;
  const std::string prefix = home.Path("prefix");
  OutputOf({CMAKE_COMMAND, "--install", BINARY_DIR, "--prefix", prefix, "--strip"});
  EXPECT_TRUE(Tmux({prefix + "/bin/scrivlet"}).Shows("File  Edit"));

  std::filesystem::copy(kExample, home.Path("hello"));
  OutputOf({CMAKE_COMMAND, "-GNinja", "-S", home.Path("hello"), "-B", home.Path("build"),
            "-DCMAKE_PREFIX_PATH=" + prefix, std::string("-DCMAKE_CXX_COMPILER=") + CXX_COMPILER,
            std::string("-DCMAKE_EXE_LINKER_FLAGS=") + LINK_FLAGS});
  OutputOf({CMAKE_COMMAND, "--build", home.Path("build")});
  {
    Tmux hello({home.Path("build/hello")});
    ASSERT_TRUE(hello.Shows("My first window"));
    hello.Keys({"M-h", "g"});
    ASSERT_TRUE(hello.Shows("Hello, world!"));
    hello.Keys({"Enter", "M-h", "x"});
    EXPECT_EQ(hello.WaitForExit(), 0);
  }

  // A change to the resources alone must reach the executable.
  std::string resources = home.Read("hello/resources.cpp");
  home.Write("hello/resources.cpp", resources.replace(resources.find("~Hello"), 6, "~Howdy"));
  OutputOf({CMAKE_COMMAND, "--build", home.Path("build")});
  EXPECT_TRUE(Tmux({home.Path("build/hello")}).Shows("Howdy"));
}

}  // namespace
}  // namespace orvex::test
