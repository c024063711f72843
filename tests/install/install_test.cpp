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

// A file that cannot be opened reads as an empty string, so without a README the searches below
// find none of the texts they look for.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Readme, ShowsTheExampleWhole) {
  const std::string readme = Contents(SOURCE_DIR "/README.md");
  // The whole file must stand in the README as one run, so a changed space or line break fails
  // too. The iterator does not descend into subdirectories.
  for (const auto& file : std::filesystem::directory_iterator(kExample)) {
    EXPECT_NE(readme.find(Contents(file)), std::string::npos) << file;
  }
}

// On a fresh clone there is nothing to install until Orvex is built.
TEST(Readme, BuildsOrvexBeforeItInstallsTheLibrary) {
  const std::string readme = Contents(SOURCE_DIR "/README.md");
  const std::size_t build =
      readme.find("`cmake --preset release && cmake --build --preset release`");
  const std::size_t install =
      readme.find("`cmake --install build --component library --prefix PREFIX`");
  // npos is the largest position, so a missing install command would let the comparison below
  // pass. A missing build command needs no such check, as npos then stands on the left and fails
  // it.
  ASSERT_NE(install, std::string::npos);
  EXPECT_LT(build, install);
}

TEST(Install, GivesWorkingProgramsAndAPackageThatBuildsTheExample) {
  const TemporaryDrive home;
  const std::string everything = home.Path("everything");
  OutputOf({CMAKE_COMMAND, "--install", BINARY_DIR, "--prefix", everything, "--strip"});
  EXPECT_TRUE(Tmux({everything + "/bin/scrivlet"}).Shows("File  Edit"));

  // As the README installs it for a library user: without the programs.
  const std::string prefix = home.Path("prefix");
  OutputOf({CMAKE_COMMAND, "--install", BINARY_DIR, "--component", "library", "--prefix", prefix});
  EXPECT_FALSE(std::filesystem::exists(prefix + "/bin"));

  std::filesystem::copy(kExample, home.Path("hello"));
  // A separate project inherits nothing from this build, so the compiler and the link flags are
  // handed over. CMake looks for the package under the prefix.
  OutputOf({CMAKE_COMMAND, "-GNinja", "-S", home.Path("hello"), "-B", home.Path("build"),
            "-DCMAKE_PREFIX_PATH=" + prefix, std::string("-DCMAKE_CXX_COMPILER=") + CXX_COMPILER,
            std::string("-DCMAKE_EXE_LINKER_FLAGS=") + LINK_FLAGS});
  OutputOf({CMAKE_COMMAND, "--build", home.Path("build")});
  {
    // The block ends the life of this Tmux before the executable is rebuilt and started again.
    Tmux hello({home.Path("build/hello")});
    ASSERT_TRUE(hello.Shows("My first window"));
    // M-h is tmux's notation for Alt+H.
    hello.Keys({"M-h", "g"});
    ASSERT_TRUE(hello.Shows("Hello, world!"));
    hello.Keys({"Enter", "M-h", "x"});
    EXPECT_EQ(hello.WaitForExit(), 0);
  }

  // A change to the resources alone must reach the executable.
  std::string resources = home.Read("hello/resources.cpp");
  // The 6 is the length of "~Hello". If the resources no longer hold that text, replace() throws
  // and the test fails here.
  home.Write("hello/resources.cpp", resources.replace(resources.find("~Hello"), 6, "~Howdy"));
  OutputOf({CMAKE_COMMAND, "--build", home.Path("build")});
  EXPECT_TRUE(Tmux({home.Path("build/hello")}).Shows("Howdy"));
}

}  // namespace
}  // namespace orvex::test
