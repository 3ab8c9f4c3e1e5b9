// Fuzzes the reader that guards every save file. For any input it must either refuse it
// with an NrbfError or accept it as a document that writes back to exactly the input; what
// it accepts then goes through the tree and every record decoder the game uses, which may
// refuse but must not crash.
//
// Seed corpus: the reference files, e.g.
//   build/fuzz/tests/fuzz/fuzz_save_file_reader -max_total_time=60 corpus tests/data/nrbf

#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/serialization/nrbf_error.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "game/persistence/record_codec.h"
#include "game/persistence/save_schema.h"

namespace {

template <class... T>
void decodeAll(const ek::nrbf::Node& tree) {
  auto tryOne = [&](auto tag) {
    try {
      (void)decodeRecord<typename decltype(tag)::type>(tree);
    } catch (const ek::nrbf::NrbfError&) {
    } catch (const std::invalid_argument&) {
    }
  };
  (tryOne(std::type_identity<T>{}), ...);
}

void check(std::span<const std::uint8_t> bytes, const ek::nrbf::Schema& schema) {
  ek::nrbf::Document document;
  try {
    document = ek::nrbf::readNrbf(bytes, schema);
  } catch (const ek::nrbf::NrbfError&) {
    return;
  }
  auto written = ek::nrbf::writeNrbf(document, schema);
  if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end())) std::abort();
  try {
    ek::nrbf::Node tree = ek::nrbf::toTree(document, schema);
    decodeAll<std::int32_t, float, SceneId, LevelId, Vector3Serializable, ItemData, SceneData, GameData, HeroData, DoorData,
              InventorySystem::HeroInventoryData, InventorySystem::StoreInventoryData, Persistence::GameData,
              Persistence::FinalBossStateData>(tree);
  } catch (const ek::nrbf::NrbfError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  check(bytes, saveSlotSchema());
  check(bytes, gamePersistenceSchema());
  return 0;
}
