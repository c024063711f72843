/*
 * Forks a child that runs the body and hands its text back through a temporary file opened before
 * the fork, while its exit status tells whether it failed.
 */
#include "tests/support/fresh_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace orvex::test {

std::string InFreshProcess(const std::function<std::string()>& body) {
  std::FILE* answer = std::tmpfile();
  // Output still buffered here would be copied by the fork and written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    // The child inherits the test's earlier failures, so only one that the body adds may count.
    const bool failedBefore = result.Failed();
    const std::string text = body();
    std::fwrite(text.data(), 1, text.size(), answer);
    std::fflush(nullptr);
    _exit(result.Failed() && !failedBefore);
  }

  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "The fresh process failed.";

  std::string text;
  // The child's writes moved the file position that both processes share.
  std::rewind(answer);
  for (int byte; (byte = std::fgetc(answer)) != EOF;) text += static_cast<char>(byte);
  std::fclose(answer);
  return text;
}

}  // namespace orvex::test
