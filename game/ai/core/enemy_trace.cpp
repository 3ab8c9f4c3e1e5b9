// The enemy's in-memory trace: one entry per notable step, for the developer overlay and the
// --report file. Only the newest entries are kept.

#include "game/ai/core/enemy_behaviour.h"

namespace {
constexpr std::string_view kEntryEnd = "\n\n";

/// The file name of a source path, whichever separator it uses.
std::string fileName(const std::string& path) {
  auto cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}
}  // namespace

void EnemyBehaviour::AppendLog(const std::string& line, const std::string& funcion, const std::string& directorio,
                               int lineaDelCodigo) {
  debugLog += "[" + funcion + ", linea: " + std::to_string(lineaDelCodigo) + ", " + fileName(directorio) + "]\n" +
              line + std::string(kEntryEnd);
  if (++traceEntries_ <= kTraceEntriesKept) return;
  // Drop the oldest entry.
  auto cut = debugLog.find(kEntryEnd);
  if (cut != std::string::npos) debugLog.erase(0, cut + kEntryEnd.size());
  --traceEntries_;
}

std::vector<std::string> EnemyBehaviour::LastTraceEntries(int count) const {
  std::vector<std::string> entries;
  std::size_t end = debugLog.size();
  while (static_cast<int>(entries.size()) < count && end >= kEntryEnd.size()) {
    std::size_t bodyEnd = end - kEntryEnd.size();
    std::size_t start = debugLog.rfind(kEntryEnd, bodyEnd == 0 ? 0 : bodyEnd - 1);
    start = start == std::string::npos || start >= bodyEnd ? 0 : start + kEntryEnd.size();
    std::string entry = debugLog.substr(start, bodyEnd - start);
    // The overlay shows the line itself, not its header.
    auto newline = entry.find('\n');
    entries.insert(entries.begin(), newline == std::string::npos ? entry : entry.substr(newline + 1));
    if (start == 0) break;
    end = start;
  }
  return entries;
}
