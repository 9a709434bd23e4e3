// The built headless game as a separate process, for tests that need the
// real executable: a run that ends by itself, and one stopped by SIGKILL
// at a chosen moment of its script.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gameprocess {

struct Run {
  int exitCode = -1;
  std::string out;  // the event stream
};

// Runs `script` to its end on the data folder, with extra options.
inline Run Script(const std::filesystem::path& data, const std::string& options, const std::string& script) {
  const std::filesystem::path file = data.string() + ".script";
  std::ofstream(file) << script;
  const std::string cmd = std::string(HB_BINARY) + " --headless --data-dir '" + data.string() + "' " + options +
                          " --script '" + file.string() + "' 2>&1";
  Run run;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) run.out += buf;
    run.exitCode = WEXITSTATUS(::pclose(p));
  }
  std::filesystem::remove(file);
  return run;
}

// Reads what `fd` delivers until `want` shows up, the writer closes, or
// `seconds` pass.
inline std::string ReadUntil(int fd, const std::string& want, double seconds) {
  std::string got;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (got.find(want) == std::string::npos && std::chrono::steady_clock::now() < end) {
    pollfd pfd{fd, POLLIN, 0};
    if (::poll(&pfd, 1, 50) <= 0) continue;
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  return got;
}

// Feeds `script` to the game through a pipe and SIGKILLs it as soon as the
// event stream shows `marker` (an `echo` at the end of the script, while the
// driver waits for the next command). Returns the stream up to the kill;
// it lacks `marker` when the game never got there.
inline std::string ScriptThenKill(const std::filesystem::path& data, const std::vector<std::string>& options,
                                  const std::string& script, const std::string& marker) {
  int toChild[2], fromChild[2];
  if (::pipe(toChild) != 0) return "";
  if (::pipe(fromChild) != 0) return "";
  std::vector<std::string> args = {HB_BINARY, "--headless", "--data-dir", data.string()};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"--script", "-"});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
    ::execv(HB_BINARY, argv.data());
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  std::string out;
  if (child > 0) {
    const std::string text = script + "echo " + marker + "\n";
    if (::write(toChild[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()))
      out = ReadUntil(fromChild[0], "\"detail\":\"" + marker + "\"", 60);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
  }
  ::close(toChild[1]);
  ::close(fromChild[0]);
  return out;
}

}  // namespace gameprocess
