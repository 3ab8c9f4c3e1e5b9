/*
 * Carries out the save inspector's commands. Slot commands go through a SaveSystem pointed at the
 * chosen folder, while dump and write treat one file as bytes, convert them to or from an object
 * tree and show that tree as JSON. Both directions use the same merged schema, so what dump prints
 * can be fed to write. Bad input leaves through fail as an exception, and the commands that change
 * a file make their save call the last step.
 */
#include "tools/save/commands.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>
#include <type_traits>

#include "app/options.h"
#include "engine/serialization/nrbf_error.h"
#include "engine/serialization/nrbf_json.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_schema.h"
#include "game/persistence/save_system.h"
#include "tools/save/describe.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

/// Save-slot and final-boss files both: their class names do not overlap.
const ek::nrbf::Schema& inspectorSchema() {
  // Built on the first call and then shared, so the returned reference stays valid for later
  // callers.
  static const ek::nrbf::Schema schema = [] {
    ek::nrbf::Schema s = saveSlotSchema();
    for (const auto& layout : gamePersistenceSchema().classes) s.classes.push_back(layout);
    return s;
  }();
  return schema;
}

// Without --save-dir the slots are the game's own, in its default save folder.
fs::path saveDir(const ToolOptions& options) { return options.saveDir ? *options.saveDir : defaultSaveDir(); }

/// A save system over the folder (no game world needed for its file operations).
std::unique_ptr<SaveSystem> saveSystem(const ToolOptions& options) {
  auto saves = std::make_unique<SaveSystem>();
  saves->gamePath = saveDir(options).string() + "/";
  return saves;
}

SlotId parseSlot(const std::string& text) {
  // Whole strings are compared, so "02" and "3" do not get through here. The digit becomes the
  // slot's number by subtraction, '2' - '0' = 2, which relies on the slots being numbered from 0.
  if (text == "0" || text == "1" || text == "2") return static_cast<SlotId>(text[0] - '0');
  if (auto slot = ek::enumFromName<SlotId>(text)) return *slot;
  fail("unknown slot \"" + text + "\" (use 0, 1, 2 or Slot0 … Slot2)");
}

fs::path resolve(const ToolOptions& options, const std::string& file) {
  fs::path path(file);
  // A relative name is joined to the folder only when --save-dir was given: folder "saves" and
  // file "Slot0/a.dat" give "saves/Slot0/a.dat". Otherwise it is relative to the working
  // directory, not to the game's default folder.
  return options.saveDir && path.is_relative() ? *options.saveDir / path : path;
}

Scrambling scrambling(const ToolOptions& options) { return options.plain ? Scrambling::Plain : Scrambling::Scrambled; }

/// A number as the game writes one: floats are finite (from_chars would take "nan" and
/// "inf"), and with `atLeastZero` no count or duration is negative.
template <class Number>
Number parseNumber(const std::string& text, const std::string& what, bool atLeastZero = false) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "5x" yields 5 without an error;
  // comparing the end pointer is what rejects it. A number too large for the type is reported
  // through the error code.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) fail("\"" + text + "\" is not " + what);
  if constexpr (std::is_floating_point_v<Number>)
    if (!std::isfinite(value)) fail("\"" + text + "\" is not " + what + ": the game only saves finite numbers");
  if (atLeastZero && value < 0) fail("\"" + text + "\" is not " + what + ": the game never saves a negative one");
  return value;
}

template <class E>
E parseEnum(const std::string& text, const char* what) {
  // Names are tried first, then the text is read as a number. The cast accepts undeclared numbers,
  // so the result is checked afterwards.
  if (auto value = ek::enumFromName<E>(text)) return *value;
  E value = static_cast<E>(parseNumber<std::int32_t>(text, std::string("a ") + what));
  if (!ek::enumIsDeclared(value)) fail("\"" + text + "\" is not a " + what);
  return value;
}

/// The name a value file has in the game: its saved variable, an item, the scene record.
std::string fileMeaning(const std::string& stem) {
  if (stem == SaveSystem::kSceneDataId) return "SceneData";
  // Only six upper-case hex digits count as an id. The largest, FFFFFF, is 16777215, so stoul
  // cannot fail and the cast to a signed 32-bit number cannot overflow.
  if (stem.size() != 6 || stem.find_first_not_of("0123456789ABCDEF") != std::string::npos) return "";
  auto id = static_cast<std::int32_t>(std::stoul(stem, nullptr, 16));
  auto variable = static_cast<VariableId>(id);
  // Inventory is left out because it is the base that item numbers are added to, not a value file
  // by itself.
  if (ek::enumIsDeclared(variable) && variable != VariableId::Inventory) return ek::enumName(variable);
  const auto base = static_cast<std::int32_t>(VariableId::Inventory);
  // An item's id is its distance from the base, from 1 to 0xFFFF: a file numbered base + 5 belongs
  // to item 5. The base itself falls through to the empty string, which showSlot prints as an
  // unknown file.
  if (id > base && id <= base + 0xFFFF) return "item " + ek::enumName(static_cast<InventorySystem::ItemId>(id - base));
  return "";
}

}  // namespace

void listSlots(const ToolOptions& options, std::ostream& out) {
  auto saves = saveSystem(options);
  for (SlotId slot : kAllSlots) {
    out << ek::enumName(slot) << ": ";
    std::optional<GameData> data = saves->LoadGameData(slot);
    if (!data) {
      out << "free\n";
      continue;
    }
    out << "scene " << ek::enumName(data->currentSceneId) << ", play time " << data->timePlaying << " s, deaths "
        << data->deathsNumber << ", score " << data->score << "\n";
  }
}

void showSlot(const ToolOptions& options, const std::string& slotText, std::ostream& out) {
  SlotId slot = parseSlot(slotText);
  auto saves = saveSystem(options);
  // Checked before the folder is walked, because directory_iterator throws on a missing folder and
  // its message would not say that the slot is free.
  if (!saves->SlotExists(slot)) fail(ek::enumName(slot) + " is free (no folder under " + saveDir(options).string() + ")");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(saveDir(options) / ek::enumName(slot)))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the listing the same from run to run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string name = file.filename().string();
    std::string meaning = file.extension() == ".dat" ? fileMeaning(file.stem().string()) : "";
    if (meaning.empty()) {
      out << name << "  unknown file\n";
      continue;
    }
    out << name << "  " << meaning << " = ";
    // The name is already printed, so a failed load only finishes that line and the remaining
    // files are still shown.
    try {
      std::optional<SavedObject> object = saves->LoadGameObjectState(slot, file.stem().string());
      out << (object ? describeLine(object->tree()) : "missing") << "\n";
    } catch (const std::exception& e) {
      out << "unreadable (" << e.what() << ")\n";
    }
  }
}

void dumpFile(const ToolOptions& options, const std::string& file, std::ostream& out) {
  fs::path path = resolve(options, file);
  if (!fs::is_regular_file(path)) fail(path.string() + ": no such file");
  std::vector<std::uint8_t> bytes = readSaveBytes(path, scrambling(options));
  // Reading the bytes stays outside the try, so only a parse failure gets the hint about --plain,
  // and only if that option was not already given.
  try {
    out << ek::nrbf::toJson(ek::nrbf::readNrbf(bytes, inspectorSchema()), inspectorSchema()).dump(2) << "\n";
  } catch (const ek::nrbf::NrbfError& e) {
    fail(path.string() + ": unreadable: " + e.what() + (options.plain ? "" : " (is it a plain file? try --plain)"));
  }
}

void writeFile(const ToolOptions& options, const std::string& file, std::istream& in) {
  fs::path path = resolve(options, file);
  std::ostringstream text;
  text << in.rdbuf();
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    fail(std::string("the input is not JSON: ") + e.what());
  }
  // Declared outside the try because the bytes are saved only after the encoding and the trial
  // read have both gone through.
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ek::nrbf::writeNrbf(ek::nrbf::fromJson(json, inspectorSchema()), inspectorSchema());
    // Only what the game's reader accepts goes to disk.
    ek::nrbf::readNrbf(bytes, inspectorSchema());
  } catch (const ek::nrbf::NrbfError& e) {
    fail(std::string("the input is no valid save file: ") + e.what());
  }
  // A bare file name has an empty parent path, which is_directory would refuse, so "." stands in
  // for it.
  if (!fs::is_directory(path.parent_path().empty() ? fs::path(".") : path.parent_path()))
    fail(path.parent_path().string() + ": no such folder");
  writeSaveBytes(path, bytes, scrambling(options));
}

void setValue(const ToolOptions& options, const std::string& slotText, const std::string& variableText,
              const std::string& value) {
  SlotId slot = parseSlot(slotText);
  std::optional<VariableId> variable = ek::enumFromName<VariableId>(variableText);
  if (!variable) fail("unknown variable \"" + variableText + "\"");
  // Runs only for the position variables. "1,2,0" gives x 1, y 2, z 0; "1,2" fails at z, and
  // "1,2,0,5" fails because a fourth part can be read. Negative coordinates are accepted, unlike
  // counts and durations.
  auto vector = [&] {
    std::stringstream parts(value);
    std::string x, y, z, extra;
    if (!std::getline(parts, x, ',') || !std::getline(parts, y, ',') || !std::getline(parts, z, ',') || std::getline(parts, extra))
      fail("\"" + value + "\" is not a position x,y,z");
    return SavedObject::of(Vector3Serializable{parseNumber<float>(x, "a number"), parseNumber<float>(y, "a number"),
                                               parseNumber<float>(z, "a number")});
  };
  std::optional<SavedObject> object;
  // The variable decides the type that is stored. Parsing for the wrong type would save an object
  // of another class, so a new variable that is not a whole number needs its own case instead of
  // the default.
  switch (*variable) {
    case VariableId::TimePlaying: object = SavedObject::of(parseNumber<float>(value, "a number of seconds", true)); break;
    case VariableId::PlayerPosition:
    case VariableId::WorldSoulsPosition: object = vector(); break;
    case VariableId::CurrentSceneId:
    case VariableId::WorldSoulsSceneId: object = SavedObject::of(parseEnum<SceneId>(value, "scene")); break;
    case VariableId::LevelId: object = SavedObject::of(parseEnum<LevelId>(value, "level")); break;
    case VariableId::HeroIventory:
    case VariableId::StoreInventory:
    case VariableId::CurrentSlot:
    case VariableId::Inventory: fail(variableText + " is no single value (use dump and write)");
    default: object = SavedObject::of(parseNumber<std::int32_t>(value, "a whole number", true)); break;
  }
  saveSystem(options)->SaveGameObjectState(slot, *variable, *object);
}
