// Scrivlet and nano side by side, each on a pseudo-terminal of 80 x 25 with a file of 15 KB.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Command = std::vector<std::string>;

constexpr int kRounds = 21;
constexpr int kIdleRounds = 3;
constexpr std::size_t kFileSize = 15 * 1024;
constexpr std::size_t kFloodSize = 10'000;
// This much silence ends each TypeUntilQuiet, so whatever time that call takes includes the wait.
constexpr Milliseconds kQuiet{100};
// Runs out only if nothing moves either way for the whole span, since each Exchange starts the
// wait anew.
constexpr Milliseconds kPatience{30'000};
constexpr Milliseconds kIdleTime{3000};

// Neither of these is in anything else that the editors write.
constexpr std::string_view kFirstWord = "Aardvark";
constexpr std::string_view kLastTyped = "$";

// The forms that xterm sends for these keys while its cursor keys are in application mode.
constexpr const char* kUp = "\x1bOA";
constexpr const char* kDown = "\x1bOB";
constexpr const char* kRight = "\x1bOC";
constexpr const char* kEnd = "\x1bOF";

// The editing of long lines takes a window as wide as the terminal.
constexpr std::size_t kLongLine = 80;
// With their line ends, 300 lines of 80 columns make 24,300 bytes.
constexpr std::size_t kLongLines = 300;
constexpr int kMiddle = 40;
constexpr int kKeysInLine = 9;
// More steps than the terminal has rows, so the caret is at the bottom and the view is already
// moving when counting starts.
constexpr int kDownsBeforeScrolling = 30;
constexpr int kScrolledLines = 20;

[[noreturn]] void Fail(const std::string& reason) {
  std::fprintf(stderr, "against_nano: %s\n", reason.c_str());
  std::exit(EXIT_FAILURE);
}

// Lines of prose that fit both editors' windows.
std::string Prose(std::size_t size, char lineEnd) {
  // Each pass adds 30 characters and the line end, and the resize cuts the last line short. For
  // 15,360 bytes that is 495 whole lines and then "the quick brown".
  std::string text;
  while (text.size() < size) text.append("the quick brown fox jumps over").push_back(lineEnd);
  text.resize(size);
  return text;
}

// Lines of exactly 80 columns, each unlike the one before.
std::string LongLines() {
  constexpr std::string_view kWords[] = {"window", "message", "menu",   "dialog", "control",
                                         "class",  "caret",   "scroll", "frame",  "cell",
                                         "paint",  "focus",   "button", "list",   "edit"};
  std::string text;
  // The fixed seed gives the same text in each run, and unsigned overflow simply wraps. The low
  // bits of such a generator repeat after few steps, so the index comes from the bits above 16:
  // the first step gives 16838, and 16838 % 15 = 8 picks "frame".
  unsigned seed = 1;
  for (std::size_t line = 0; line < kLongLines; ++line) {
    std::string row;
    while (row.size() < kLongLine) {
      seed = seed * 1103515245 + 12345;
      row.append(kWords[(seed >> 16) % std::size(kWords)]).push_back(' ');
    }
    // The last word may be cut, or lose its space, to make the row exactly 80 wide.
    row.resize(kLongLine);
    text.append(row).push_back('\n');
  }
  return text;
}

// Owns one running editor and the controlling side of its pseudo-terminal. Both typing methods
// work through Exchange, which writes keys and collects output in turn. The destructor kills the
// process and closes the terminal, so a copy would do both twice.
class Editor {
 public:
  // The command is a copy because posix_spawn wants pointers to writable characters. They point
  // into its strings, which must therefore outlive the spawn.
  explicit Editor(Command command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const winsize size{.ws_row = 25, .ws_col = 80};
    int device = -1;
    if (openpty(&terminal_, &device, nullptr, nullptr, &size) != 0)
      Fail("cannot open a pseudo-terminal");

    // Spawning, unlike forking, adds no time for the tearing down of a copy of this process.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      posix_spawn_file_actions_adddup2(&files, device, stream);
    }
    // Taken after the terminal is set up, so that Age counts the editor's own start and not that
    // work.
    started_ = Clock::now();
    // The first argument must be a path, since posix_spawn does not search PATH. It returns its
    // error instead of setting errno.
    const int error = posix_spawn(&pid_, arguments[0], &files, nullptr, arguments.data(), environ);
    if (error != 0) Fail("cannot start " + command.front());
    posix_spawn_file_actions_destroy(&files);
    // With this copy left open, the terminal would never report a hang-up when the editor ends,
    // and Exchange relies on that report.
    close(device);
    // A blocking write of a long text could wait for an editor that itself waits for its output to
    // be read.
    fcntl(terminal_, F_SETFL, O_NONBLOCK);
  }

  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  ~Editor() {
    // SIGKILL cannot be caught, so no editor can ask about unsaved text; the wait then reaps the
    // process.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(terminal_);
  }

  // Types as fast as the terminal takes it, until the editor has written the text.
  void TypeUntilShown(std::string_view keys, std::string_view awaited) {
    std::string output;
    for (std::size_t searched = 0; output.find(awaited, searched) == output.npos;) {
      // Steps back by the length of the awaited text, so that a match split between two reads is
      // found without searching everything again. With "Aardvark" and 4096 bytes so far, the next
      // search starts at 4088.
      searched = output.size() - std::min(output.size(), awaited.size());
      if (!Exchange(keys, output, kPatience))
        Fail("an editor never showed " + std::string(awaited));
    }
  }

  // Answers how many bytes the editor writes until it falls silent.
  std::size_t TypeUntilQuiet(std::string_view keys, Milliseconds quiet = kQuiet) {
    std::string output;
    while (Exchange(keys, output, quiet)) {
    }
    return output.size();
  }

  [[nodiscard]] Milliseconds Age() const { return Clock::now() - started_; }

  // Reads the status word by word until the label and then takes the number after it, the highest
  // resident size so far. The process must still be running; without the label the answer is 0.
  [[nodiscard]] double PeakKilobytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
      if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes;
  }

  // Reads the clock of the other process, which adds up the processor time of all its threads.
  [[nodiscard]] Milliseconds ProcessorTime() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
      Fail("cannot read an editor's processor time");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  }

 private:
  // False when nothing moved, either way, in the time given.
  bool Exchange(std::string_view& keys, std::string& output, Milliseconds patience) const {
    // Asks for room to write only while keys are left. An idle terminal nearly always has room, so
    // otherwise poll would return at once and silence would never be noticed.
    pollfd watch{terminal_, static_cast<short>(keys.empty() ? POLLIN : POLLIN | POLLOUT), 0};
    if (poll(&watch, 1, static_cast<int>(patience.count())) <= 0) return false;
    if (watch.revents & POLLHUP) Fail("an editor ended");
    if (watch.revents & POLLOUT)
      keys.remove_prefix(std::max(write(terminal_, keys.data(), keys.size()), 0L));
    std::array<char, 4096> bytes;
    // After a wake-up for writing alone there may be nothing to read. The -1 of a failed read then
    // becomes 0 and appends nothing.
    output.append(bytes.data(), std::max(read(terminal_, bytes.data(), bytes.size()), 0L));
    return true;
  }

  int terminal_ = -1;
  pid_t pid_ = 0;
  Clock::time_point started_;
};

// A round adds one value to most of these, but nine to keyInLongLine and twenty to scrolledLine;
// idle gets one in the first rounds only.
struct Samples {
  std::vector<double> start, flood, keyAtEnd, keyInLine, memory, idle, keyInLongLine, scrolledLine;
};

template <typename Action>
double TimeOf(Action action) {
  const Clock::time_point begin = Clock::now();
  action();
  return Milliseconds(Clock::now() - begin).count();
}

// The steps build on each other's caret position. The file opens on an empty line, where "a" and
// "b" are typed at the end; two lines down, "c" and "d" go inside the first line of prose.
void Measure(const Command& command, bool withIdle, Samples& samples) {
  Editor editor(command);
  editor.TypeUntilShown("", kFirstWord);
  samples.start.push_back(editor.Age().count());

  // Each key that counts follows another, which makes nano say "Modified".
  editor.TypeUntilQuiet("");
  editor.TypeUntilQuiet("a");
  samples.keyAtEnd.push_back(editor.TypeUntilQuiet("b"));
  editor.TypeUntilQuiet(std::string(kDown) + kDown + 'c');
  samples.keyInLine.push_back(editor.TypeUntilQuiet("d"));
  // Back to the end of the first line, where the flood goes in.
  editor.TypeUntilQuiet(std::string(kUp) + kUp + kEnd);

  // The closing mark is part of the 10,000 characters. Lines end in a carriage return because that
  // is what the Enter key sends.
  const std::string flood = Prose(kFloodSize - kLastTyped.size(), '\r').append(kLastTyped);
  samples.flood.push_back(TimeOf([&] { editor.TypeUntilShown(flood, kLastTyped); }));
  editor.TypeUntilQuiet("");
  // Read after the flood, so the peak includes what the flood took.
  samples.memory.push_back(editor.PeakKilobytes());

  if (!withIdle) return;
  const Milliseconds before = editor.ProcessorTime();
  const double waited = TimeOf([&] { editor.TypeUntilQuiet("", kIdleTime); });
  // Divides by the time really waited, since any output prolongs the silence that is awaited. 6 ms
  // of processor time in 3000 ms gives 2 ms a second.
  samples.idle.push_back((editor.ProcessorTime() - before).count() * 1000 / waited);
}

// In the middle of an 80-column line: typing there, and then scrolling down a line at a time.
void MeasureLongLines(const Command& command, std::string_view widen, Samples& samples) {
  Editor editor(command);
  editor.TypeUntilShown("", kFirstWord);
  editor.TypeUntilQuiet("");
  // The last key goes separately, once the editor has dealt with those before it. An empty text
  // must be skipped, as its size less one would wrap around and substr would throw.
  if (!widen.empty()) {
    editor.TypeUntilQuiet(widen.substr(0, widen.size() - 1));
    editor.TypeUntilQuiet(widen.substr(widen.size() - 1));
  }
  // Past the empty line and the first word, to the first long line.
  std::string toMiddle = std::string(kDown) + kDown;
  for (int step = 0; step < kMiddle; ++step) toMiddle += kRight;
  editor.TypeUntilQuiet(toMiddle);
  for (int key = 0; key < kKeysInLine; ++key) {
    samples.keyInLongLine.push_back(editor.TypeUntilQuiet(std::string(1, 'a' + key)));
  }

  // Not sampled, as these steps mostly move the caret within the screen.
  for (int line = 0; line < kDownsBeforeScrolling; ++line) editor.TypeUntilQuiet(kDown);
  for (int line = 0; line < kScrolledLines; ++line) {
    samples.scrolledLine.push_back(editor.TypeUntilQuiet(kDown));
  }
}

// Sorts its own copy. The values must not be empty; of an even number it takes the upper middle
// one, so 420 samples give index 210.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Contender {
  const char* name;
  Command command;
  std::string widen;  // the keys that make the window as wide as the terminal
  Samples samples = {};
};

// A directory of its own for each run, since an editor that is killed leaves its lock file behind.
void MeasureOnFreshFile(Contender& contender, bool withIdle) {
  // The name must be writable, because mkdtemp puts the real letters in place of the X's.
  std::string directory = std::filesystem::temp_directory_path() / "orvex-XXXXXX";
  if (!mkdtemp(directory.data())) Fail("cannot make a directory");
  // The editors inherit this, so the settings in the user's own home directory play no part.
  setenv("HOME", directory.c_str(), true);
  Command command = contender.command;
  // emplace_back returns the new argument, so one path serves both the command and the stream. The
  // stream is a temporary: it closes, and so flushes, at the end of the statement, before the
  // editor reads the file.
  std::ofstream(command.emplace_back(directory + "/text.txt")) << '\n'
                                                               << kFirstWord << '\n'
                                                               << Prose(kFileSize, '\n');
  Measure(command, withIdle, contender.samples);

  command.back() = directory + "/long.txt";
  std::ofstream(command.back()) << '\n' << kFirstWord << '\n' << LongLines();
  MeasureLongLines(command, contender.widen, contender.samples);
  // Both editors are dead by now, as each Measure function destroys its own on return.
  std::filesystem::remove_all(directory);
}

struct Row {
  const char* what;
  std::vector<double> Samples::*values;
};

constexpr Row kRows[] = {
    {"start to the text on the screen (ms)", &Samples::start},
    {"10,000 characters typed at once (ms)", &Samples::flood},
    {"bytes for one key at the end of a line", &Samples::keyAtEnd},
    {"bytes for one key inside a line", &Samples::keyInLine},
    {"bytes for a key amid an 80-column line", &Samples::keyInLongLine},
    {"bytes for each line scrolled", &Samples::scrolledLine},
    {"peak resident memory (KB)", &Samples::memory},
    {"processor time while idle (ms a second)", &Samples::idle},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) Fail("name the scrivlet executable, and perhaps the rounds to run");
  // Text that is not a number gives 0, which the next check turns away.
  const int rounds = argc == 3 ? std::atoi(argv[2]) : kRounds;
  if (rounds < 1) Fail("run one round at least");
  setenv("TERM", "xterm-256color", true);
  setenv("LC_ALL", "C.UTF-8", true);

  // With -I, nano reads no settings and no syntax files.
  Contender contenders[] = {
      {"scrivlet", {argv[1]}, "\x1b x"}, {"nano", {"/bin/nano"}}, {"nano -I", {"/bin/nano", "-I"}}};
  // The contenders take turns within each round, so a machine that slows down or warms up affects
  // them alike. Round 0 measures idling too, which leaves no row without a value.
  for (int round = 0; round < rounds; ++round) {
    for (Contender& contender : contenders) MeasureOnFreshFile(contender, round < kIdleRounds);
  }

  std::printf("%-40s", "median");
  for (const Contender& contender : contenders) std::printf("%10s", contender.name);
  for (const auto& [what, values] : kRows) {
    std::printf("\n%-40s", what);
    for (const Contender& contender : contenders)
      std::printf("%10.2f", Median(contender.samples.*values));
  }
  std::printf("\n");
}
