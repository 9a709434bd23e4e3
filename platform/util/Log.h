// Log lines with a level. Each line also goes to the event stream; errors
// (and, when echoing, every line) also go to stderr.
#pragma once

#include <string>

namespace eng {

class EventSink;

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  explicit Log(EventSink& events, bool echoToStderr = false) : events_(events), echo_(echoToStderr) {}
  void Info(const std::string& text) { Write(LogLevel::Info, text); }
  void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
  void Error(const std::string& text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, const std::string& text);

 private:
  EventSink& events_;
  bool echo_;
};

const char* LogLevelName(LogLevel level);

}  // namespace eng
