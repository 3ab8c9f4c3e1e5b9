/*
 * Blinks the part that was hit and forwards the damage unchanged to the enemy; either step is
 * skipped when its handle is empty.
 */
#include "game/ai/core/weak_point.h"

#include "game/ai/core/enemy_reporters.h"

void WeakPoint::TakeDamage(int damagePoints) {
  if (CombatSystem2D::DamageFeedbackEffect* blink = damageFeedbackEffect.get()) blink->PlayBlinkDamageEffect(kBlinkSeconds);
  if (ek::GameObject* target = targetDamage.get())
    if (auto* enemy = target->getComponent<IWeakPointReporter>()) enemy->TakeDamageFromWeakPoint(damagePoints);
}
