#include "platform/util/Log.h"

#include <cstdio>

#include "platform/util/Events.h"

namespace eng {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, const std::string& text) {
  events_.Emit("log", {{"level", LogLevelName(level)}, {"text", text}});
  // Errors reach a person even without --log: a player must learn that,
  // say, progress is not being saved.
  if (echo_ || level == LogLevel::Error) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
}

}  // namespace eng
