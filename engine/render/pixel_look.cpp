/*
 * Turns the text of a look into RGBA frames, clips and one sheet picture. The parser walks the
 * lines from top to bottom, and a part, frame or palette letter must be declared above the line
 * that uses it. Block readers share the current line index with the main loop and leave it on the
 * closing "end". Variants come last: the same text is parsed again with some palette letters
 * replaced, and the resulting frames and clips are appended. Loaded looks are cached by path, and
 * a bad line ends the parse with a DataError.
 */
#include "engine/render/pixel_look.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/data/data_error.h"

namespace ek {

namespace {

// Applies to the frame size and to each grid, so a width times height product stays at or below
// 65536 and fits an int.
constexpr int kMaxFrameSize = 256;
constexpr int kSheetColumns = 16;

// Pixels lie row by row from the top; at() does no range check, so callers test the coordinates
// first.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

std::uint32_t rgba(unsigned r, unsigned g, unsigned b, unsigned a) {
  // Memory order r, g, b, a on a little-endian machine, SDL's RGBA32.
  return r | (g << 8) | (b << 16) | (a << 24);
}
// Any alpha above zero counts, so a half-transparent pixel replaces what is under it when stamped
// and is not blended.
bool opaque(std::uint32_t pixel) { return (pixel >> 24) != 0; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}
/// Comments start with "# " (colours are written "#rrggbb", with no space).
std::string_view stripComment(std::string_view s) {
  // A bare "#" has no space after it, so the search below would miss this empty comment.
  if (trim(s) == "#") return {};
  auto hash = s.find("# ");
  return hash == std::string_view::npos ? s : s.substr(0, hash);
}
std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

/// Colours that replace palette letters while a variant is drawn.
using Recolouring = std::map<char, std::uint32_t>;

class LookParser {
 public:
  // Keeps views into `text` instead of copies, so the text must outlive the parser. Text without a
  // final newline still yields its last line.
  LookParser(std::string_view text, const std::string& file, const Recolouring* recolouring = nullptr)
      : file_(file), text_(text), recolouring_(recolouring) {
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      lines_.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }

  PixelLook run() {
    // A block reader returns with line_ on its "end" line, and the increment here steps past it.
    for (line_ = 0; line_ < lines_.size(); ++line_) {
      std::string_view text = trim(stripComment(lines_[line_]));
      if (text.empty()) continue;
      auto w = words(text);
      const std::string& key = w[0];
      if (key == "size") size(w);
      else if (key == "outline") outline_ = colour(arg(w, 1), true), hasOutline_ = true;
      else if (key == "palette") palette();
      else if (key == "part") images_[name(w)] = grid();
      else if (key == "frame") frame(text, w);
      else if (key == "clip") clip(text);
      else if (key == "variant") variant(w);
      else fail("unknown word \"" + key + "\"");
    }
    if (look_.width == 0) throw DataError(file_ + ": no \"size\" line");
    if (look_.frames.empty()) throw DataError(file_ + ": no frames");
    // The parser that draws a variant has a recolouring set and stops here, which keeps the
    // recursion one level deep.
    if (!recolouring_) addVariants();
    return std::move(look_);
  }

 private:
  // line_ counts from zero and messages from one. A caller that has read ahead must set line_ back
  // to the line at fault first.
  [[noreturn]] void fail(const std::string& what) const {
    throw DataError(file_ + ":" + std::to_string(line_ + 1) + ": " + what);
  }
  const std::string& arg(const std::vector<std::string>& w, std::size_t i) const {
    if (i >= w.size()) fail("\"" + w[0] + "\" needs more values");
    return w[i];
  }
  // The whole word must be used up, so "12px" and "+3" fail. Negative values pass, which lets a
  // placement start left of or above the frame.
  int number(const std::string& s) const {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) fail("\"" + s + "\" is not a whole number");
    return v;
  }
  // Parts and frames share images_, so a frame cannot take the name of a part, nor a part that of
  // a frame.
  std::string name(const std::vector<std::string>& w) const {
    const std::string& n = arg(w, 1);
    if (images_.count(n)) fail("\"" + n + "\" is defined twice");
    return n;
  }
  std::uint32_t colour(const std::string& s, bool allowAlpha) const {
    if (s == "clear") return 0;
    bool ok = s.size() == 7 || (allowAlpha && s.size() == 9);
    ok = ok && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!ok) fail("\"" + s + "\" is not a colour (#rrggbb or #rrggbbaa)");
    auto byte = [&](std::size_t at) { return static_cast<unsigned>(std::stoul(s.substr(at, 2), nullptr, 16)); };
    // Example: "#140c1c" gives the bytes 0x14, 0x0c, 0x1c and alpha 255, packed as 0xff1c0c14.
    return rgba(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
  }

  void size(const std::vector<std::string>& w) {
    look_.width = number(arg(w, 1));
    look_.height = number(arg(w, 2));
    if (look_.width < 1 || look_.height < 1 || look_.width > kMaxFrameSize || look_.height > kMaxFrameSize)
      fail("frame size must be 1 to " + std::to_string(kMaxFrameSize) + " pixels");
  }

  void palette() {
    for (++line_; line_ < lines_.size(); ++line_) {
      std::string_view text = trim(stripComment(lines_[line_]));
      if (text.empty()) continue;
      auto w = words(text);
      if (w[0] == "end") return;
      // '.' means transparent in a grid and '#' starts comments and colours, so neither can be a
      // palette letter.
      if (w[0].size() != 1 || w[0] == "." || w[0] == "#") fail("a palette entry is one letter and a colour");
      char letter = w[0][0];
      std::uint32_t drawn = colour(arg(w, 1), true);
      if (recolouring_)
        if (auto it = recolouring_->find(letter); it != recolouring_->end()) drawn = it->second;
      // Grids take their colours while they are read, so redefining a letter affects just the
      // grids below it. A variant's colour wins over each definition of its letter.
      palette_[letter] = drawn;
    }
    fail("palette without \"end\"");
  }

  /// "variant NAME", then lines "letter colour" up to "end": every frame and clip again,
  /// named "NAME/frame", with those palette letters in the new colours.
  void variant(const std::vector<std::string>& w) {
    std::string n = arg(w, 1);
    // '/' joins the variant name to a frame name and '#' separates a sprite path from its cell
    // name.
    if (n.find('/') != std::string::npos || n.find('#') != std::string::npos) fail("a variant name has no '/' or '#'");
    for (const auto& [name, colours] : variants_)
      if (name == n) fail("variant \"" + n + "\" is defined twice");
    Recolouring colours;
    for (++line_; line_ < lines_.size(); ++line_) {
      std::string_view text = trim(stripComment(lines_[line_]));
      if (text.empty()) continue;
      auto entry = words(text);
      if (entry[0] == "end") {
        variants_.emplace_back(n, std::move(colours));
        return;
      }
      if (entry[0].size() != 1 || !palette_.count(entry[0][0])) fail("\"" + entry[0] + "\" is not a palette letter above this line");
      colours[entry[0][0]] = colour(arg(entry, 1), true);
    }
    fail("variant without \"end\"");
  }

  void addVariants() {
    for (const auto& [name, colours] : variants_) {
      // Parses the complete text, so a variant also covers frames declared below its own block.
      // The outline colour does not go through the palette and stays the same.
      PixelLook drawn = LookParser(text_, file_, &colours).run();
      int first = static_cast<int>(look_.frames.size());
      for (std::size_t i = 0; i < drawn.frames.size(); ++i) {
        look_.frames.push_back(std::move(drawn.frames[i]));
        look_.frameNames.push_back(name + "/" + drawn.frameNames[i]);
      }
      for (auto& [clipName, frames] : drawn.clips) {
        // Variant clips count from zero in their own parse. With 3 base frames, index 1 of the
        // first variant becomes 4; the second variant then starts at 6.
        for (int& frame : frames) frame += first;
        look_.clips[name + "/" + clipName] = std::move(frames);
      }
    }
  }

  /// The grid lines after a "part" or "frame" line, up to "end".
  Image grid() {
    std::size_t first = line_ + 1;
    std::vector<std::string_view> rows;
    for (++line_; line_ < lines_.size(); ++line_) {
      // Rows are taken raw, without trimming or comment removal, because leading spaces are
      // transparent pixels that hold the letters in their columns.
      std::string_view row = lines_[line_];
      if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
      // A row holding just "end" closes the grid even if e, n and d are palette letters; with a
      // dot beside it, as in ".end", it is drawn.
      if (trim(row) == "end") break;
      rows.push_back(row);
    }
    if (line_ >= lines_.size()) {
      // Points the message at the "part" or "frame" line that opened the grid, not past the end of
      // the file.
      line_ = first - 1;
      fail("grid without \"end\"");
    }
    Image img;
    img.height = static_cast<int>(rows.size());
    // The longest row sets the width, trailing spaces included; shorter rows are transparent on
    // the right.
    for (auto r : rows) img.width = std::max(img.width, static_cast<int>(r.size()));
    if (img.width > kMaxFrameSize || img.height > kMaxFrameSize) fail("grid larger than " + std::to_string(kMaxFrameSize));
    img.pixels.assign(static_cast<std::size_t>(img.width * img.height), 0);
    for (std::size_t y = 0; y < rows.size(); ++y) {
      for (std::size_t x = 0; x < rows[y].size(); ++x) {
        char c = rows[y][x];
        if (c == '.' || c == ' ') continue;
        auto it = palette_.find(c);
        if (it == palette_.end()) {
          line_ = first + y;
          fail("letter '" + std::string(1, c) + "' is not in the palette");
        }
        img.pixels[y * static_cast<std::size_t>(img.width) + x] = it->second;
      }
    }
    return img;
  }

  void frame(std::string_view text, const std::vector<std::string>& w) {
    if (look_.width == 0) fail("\"size\" must come before the frames");
    std::string n = name(w);
    // grid() moves line_ on to "end", so the frame's own line is kept for the size error.
    std::size_t at = line_;
    // Starts fully transparent at the frame size, so a smaller drawn grid sits in the top left
    // corner.
    Image img{look_.width, look_.height, std::vector<std::uint32_t>(static_cast<std::size_t>(look_.width * look_.height), 0)};
    auto eq = text.find('=');
    if (eq == std::string_view::npos) {
      if (w.size() > 2) fail("a drawn frame is \"frame NAME\" followed by its grid");
      Image drawn = grid();
      if (drawn.width > look_.width || drawn.height > look_.height) line_ = at, fail("frame \"" + n + "\" is larger than the frame size");
      stamp(img, drawn, 0, 0, false);
    } else {
      std::string_view rest = text.substr(eq + 1);
      while (!rest.empty()) {
        auto comma = rest.find(',');
        auto item = words(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        // Empty items are skipped, so a trailing comma does no harm and nothing after '=' gives a
        // blank frame.
        if (item.empty()) continue;
        if (item.size() < 3 || item.size() > 4 || (item.size() == 4 && item[3] != "flip"))
          fail("a placement is \"NAME X Y\" or \"NAME X Y flip\"");
        auto it = images_.find(item[0]);
        if (it == images_.end()) fail("no part or frame \"" + item[0] + "\" above this line");
        // Placements are stamped in the order written, so later ones cover earlier ones.
        stamp(img, it->second, number(item[1]), number(item[2]), item.size() == 4);
      }
    }
    // The outlined copy goes into the look while images_ keeps the plain picture. A later frame
    // built from this one is therefore outlined round its combined shape, with no old outline
    // inside. An "outline" line affects the frames below it.
    look_.frames.push_back(withOutline(img));
    look_.frameNames.push_back(n);
    frameIndex_[n] = static_cast<int>(look_.frames.size()) - 1;
    images_[n] = std::move(img);
  }

  void clip(std::string_view text) {
    auto eq = text.find('=');
    if (eq == std::string_view::npos) fail("a clip is \"clip NAME = FRAME FRAME ...\"");
    auto head = words(text.substr(0, eq));
    auto frames = words(text.substr(eq + 1));
    if (head.size() != 2) fail("a clip is \"clip NAME = FRAME FRAME ...\"");
    if (look_.clips.count(head[1])) fail("clip \"" + head[1] + "\" is defined twice");
    // PixelLook::frameIndex takes the first frame of a clip unchecked, so an empty clip must not
    // get through.
    if (frames.empty()) fail("clip \"" + head[1] + "\" has no frames");
    std::vector<int>& out = look_.clips[head[1]];
    for (const auto& f : frames) {
      auto it = frameIndex_.find(f);
      if (it == frameIndex_.end()) fail("no frame \"" + f + "\" above this line");
      out.push_back(it->second);
    }
  }

  // Copies the non-transparent pixels and drops those outside the target. A flip mirrors the
  // picture within its own width, so x0 remains its left edge: at width 4, column 0 reads column
  // 3.
  static void stamp(Image& into, const Image& what, int x0, int y0, bool flip) {
    for (int y = 0; y < what.height; ++y)
      for (int x = 0; x < what.width; ++x) {
        std::uint32_t p = what.at(flip ? what.width - 1 - x : x, y);
        int tx = x0 + x, ty = y0 + y;
        if (!opaque(p) || tx < 0 || ty < 0 || tx >= into.width || ty >= into.height) continue;
        into.pixels[static_cast<std::size_t>(ty * into.width + tx)] = p;
      }
  }

  // Colours the empty pixels that touch the shape on one of four sides; diagonals do not count. It
  // tests the untouched `img` and writes to a copy, otherwise the outline would spread from its
  // own pixels. The frame does not grow, so a shape at its edge has no outline there.
  std::vector<std::uint32_t> withOutline(const Image& img) const {
    std::vector<std::uint32_t> out = img.pixels;
    if (!hasOutline_) return out;
    auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < img.width && y < img.height && opaque(img.at(x, y)); };
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
          out[static_cast<std::size_t>(y * img.width + x)] = outline_;
    return out;
  }

  std::string file_;
  std::string_view text_;
  const Recolouring* recolouring_;
  std::vector<std::pair<std::string, Recolouring>> variants_;
  std::vector<std::string_view> lines_;
  // Index into lines_ of the line being read, shared by run(), the block readers and fail().
  std::size_t line_ = 0;
  PixelLook look_;
  std::map<char, std::uint32_t> palette_;
  std::map<std::string, Image, std::less<>> images_;
  std::map<std::string, int, std::less<>> frameIndex_;
  std::uint32_t outline_ = 0;
  bool hasOutline_ = false;
};

}  // namespace

// At least 1 even without frames, because sheetHeight() divides by it.
int PixelLook::columns() const { return std::max(1, std::min(kSheetColumns, static_cast<int>(frames.size()))); }

int PixelLook::sheetHeight() const {
  // Rounds up: 20 frames in 16 columns give (20 + 15) / 16 = 2 rows.
  int rows = (static_cast<int>(frames.size()) + columns() - 1) / columns();
  return std::max(1, rows) * height;
}

std::vector<std::uint32_t> PixelLook::sheet() const {
  int w = sheetWidth(), cols = columns();
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w * sheetHeight()), 0);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Example: of 20 frames sized 24 by 24, frame 18 is in column 2 of row 1, at x 48 and y 24.
    int ox = static_cast<int>(i) % cols * width, oy = static_cast<int>(i) / cols * height;
    for (int y = 0; y < height; ++y)
      std::copy_n(frames[i].begin() + y * width, width, out.begin() + (oy + y) * w + ox);
  }
  return out;
}

int PixelLook::frameIndex(std::string_view name) const {
  for (std::size_t i = 0; i < frameNames.size(); ++i)
    if (frameNames[i] == name) return static_cast<int>(i);
  if (auto it = clips.find(name); it != clips.end()) return it->second.front();
  return -1;
}

PixelLook parsePixelLook(std::string_view text, const std::string& fileName) { return LookParser(text, fileName).run(); }

const PixelLook& loadPixelLook(const std::filesystem::path& dataDir, const std::string& path) {
  static std::map<std::string, std::unique_ptr<PixelLook>, std::less<>> cache;
  // Normalising the path text lets "art/../art/Hero.look" share the entry of "art/Hero.look".
  std::string key = (dataDir / path).lexically_normal().string();
  if (auto it = cache.find(key); it != cache.end()) return *it->second;
  std::ifstream in(key, std::ios::binary);
  if (!in) throw DataError(path + ": the look file cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // A parse error leaves before the cache is touched, so a failed look is read afresh on the next
  // call. Entries are not removed, which keeps returned references valid.
  auto look = std::make_unique<PixelLook>(parsePixelLook(text.str(), path));
  return *(cache[key] = std::move(look));
}

// The length test comes first so that the subtraction cannot wrap below zero; a bare ".look" is
// refused.
bool isLookPath(std::string_view path) { return path.size() > 5 && path.substr(path.size() - 5) == ".look"; }

}  // namespace ek
