#pragma once
/// The engine log: developer lines with a level, echoed to standard error and kept in memory
/// (the last lines) so tests and the report can read them. Lines carry no behaviour.

#include <deque>
#include <sstream>
#include <string>
#include <string_view>

namespace ek {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  /// The process-wide log.
  static Log& global();

  void write(LogLevel level, std::string text);
  /// Lines kept in memory, oldest first (at most kKeptLines).
  const std::deque<LogLine>& lines() const { return lines_; }
  /// True when a kept line of at least `level` contains `fragment`.
  bool contains(std::string_view fragment, LogLevel level = LogLevel::Info) const;
  void clear() { lines_.clear(); }
  /// Echo to standard error for lines at or above this level (default Warning; tests keep
  /// the echo quiet with a higher level).
  void setEchoLevel(LogLevel level) { echoLevel_ = level; }
  /// Lines below this level are dropped entirely (default Info).
  void setMinimumLevel(LogLevel level) { minimumLevel_ = level; }

  static constexpr std::size_t kKeptLines = 2000;

 private:
  std::deque<LogLine> lines_;
  LogLevel echoLevel_ = LogLevel::Warning;
  LogLevel minimumLevel_ = LogLevel::Info;
};

namespace detail {
template <class... Args>
std::string concat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}
}  // namespace detail

/// Log helpers: arguments are streamed one after another, e.g. logInfo("loaded ", name).
template <class... Args> void logInfo(const Args&... args) { Log::global().write(LogLevel::Info, detail::concat(args...)); }
template <class... Args> void logWarning(const Args&... args) { Log::global().write(LogLevel::Warning, detail::concat(args...)); }
template <class... Args> void logError(const Args&... args) { Log::global().write(LogLevel::Error, detail::concat(args...)); }

}  // namespace ek
