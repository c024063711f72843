#include "platform/pc/signals_held.h"

#include <pthread.h>

namespace orvex::pc {
namespace {

// The signals that the process's own code raises, by a fault or by abort(): held back, they could
// not be handled.
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGSYS, SIGABRT};

sigset_t SetOf(std::initializer_list<int> signals) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : signals) sigaddset(&set, signal);
  return set;
}

}  // namespace

SignalsHeld::SignalsHeld(const sigset_t& held) { pthread_sigmask(SIG_BLOCK, &held, &before_); }

SignalsHeld::SignalsHeld(std::initializer_list<int> signals) : SignalsHeld(SetOf(signals)) {}

SignalsHeld SignalsHeld::FromOutside() {
  sigset_t held;
  sigfillset(&held);
  for (const int fault : kFaults) sigdelset(&held, fault);
  return SignalsHeld(held);
}

SignalsHeld::~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace orvex::pc
