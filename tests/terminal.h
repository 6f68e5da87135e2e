#ifndef STACKDECK_TESTS_TERMINAL_H_
#define STACKDECK_TESTS_TERMINAL_H_

// A program run on a pseudo-terminal, typed at and read from as an operator
// would.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// forkpty's header: Linux, then macOS, NetBSD and OpenBSD, then FreeBSD.
#if __has_include(<pty.h>)
#include <pty.h>
#elif __has_include(<util.h>)
#include <util.h>
#elif __has_include(<libutil.h>)
#include <libutil.h>
#else
#error "no header declares forkpty"
#endif

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class Terminal {
 public:
  // How long to wait for a screen or an exit before giving up.
  static constexpr int kPatienceMs = 10000;

  // Starts `command` (a program and its arguments, found on PATH) on a new
  // pseudo-terminal in `workDir`.
  Terminal(const std::filesystem::path& workDir,
           const std::vector<std::string>& command) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command) {
      argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      if (chdir(workDir.c_str()) == 0) execvp(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Terminal() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }

  // Reads the screen until `text` appears after what was already matched;
  // false when it does not appear in time.
  bool waitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(kPatienceMs);
    while (true) {
      const std::size_t found = screen_.find(text, matched_);
      if (found != std::string::npos) {
        matched_ = found + text.size();
        return true;
      }
      const int left = msUntil(deadline);
      if (left <= 0 || !readSome(left)) return false;
    }
  }

  void type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()),
              static_cast<ssize_t>(keys.size()));
  }

  // The exit status as a shell shows it (128 and the signal number for a
  // program ended by a signal), or -1 when the program does not end in time.
  // Everything the program wrote is on the screen once it returns.
  int exitStatus() {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(kPatienceMs);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) != pid_) {
      if (msUntil(deadline) <= 0) return -1;
      readSome(10);
    }
    exited_ = true;
    // The program has ended, but what it wrote last may still wait to be
    // read: read on until the terminal reports its end.
    for (int left = msUntil(deadline); left > 0 && readSome(left);) {
      left = msUntil(deadline);
    }
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& screen() const { return screen_; }

  // What the screen shows after the last text matched by waitFor.
  std::string shownSinceMatch() const { return screen_.substr(matched_); }

 private:
  static int msUntil(std::chrono::steady_clock::time_point deadline) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now())
            .count());
  }

  // Appends what the terminal shows within `timeoutMs`; false at its end.
  bool readSome(int timeoutMs) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return true;
    char chunk[4096];
    const ssize_t got = read(master_, chunk, sizeof chunk);
    if (got <= 0) return false;
    screen_.append(chunk, static_cast<std::size_t>(got));
    return true;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  bool exited_ = false;
  std::string screen_;
  std::size_t matched_ = 0;
};

// `text` as a terminal shows it: every line end as CR LF.
inline std::string onTerminal(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

#endif  // STACKDECK_TESTS_TERMINAL_H_
