/*
 * Handles the "PlaySfx" message; an argument that is not a string is accepted silently.
 */
#include "game/audio/animation_sfx.h"

#include "game/audio/sfx.h"

bool AnimationSfx::onMessage(std::string_view name, const ek::MessageArg& arg) {
  if (name != "PlaySfx") return false;
  if (const auto* clip = std::get_if<std::string>(&arg)) PlaySfx(*clip);
  return true;
}
