// Holding signals back while something is under way that must not be cut short.
#pragma once

#include <signal.h>

#include <initializer_list>

namespace orvex::pc {

// Holds back the signals for as long as it lives; one that came meanwhile arrives as it goes. Safe
// in a signal handler.
class SignalsHeld {
 public:
  explicit SignalsHeld(std::initializer_list<int> signals);

  // Every signal that can come from outside the process, so every one that ends it, but the faults
  // of its own code, which cannot wait.
  static SignalsHeld FromOutside();

  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  ~SignalsHeld();

 private:
  explicit SignalsHeld(const sigset_t& held);

  sigset_t before_{};
};

}  // namespace orvex::pc
