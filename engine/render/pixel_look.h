#pragma once
/// A look: the pixel art of one character, prop or tile set, written as text (a ".look" file
/// under the data folder) and turned into RGBA frames when first used. One file holds a
/// palette of one-letter colours, reusable parts drawn as letter grids, frames (drawn as a
/// grid or put together from parts and earlier frames) and clips, the named frame lists an
/// Animator plays.
///
///   size 24 24                       frame size in pixels
///   outline #140c1c                  optional: a 1-pixel outline round every frame's shape
///   palette
///   k #140c1c                        letter, colour ('.' and ' ' are always transparent)
///   end
///   part head                        a grid of palette letters, top row first
///   .kk.
///   end
///   frame stand                      a frame drawn as a grid (size at most the frame size)
///   ...
///   end
///   frame step = stand 0 0, head 9 3 flip   parts or frames at x y (from the top left), in order
///   clip Idle = stand stand step     frames by name; the clip name is the animator state
///   variant Ember                    the whole look again in other colours: frames and clips
///   k #802010                        named "Ember/stand", "Ember/Idle" (palette letters only)
///   end
///
/// "# " starts a comment outside grids. Frames are laid out in a sheet row by row, in the
/// order they are declared; a sprite reference "art/Hero.look#3" is frame 3, and
/// "art/Hero.look#stand" the frame (or first frame of the clip) of that name.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ek {

struct PixelLook {
  /// Frame size in pixels.
  int width = 0, height = 0;
  /// One RGBA picture (width × height, rows from the top, 0xAABBGGRR in memory order
  /// r, g, b, a) per frame, in declaration order.
  std::vector<std::vector<std::uint32_t>> frames;
  std::vector<std::string> frameNames;
  /// Clip name → frame indices, in play order.
  std::map<std::string, std::vector<int>, std::less<>> clips;

  /// Frames per row in the sheet.
  int columns() const;
  int sheetWidth() const { return columns() * width; }
  int sheetHeight() const;
  /// Every frame on one RGBA picture of sheetWidth × sheetHeight.
  std::vector<std::uint32_t> sheet() const;
  /// The frame named `name`, else the first frame of the clip of that name; -1 when neither.
  int frameIndex(std::string_view name) const;
};

/// Reads a look from its text; `fileName` names it in errors. Throws DataError naming the
/// file, the line and the problem.
PixelLook parsePixelLook(std::string_view text, const std::string& fileName);

/// The look at `path` under `dataDir`, read once and kept for the rest of the run. Throws
/// DataError when the file is missing or bad (and again on every later call for it).
const PixelLook& loadPixelLook(const std::filesystem::path& dataDir, const std::string& path);

/// True for sprite paths that name a look rather than a picture file.
bool isLookPath(std::string_view path);

}  // namespace ek
