#pragma once
// The contact sheet of every look under a data folder: each character, prop and tile set
// with all its clips as labelled strips of frames (looks without clips show every frame).

#include <filesystem>
#include <string>
#include <vector>

/// Every ".look" file under dataDir/art, as paths relative to dataDir, sorted.
std::vector<std::string> findLooks(const std::filesystem::path& dataDir);

/// Draws the sheet and writes it as a PNG. Returns an empty string on success, else the
/// problem (a bad look names its file and line).
std::string writeContactSheet(const std::filesystem::path& dataDir, const std::filesystem::path& out);
