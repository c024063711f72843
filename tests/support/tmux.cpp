/*
 * Runs a command in a private tmux server and drives it through tmux's own client commands. Each
 * method is one or more short client processes that reach the server through the socket in files_.
 * That directory also holds the configuration, the pasted input and the exit code. Since a client
 * returns before the command has reacted, the checks poll the captured screen or the exit code
 * file until they hold.
 */
#include "tests/support/tmux.h"

#include <algorithm>

#include "platform/typed_key.h"

namespace orvex::test {
namespace {

// The shell outlives a hang-up to write the exit code down, and then holds the pane open.
constexpr const char* kWrapper = R"(trap : HUP; "$@"; echo $? >"$0"; exec cat >/dev/null)";

constexpr int kLeftButton = 0;
constexpr int kLeftDrag = 32;

// Terminals count cells from 1, and end a press or a drag with 'M' and a release with 'm': a press
// at x 4, y 2 is "\x1b[<0;5;3M".
std::string MouseReport(int button, POINT cell, char action) {
  return "\x1b[<" + std::to_string(button) + ';' + std::to_string(cell.x + 1) + ';' +
         std::to_string(cell.y + 1) + action;
}

Command Joined(Command first, const Command& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

std::string ClickReports(POINT cell) {
  return MouseReport(kLeftButton, cell, 'M') + MouseReport(kLeftButton, cell, 'm');
}

Tmux::Tmux(const Command& command, const TmuxOptions& options) {
  files_.Write("home/.keep", "");
  files_.Write("tmux.conf", "set -g status off\n");
  // With -D the server stays in the foreground, so server_ is the server itself; -N below keeps
  // the polling client from starting one of its own.
  server_.emplace(ForServer({"-f", files_.Path("tmux.conf"), "-D"}));
  EXPECT_TRUE(Eventually([&] {
    return Process(ForServer({"-N", "show", "-g"})).WaitForExit() == 0;
  })) << server_->Output();

  const std::string directory =
      options.directory.empty() ? files_.Path("home").string() : options.directory;
  // The first argument after the script becomes its $0, the file for the exit code, and the
  // command becomes "$@".
  OutputOf(ForServer(Joined(
      {"new-session", "-d", "-x", std::to_string(options.cols), "-y", std::to_string(options.rows),
       "-c", directory, "sh", "-c", kWrapper, files_.Path("exit-code")},
      WithEnvironment(options.environment, command))));
}

Command Tmux::ForServer(const Command& arguments) const {
  return Joined({"tmux", "-u", "-S", files_.Path("socket")}, arguments);
}

void Tmux::Keys(const std::vector<std::string>& names) {
  OutputOf(ForServer(Joined({"send-keys"}, names)));
}

void Tmux::Type(std::string_view bytes) {
  files_.Write("input", bytes);
  // The option -r keeps line feeds from turning into carriage returns, and -d drops the buffer
  // once it is pasted.
  OutputOf(ForServer({"load-buffer", files_.Path("input"), ";", "paste-buffer", "-dr"}));
}

void Tmux::Click(POINT cell) { Type(ClickReports(cell)); }

void Tmux::Drag(POINT from, POINT to) {
  Type(MouseReport(kLeftButton, from, 'M') + MouseReport(kLeftDrag, to, 'M') +
       MouseReport(kLeftButton, to, 'm'));
}

void Tmux::Resize(int cols, int rows) {
  OutputOf(ForServer({"resize-window", "-x", std::to_string(cols), "-y", std::to_string(rows)}));
}

void Tmux::Record(const std::filesystem::path& file) {
  OutputOf(ForServer({"pipe-pane", "-O", "cat >>'" + file.string() + "'"}));
}

void Tmux::Close() { server_.reset(); }

testing::AssertionResult Tmux::WaitUntilShown(std::string_view text, bool shown) const {
  if (Eventually([&] { return (Picture().find(text) != std::string::npos) == shown; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the screen is\n" << Picture();
}

testing::AssertionResult Tmux::Shows(std::string_view text) const {
  return WaitUntilShown(text, true);
}

testing::AssertionResult Tmux::Lacks(std::string_view text) const {
  return WaitUntilShown(text, false);
}

POINT Tmux::Locate(std::string_view text) const {
  EXPECT_TRUE(Shows(text)) << text;
  std::string before = Picture();
  // Text that is not found gives npos, which the minimum turns into the whole picture.
  before.resize(std::min(before.find(text), before.size()));
  const std::string row = before.substr(before.rfind('\n') + 1);
  POINT cell;
  // Bytes are not cells: before "two" in "║║two" lie 6 bytes, 4 of them continuations, so x is 2.
  cell.x = row.size() - std::count_if(row.begin(), row.end(), platform::Utf8Reader::IsContinuation);
  cell.y = std::count(before.begin(), before.end(), '\n');
  return cell;
}

std::optional<int> Tmux::WaitForExit() const {
  const auto written = [this] {
    // The line feed comes last, so a code without one may be only half written.
    return files_.Holds("exit-code") && files_.Read("exit-code").ends_with('\n');
  };
  if (!Eventually(written)) return std::nullopt;
  return std::stoi(files_.Read("exit-code"));
}

std::string Tmux::Picture() const { return OutputOf(ForServer({"capture-pane", "-p"})); }

std::string Tmux::ColoredPicture() const { return OutputOf(ForServer({"capture-pane", "-pe"})); }

std::string Tmux::Ask(const std::string& format) const {
  const std::string answer = OutputOf(ForServer({"display-message", "-p", format}));
  return answer.substr(0, answer.find('\n'));
}

}  // namespace orvex::test
