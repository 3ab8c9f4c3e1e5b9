/*
 * Draws a block of text lines over each living, awake enemy while the overlay is on. Each frame it
 * gathers those enemies, sizes a shared pool of line objects to fit, then refills the lines and
 * points them at their enemies. A line belongs to a slot in the pool, not to an enemy, so its text
 * and target are rewritten every frame.
 */
#include "game/ai/debug/enemy_debug_overlay.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/ai/core/enemy_behaviour.h"
#include "game/ui/world_label.h"

namespace {
constexpr float kLabelWidth = 260;
constexpr float kLineHeight = 12;     // pixels
constexpr float kLineSpacing = 0.4f;  // world units between label lines
constexpr int kFontSize = 10;
constexpr std::size_t kLinesPerEnemy = 1 + EnemyDebugOverlay::kTraceLines;
}  // namespace

std::vector<std::string> EnemyDebugOverlay::LabelOf(const EnemyBehaviour& enemy) {
  std::vector<std::string> lines{enemy.GetCurrentStateName() + "  HP " + std::to_string(enemy.health)};
  for (std::string line : enemy.LastTraceEntries(kTraceLines)) {
    // The dots count towards the limit: a line of 60 characters keeps 45 and ends up 48 long.
    if (line.size() > kLineLength) line = line.substr(0, kLineLength - 3) + "...";
    lines.push_back(std::move(line));
  }
  return lines;
}

void EnemyDebugOverlay::update() {
  if (ek::Input* input = world().system<ek::Input>(); input && input->getButtonDown(kToggleButton)) shown = !shown;
  std::vector<EnemyBehaviour*> awake;
  if (shown)
    for (EnemyBehaviour* enemy : world().findObjectsOfType<EnemyBehaviour>())
      if (enemy->enemyIsAwake && !enemy->enemyIsDead) awake.push_back(enemy);
  // While hidden the list is empty, so the count is 0 and every pooled line is switched off.
  fitLines(awake.size() * kLinesPerEnemy);
  for (std::size_t e = 0; e < awake.size(); ++e) {
    std::vector<std::string> text = LabelOf(*awake[e]);
    for (std::size_t i = 0; i < kLinesPerEnemy; ++i) {
      ek::GameObject* line = lines_[e * kLinesPerEnemy + i].get();
      // Unused slots are blanked, or they would show text from an earlier frame.
      line->getComponent<ek::Text>()->text = i < text.size() ? text[i] : "";
      auto* follow = line->getComponent<WorldLabel>();
      follow->target = &awake[e]->gameObject();
      // The first line sits highest: with four lines the offsets are 2.6, 2.2, 1.8 and 1.4.
      follow->offset = {0, kLabelHeight + kLineSpacing * static_cast<float>(kLinesPerEnemy - 1 - i)};
    }
  }
}

void EnemyDebugOverlay::fitLines(std::size_t count) {
  if (count > 0 && !canvas_) {
    ek::GameObject* canvas = world().createObject("EnemyOverlayCanvas");
    canvas->addComponent<ek::Canvas>()->sortingLayer = "UI";
    canvas_ = canvas;
  }
  // The pool only grows; surplus lines are deactivated below and reused later.
  while (lines_.size() < count) {
    ek::GameObject* line = world().createObject("EnemyOverlayLine");
    line->transform().setParent(&canvas_->transform());
    auto* text = line->addComponent<ek::Text>();
    text->fontSize = kFontSize;
    text->size = {kLabelWidth, kLineHeight};
    text->raycastTarget = false;
    text->alignment = ek::TextAlign::Center;
    line->addComponent<WorldLabel>();
    lines_.push_back(line);
  }
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (ek::GameObject* line = lines_[i].get()) line->setActive(i < count);
}
