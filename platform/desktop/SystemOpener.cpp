#include "platform/desktop/SystemOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/system/System.h"

extern char** environ;

namespace eng::desktop {

bool OpenWithSystem(const std::string& url) {
  // The opener's exit status is of no interest: reap it without waiting.
  static const bool reaped = [] {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sa.sa_flags = SA_NOCLDWAIT;
    return sigaction(SIGCHLD, &sa, nullptr) == 0;
  }();
  (void)reaped;
  std::string program = "xdg-open";
  // A desktop has no store app: its links open the store's web page.
  std::string arg = WebPageOfLink(url);
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  return posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0;
}

}  // namespace eng::desktop
