/*
 * Drops lines below the minimum level, echoes the rest from the echo level up, and keeps them in a
 * bounded queue that contains searches.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace ek {

Log& Log::global() {
  static Log log;
  return log;
}

void Log::write(LogLevel level, std::string text) {
  if (level < minimumLevel_) return;
  if (level >= echoLevel_) {
    // Indexed by LogLevel, so the order must match the enum.
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(level)], text.c_str());
  }
  lines_.push_back({level, std::move(text)});
  if (lines_.size() > kKeptLines) lines_.pop_front();
}

bool Log::contains(std::string_view fragment, LogLevel level) const {
  for (const auto& line : lines_)
    if (line.level >= level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace ek
