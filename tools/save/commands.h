#pragma once
// The save inspector's commands. Each throws std::runtime_error (or a subclass) with a
// one-line message on bad input; none writes anything before all its input is checked.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

struct ToolOptions {
  /// The persistent data folder holding Slot0 … Slot2 (and slot0).
  std::optional<std::filesystem::path> saveDir;
  /// dump / write: the file is not scrambled.
  bool plain = false;
};

/// The three slots and their summaries.
void listSlots(const ToolOptions& options, std::ostream& out);
/// Every value file of a slot, named by its saved variable and decoded.
void showSlot(const ToolOptions& options, const std::string& slot, std::ostream& out);
/// One file's object graph as JSON.
void dumpFile(const ToolOptions& options, const std::string& file, std::ostream& out);
/// JSON from `in` (as dump prints it) into the file.
void writeFile(const ToolOptions& options, const std::string& file, std::istream& in);
/// One typed value into a slot.
void setValue(const ToolOptions& options, const std::string& slot, const std::string& variable, const std::string& value);
