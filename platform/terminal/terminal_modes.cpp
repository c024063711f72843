// All of this but TakeOverTerminal also runs in signal handlers, and keeps to calls that are safe
// there.

#include "platform/terminal/terminal_modes.h"

#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/pc/signals_held.h"

namespace orvex::platform {
namespace {

// Every signal whose default action ends the process, besides the real-time ones.
constexpr std::array kFatalSignals{SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT,
                                   SIGBUS,  SIGFPE,    SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE,
                                   SIGALRM, SIGTERM,   SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
                                   SIGIO,   SIGSTKFLT, SIGPWR,  SIGSYS};

using SignalAction = struct sigaction;

TerminalKind kind;
std::atomic<bool> takenOver;
std::atomic<bool> needsRedraw;
std::atomic<bool> resized;
termios shellModes;
std::array<SignalAction, NSIG> earlierActions;

// A handler needs a stack of its own when the crash is the other one's overflow.
std::array<char, 0x10000> handlerStack;

void Enter() {
  // In the background this stops the process, until the shell has let go of the terminal.
  tcdrain(STDIN_FILENO);
  tcgetattr(STDIN_FILENO, &shellModes);
  termios raw = shellModes;
  cfmakeraw(&raw);
  takenOver = true;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  WriteToTerminal(kind.enterModes);
  needsRedraw = true;
  // While the shell had it, the terminal's resizes were told to the shell alone.
  resized = true;
}

// Input that is still unread is dropped: mouse reports would be rubbish to the shell.
void Leave() {
  // A stop or a continuation in the middle would find the terminal half given back.
  const pc::SignalsHeld held({SIGTSTP, SIGCONT});
  if (!takenOver) return;
  WriteToTerminal(kind.leaveModes);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &shellModes);
  takenOver = false;
}

SignalAction ActionOf(void (*handler)(int)) {
  SignalAction action{};
  action.sa_handler = handler;
  return action;
}

SignalAction ActionOf(void (*handler)(int, siginfo_t*, void*)) {
  SignalAction action{};
  action.sa_sigaction = handler;
  action.sa_flags = SA_SIGINFO;
  return action;
}

template <typename Handler>
void Handle(int signal, Handler handler, int flags = 0) {
  SignalAction action = ActionOf(handler);
  action.sa_flags |= SA_RESTART | SA_ONSTACK | flags;
  sigaction(signal, &action, nullptr);
}

// A fault that the processor raised comes again as soon as the handler returns, where it was.
bool IsFault(const siginfo_t& info) {
  const bool repeats = info.si_signo == SIGSEGV || info.si_signo == SIGBUS ||
                       info.si_signo == SIGILL || info.si_signo == SIGFPE;
  return repeats && info.si_code > 0;
}

// The signal then takes its earlier course, so that the shell, a core dump or a debugger sees the
// cause: a fault as it happened, and any other signal sent anew, to arrive as the handler returns.
void OnFatalSignal(int signal, siginfo_t* info, void* /*context*/) {
  Handle(SIGTTOU, SIG_IGN);
  Leave();
  sigaction(signal, &earlierActions[signal], nullptr);
  if (!IsFault(*info)) raise(signal);
}

// A stop that comes after the terminal was given back for good leaves it with the shell.
void OnStop(int signal) {
  const int error = errno;
  const bool hadTerminal = takenOver;
  Leave();
  Handle(signal, SIG_DFL);
  raise(signal);
  Handle(signal, OnStop, SA_NODEFER);
  if (hadTerminal) Enter();
  errno = error;
}

// After a stop that could not be caught, the shell has had its way with the terminal.
void OnContinue(int /*signal*/) {
  if (!takenOver) return;
  const int error = errno;
  Leave();
  Enter();
  errno = error;
}

void OnResize(int /*signal*/) {
  needsRedraw = true;
  resized = true;
}

template <typename Handler>
void HandleUnlessIgnored(int signal, Handler handler, int flags = 0) {
  sigaction(signal, nullptr, &earlierActions[signal]);
  if (earlierActions[signal].sa_handler != SIG_IGN) Handle(signal, handler, flags);
}

void ProvideHandlerStack() {
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  if (!(stack.ss_flags & SS_DISABLE)) return;
  stack = {.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
  sigaltstack(&stack, nullptr);
}

}  // namespace

void TakeOverTerminal(const TerminalKind& terminal) {
  kind = terminal;
  ProvideHandlerStack();
  for (const int signal : kFatalSignals) HandleUnlessIgnored(signal, OnFatalSignal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    HandleUnlessIgnored(signal, OnFatalSignal);
  }
  HandleUnlessIgnored(SIGTSTP, OnStop, SA_NODEFER);
  Handle(SIGCONT, OnContinue);
  Handle(SIGWINCH, OnResize);
  std::atexit(Leave);
  Enter();
}

void GiveBackTerminal() { Leave(); }

bool TerminalNeedsRedraw() { return needsRedraw.exchange(false); }

bool TerminalWasResized() { return resized.exchange(false); }

bool AwaitInput(const timespec* patience) {
  sigset_t resize;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  sigset_t during;
  pthread_sigmask(SIG_BLOCK, &resize, &during);
  sigdelset(&during, SIGWINCH);
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  const bool ready = !resized && ppoll(&input, 1, patience, &during) > 0;
  pthread_sigmask(SIG_UNBLOCK, &resize, nullptr);
  return ready;
}

bool WriteToTerminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno == EAGAIN) {
      pollfd output{.fd = STDOUT_FILENO, .events = POLLOUT};
      poll(&output, 1, -1);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace orvex::platform
