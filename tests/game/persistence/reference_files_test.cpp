// Every reference save file in tests/data/nrbf: our writer reproduces it byte for byte from
// the values it holds, and our reader reads it back to those values.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/serialization/nrbf_error.h"
#include "engine/serialization/nrbf_json.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "game/persistence/save_schema.h"
#include "game/persistence/saved_object.h"
#include "support/bytes.h"
#include "support/reference_files.h"
#include "support/save_records.h"

namespace {

using namespace InventorySystem;

struct ReferenceFile {
  const char* file;
  SavedObject value;
  // Held by reference, so the schema handed to reference() must outlive every row that uses it.
  const ek::nrbf::Schema& schema;
  /// True when `read` is the value this file holds.
  std::function<bool(const SavedObject& read)> matches;
};

// Builds a row and hides the type T behind it, so files of different types fit in one list. The
// lambda keeps its own copy of the value and compares it with read.as<T>(); an empty result
// compares unequal and counts as a mismatch.
template <class T>
ReferenceFile reference(const char* file, T value, const ek::nrbf::Schema& schema = saveSlotSchema()) {
  return {file, SavedObject::of(value), schema, [value](const SavedObject& read) { return read.as<T>() == value; }};
}

// The table that drives the write, read, JSON and byte-change tests, built afresh on each call. A
// new reference file is covered by those tests only once it has a row here. Rows use the save slot
// schema unless they name another, as the two Persistence records do.
std::vector<ReferenceFile> referenceFiles() {
  return {
      reference("boxed-int32-5.bin", std::int32_t{5}),
      reference("boxed-single-90.5.bin", 90.5f),
      reference("scene-id-floor7.bin", SceneId::Floor7),
      reference("level-id-the-cave.bin", LevelId::TheCave),
      reference("vector3-serializable.bin", Vector3Serializable{1.5f, -2.25f, 0.0f}),
      reference("item-data-acquired.bin", ItemData{true, 3, 2, false}),
      reference("scene-data.bin", SceneData{}),
      reference("hero-inventory-default.bin", HeroInventoryData{}),
      reference("hero-inventory-progress.bin", ektest::progressedHeroInventory()),
      reference("persistence-game-data.bin", Persistence::GameData{12, {3, 4, 0}, 123.25f, 2}, gamePersistenceSchema()),
      reference("final-boss-state-meca-spider-boss.bin", Persistence::FinalBossStateData{FinalBossId::MecaSpiderBoss, true},
                gamePersistenceSchema()),
  };
}

std::vector<std::uint8_t> fixtureBytes(const char* file) { return ektest::referenceBytes(file); }

// The manifest is the list of record: every file it names is in the repository, whole.
TEST(ReferenceFiles, EveryFileTheManifestListsIsInTheRepositoryWithItsSize) {
  std::ifstream in(ektest::referenceDir() / "MANIFEST.json");
  ASSERT_TRUE(in) << "missing " << (ektest::referenceDir() / "MANIFEST.json");
  auto manifest = nlohmann::json::parse(in);
  // The manifest may list more files than the table has rows, but not fewer. As the table is not
  // empty, this also keeps an empty manifest from passing with a loop that checks nothing.
  ASSERT_GE(manifest.at("files").size(), referenceFiles().size());
  for (const auto& entry : manifest.at("files")) {
    auto file = entry.at("file").get<std::string>();
    EXPECT_EQ(ektest::referenceBytes(file).size(), entry.at("byteLength").get<std::size_t>()) << file;
  }
}

TEST(ReferenceFiles, AMissingFileStopsTheTestNamingIt) {
  try {
    ektest::referenceBytes("no-such-reference.bin");
    // Reached only if the call returns normally. An exception of a type not derived from
    // std::runtime_error is not caught below and fails the test as well.
    ADD_FAILURE() << "a missing reference file was read as empty";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no-such-reference.bin"), std::string::npos) << e.what();
  }
}

TEST(ReferenceFiles, WriterReproducesEveryFileByteForByte) {
  for (const ReferenceFile& ref : referenceFiles()) {
    // The value goes from tree to laid-out document to bytes, and the same schema has to be used
    // for both steps.
    auto written = ek::nrbf::writeNrbf(ek::nrbf::layOut(ref.value.tree(), ref.schema), ref.schema);
    EXPECT_EQ(written, fixtureBytes(ref.file)) << ref.file;
  }
}

TEST(ReferenceFiles, ReaderReadsEveryFileBackToItsValues) {
  for (const ReferenceFile& ref : referenceFiles()) {
    auto document = ek::nrbf::readNrbf(fixtureBytes(ref.file), ref.schema);
    // Reading runs the other way, from bytes to document to tree, and the tree is wrapped as a
    // SavedObject so that matches can ask for the typed value.
    SavedObject read(ek::nrbf::toTree(document, ref.schema));
    EXPECT_EQ(read.className(), ref.value.className()) << ref.file;
    EXPECT_TRUE(ref.matches(read)) << ref.file;
  }
}

TEST(ReferenceFiles, DocumentsAndTheirJsonWriteBackTheSameBytes) {
  for (const ReferenceFile& ref : referenceFiles()) {
    auto bytes = fixtureBytes(ref.file);
    auto document = ek::nrbf::readNrbf(bytes, ref.schema);
    EXPECT_EQ(ek::nrbf::writeNrbf(document, ref.schema), bytes) << ref.file;
    // Dumping to text and parsing again matters: it proves that the JSON still carries everything
    // after it has been a string, not merely while it is held in memory.
    auto json = nlohmann::json::parse(ek::nrbf::toJson(document, ref.schema).dump());
    EXPECT_EQ(ek::nrbf::writeNrbf(ek::nrbf::fromJson(json, ref.schema), ref.schema), bytes) << ref.file;
  }
}

}  // namespace

namespace {

// Any one-byte change of a real file is either refused or read as a document that writes
// back to exactly the changed bytes (what `emberkeep-save dump | write` relies on).
TEST(ReferenceFiles, EveryOneByteChangeIsRefusedOrWritesBackExactly) {
  for (const ReferenceFile& ref : referenceFiles()) {
    const auto original = fixtureBytes(ref.file);
    for (std::size_t i = 0; i < original.size(); ++i) {
      // The masks flip the lowest bit, the highest bit and all eight bits, so a byte 0x05 becomes
      // 0x04, 0x85 and 0xFA in turn.
      for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
        auto bytes = original;
        bytes[i] ^= flip;
        // Only NrbfError counts as a refusal. Any other exception leaves the loops and fails the
        // test.
        try {
          auto document = ek::nrbf::readNrbf(bytes, ref.schema);
          // The result is compared with the changed bytes, not the original ones, so a reader that
          // silently ignored or corrected a byte would fail. ASSERT stops at the first mismatch
          // rather than reporting one for each remaining byte and mask.
          ASSERT_EQ(ek::nrbf::writeNrbf(document, ref.schema), bytes) << ref.file << " byte " << i;
        } catch (const ek::nrbf::NrbfError&) {
        }
      }
    }
  }
}

}  // namespace
