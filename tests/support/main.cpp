// Every test needs a fresh window system, and so a process of its own. Asked for more than one
// test, the executable therefore starts itself once for each.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Honours the filter given on the command line through should_run. The names have the form
// Suite.Test, which the filter of a child process takes as it stands.
std::vector<std::string> ChosenTests(const testing::UnitTest& tests) {
  std::vector<std::string> names;
  for (int s = 0; s < tests.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *tests.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      if (test.should_run()) names.push_back(std::string(suite.name()) + '.' + test.name());
    }
  }
  return names;
}

// The filter names a single test, so the child finds no more than one chosen and runs it itself
// instead of starting further processes.
bool PassesAlone(const std::string& name) {
  std::string self = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + name;
  std::string quiet = "--quiet";
  char* arguments[] = {self.data(), filter.data(), quiet.data(), nullptr};
  pid_t child = 0;
  // Stays -1 if the spawn fails, which counts as a failed test. A child killed by a signal leaves
  // a status other than 0 too.
  int status = -1;
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) == 0) {
    waitpid(child, &status, 0);
  }
  return status == 0;
}

class OneProcessEach : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& tests) override {
    const std::vector<std::string> names = ChosenTests(tests);
    // Returning lets GoogleTest go on and run the one test in this process.
    if (names.size() <= 1) return;

    std::size_t failures = 0;
    for (const std::string& name : names) {
      if (PassesAlone(name)) continue;
      ++failures;
      std::printf("[  FAILED  ] %s\n", name.c_str());
      std::fflush(stdout);
    }
    std::printf("%zu passed, %zu failed\n", names.size() - failures, failures);
    // Leaves before GoogleTest would run the tests here as well. With three names and one failure
    // it prints "2 passed, 1 failed" and exits with a failure.
    std::exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

class FailuresOnly : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    const char* file = result.file_name() ? result.file_name() : "unknown file";
    std::printf("%s:%d: %s\n", file, result.line_number(), result.message());
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new OneProcessEach);
  // InitGoogleTest has already taken its own flags out of argv, so the filter is gone and --quiet
  // has moved up to index 1.
  if (argc > 1 && argv[1] == std::string("--quiet")) {
    // Release gives the printer's ownership back to the caller, hence the delete. Append takes
    // over the listeners passed to it.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailuresOnly);
  }
  return RUN_ALL_TESTS();
}
