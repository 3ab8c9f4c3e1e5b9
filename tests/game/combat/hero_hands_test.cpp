// The sword and shield in the hero's hands: drawn over the body from the in-hand looks, in
// the equipped item's colours, following every frame of the body (attacks included), and
// nothing at all with empty hands.

#include <gtest/gtest.h>

#include "engine/render/pixel_look.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/weapon_object_animation_controller.h"
#include "game/inventory/hero_inventory_repository.h"
#include "game/inventory/inventory_repository.h"
#include "game/player/hero_fixture.h"

namespace {

using InventorySystem::HeroInventoryRepository;
using InventorySystem::InventoryRepository;
using InventorySystem::ItemId;

constexpr const char* kBodyLook = "art/characters/Hero.look";
constexpr const char* kSwordLook = "art/weapons/Sword.look";
constexpr const char* kShieldLook = "art/weapons/Shield.look";

class HeroHandsTest : public herotest::HeroFixture {
 protected:
  void SetUp() override {
    loadFloor(herotest::json::array({herotest::flatGround()}));
    inventory = HeroInventoryRepository::instance();
    ASSERT_NE(inventory, nullptr);
    ek::GameObject* sprite = hero->transform().find("Sprite") ? &hero->transform().find("Sprite")->gameObject() : nullptr;
    ASSERT_NE(sprite, nullptr);
    body = sprite->getComponent<ek::SpriteRenderer>();
    hands = sprite->getComponent<WeaponObjectAnimationController>();
    ASSERT_NE(hands, nullptr);
    hands->UpdateWeapons();
  }
  const ek::PixelLook& look(const char* path) const { return ek::loadPixelLook(world->options().dataDir, path); }
  /// What a hand draws: its sprite, or "" when it is switched off.
  static std::string drawn(const ek::Handle<ek::SpriteRenderer>& hand) {
    return hand.get() && hand.get()->enabled() ? hand.get()->sprite : "";
  }
  /// Puts the body on each of its look's frames in turn and checks both hands against `expected`.
  void expectEveryFrame(const std::function<std::pair<std::string, std::string>(const std::string&)>& expected) {
    const ek::PixelLook& bodyLook = look(kBodyLook);
    for (std::size_t i = 0; i < bodyLook.frameNames.size(); ++i) {
      const std::string& frame = bodyLook.frameNames[i];
      SCOPED_TRACE(frame);
      body->sprite = std::string(kBodyLook) + "#" + std::to_string(i);
      hands->lateUpdate();
      auto [weapon, shield] = expected(frame);
      EXPECT_EQ(drawn(hands->weaponSprite), weapon);
      EXPECT_EQ(drawn(hands->shieldSprite), shield);
    }
  }
  /// The in-hand frame for `item` on the body's `frame`, or "" when the look has none.
  std::string inHand(const char* path, const std::string& item, const std::string& frame) const {
    return look(path).frameIndex(frame) >= 0 ? std::string(path) + "#" + item + "/" + frame : "";
  }

  HeroInventoryRepository* inventory = nullptr;
  ek::SpriteRenderer* body = nullptr;
  WeaponObjectAnimationController* hands = nullptr;
};

TEST_F(HeroHandsTest, TheEquippedSwordAndShieldFollowEveryBodyFrame) {
  // A new game: the Blood Flare and the wooden shield.
  expectEveryFrame([&](const std::string& frame) {
    return std::pair{inHand(kSwordLook, "BloodFlare", frame), inHand(kShieldLook, "WoodenShield", frame)};
  });
  // Idle, the attacks and the jumps hold the sword; a roll and a ladder climb do not.
  for (const char* held : {"idle1", "run1", "jump1", "fall1", "windup", "slash", "follow", "upcut", "thrust",
                           "crouch_slash", "jump_slash", "hurt1", "pray1", "wall1"})
    EXPECT_GE(look(kSwordLook).frameIndex(held), 0) << held;
  for (const char* empty : {"roll1", "climb1", "grab", "remains"}) EXPECT_LT(look(kSwordLook).frameIndex(empty), 0) << empty;

  // Another weapon and shield change the colours at once.
  auto* sword = InventoryRepository::instance()->GetItem<InventorySystem::MeleeWeaponObject>(ItemId::BlindPunisher);
  auto* shield = InventoryRepository::instance()->GetItem<InventorySystem::ShieldObject>(ItemId::FrostShield);
  ASSERT_TRUE(sword && shield);
  inventory->UpdateMeleeWeapon(sword);
  inventory->UpdateShield(shield);
  expectEveryFrame([&](const std::string& frame) {
    return std::pair{inHand(kSwordLook, "BlindPunisher", frame), inHand(kShieldLook, "FrostShield", frame)};
  });

  // Empty hands draw nothing in any frame.
  inventory->RemoveMeleeWeapon();
  inventory->RemoveShield();
  expectEveryFrame([](const std::string&) { return std::pair{std::string(), std::string()}; });
}

// In play: the hero's own swing shows the equipped sword through the windup and the slash.
TEST_F(HeroHandsTest, ASwingInPlayShowsTheEquippedSword) {
  const ek::PixelLook& bodyLook = look(kBodyLook);
  auto bodyFrame = [&] {
    ek::SpriteRef ref = ek::SpriteRef::parse(body->sprite);
    return ref.cell >= 0 ? bodyLook.frameNames[static_cast<std::size_t>(ref.cell)] : ref.cellName;
  };
  tap("Attack");
  ASSERT_TRUE(stepUntil([&] { return bodyFrame() == "slash"; }, 2)) << "the swing reaches its slash";
  EXPECT_EQ(drawn(hands->weaponSprite), std::string(kSwordLook) + "#BloodFlare/slash");
  EXPECT_EQ(hands->weaponSprite.get()->size, body->size);
}

// Every sword and shield of the item tables has its colours in the in-hand looks, and the
// in-hand frames are on the body's grid and name body frames.
TEST_F(HeroHandsTest, EveryWeaponAndShieldHasItsInHandColours) {
  const ek::PixelLook& bodyLook = look(kBodyLook);
  for (const char* path : {kSwordLook, kShieldLook}) {
    const ek::PixelLook& hand = look(path);
    EXPECT_EQ(hand.width, bodyLook.width) << path;
    EXPECT_EQ(hand.height, bodyLook.height) << path;
    for (const std::string& frame : hand.frameNames) {
      std::string own = frame.substr(frame.find('/') + 1);
      EXPECT_GE(bodyLook.frameIndex(own), 0) << path << ": " << frame << " is no frame of the body";
    }
  }
  for (auto* weapon : InventoryRepository::instance()->GetItems<InventorySystem::MeleeWeaponObject>())
    EXPECT_GE(look(kSwordLook).frameIndex(ek::enumName(weapon->GetItemId()) + "/idle1"), 0) << ek::enumName(weapon->GetItemId());
  for (auto* shield : InventoryRepository::instance()->GetItems<InventorySystem::ShieldObject>())
    EXPECT_GE(look(kShieldLook).frameIndex(ek::enumName(shield->GetItemId()) + "/idle1"), 0) << ek::enumName(shield->GetItemId());
}

}  // namespace
