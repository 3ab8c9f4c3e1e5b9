#include "engine/data/registry.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"

namespace ek {

// One explicit list of the engine's component classes, so that none is dropped by the linker
// and a name clash shows at start-up.
void registerEngineComponents(ComponentRegistry& registry) {
  registry.add<Camera>();
  registry.add<SpriteRenderer>();
  registry.add<TileMap>();
  registry.add<Animator>();
  registry.add<Canvas>();
  registry.add<CanvasGroup>();
  registry.add<Image>();
  registry.add<Text>();
  registry.add<Button>();
  registry.add<TouchDPad>();
  registry.add<TouchButton>();
  registry.add<AudioSource>();
}

}  // namespace ek
