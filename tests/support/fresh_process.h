// The window system starts once in a process, so a test that needs several starts forks for each.
#pragma once

#include <functional>
#include <string>

namespace orvex::test {

// Runs the body in a copy of this process and answers what it answered. A failed expectation or a
// crash in there fails the test. The test itself must not have made a screen yet.
std::string InFreshProcess(const std::function<std::string()>& body);

}  // namespace orvex::test
