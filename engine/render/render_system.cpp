/*
 * Works out which renderers the main camera sees, tells their objects when that changes, and draws
 * the frame. The visibility pass runs after late update and first collects changes, then calls the
 * handlers. Drawing sorts the renderers in view by layer and order, then puts the screen layers on
 * top. Target and painter are created on first need, offscreen when there is no window, so
 * screenshots work headless too.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace ek {

namespace {
/// The backdrop when no camera exists.
constexpr Color kNoCameraBackground{0.02f, 0.02f, 0.03f, 1};

void tellObject(GameObject& object, bool visible) {
  // Sent to every component of the object, enabled or not: a sleeping enemy that switched
  // itself off wakes by this.
  std::size_t count = object.components().size();
  // The count is taken before any handler runs, so components that a handler appends are not
  // called in this round.
  for (std::size_t i = 0; i < count; ++i) {
    Component& c = *object.components()[i];
    if (c.isDestroyed()) continue;
    // Caught for each component, so one failing handler does not keep the others from being told.
    try {
      visible ? c.onBecameVisible() : c.onBecameInvisible();
    } catch (const std::exception& e) {
      logError(c.className(), visible ? ".onBecameVisible" : ".onBecameInvisible", " failed on ", object.name, ": ", e.what());
    }
  }
}
}  // namespace

/// Gives the render system access to a renderer's visible flag.
class Visibility {
 public:
  static bool get(const Renderer& r) { return r.visible_; }
  static void set(Renderer& r, bool v) { r.visible_ = v; }
};

RenderSystem::RenderSystem(World& world, std::unique_ptr<Window> window)
    : world_(world), display_(DisplaySettings::fromProject(world.project())) {
  if (window) {
    // target_ owns the window; window_ is a plain pointer to the same object and stays null when
    // headless.
    window_ = window.get();
    target_ = std::move(window);
  }
}

RenderSystem::~RenderSystem() {
  painter_.reset();  // textures before the renderer that made them
  target_.reset();
}

RenderSystem* RenderSystem::current() { return World::hasCurrent() ? World::current().system<RenderSystem>() : nullptr; }

// The painter draws on the target's SDL renderer, so the target must exist first. Later calls
// return the same one.
RenderTarget& RenderSystem::target() {
  if (!target_) target_ = std::make_unique<OffscreenTarget>(display_.width, display_.height);
  if (!painter_) {
    painter_ = std::make_unique<Painter>(target_->renderer(), world_.data().dataDir());
    painter_->setLogicalSize(display_.width, display_.height);
  }
  return *target_;
}

void RenderSystem::afterLateUpdate(World& world) { updateVisibility(world); }

void RenderSystem::updateVisibility(World& world) {
  Camera* camera = Camera::main();
  std::optional<Rect> view;
  if (camera) view = camera->viewRect(display_.aspect());

  std::vector<Handle<Renderer>> nowVisible;
  std::vector<std::pair<Handle<Renderer>, bool>> changes;
  for (Renderer* r : world.findObjectsOfType<Renderer>()) {
    // Without a camera `view` is empty and nothing counts as seen, so renderers flagged visible
    // get their invisible call.
    bool seen = view && r->enabled() && r->bounds().overlaps(*view);
    if (seen) nowVisible.emplace_back(r);
    if (seen != Visibility::get(*r)) changes.emplace_back(r, seen);
  }
  // Renderers seen last frame that are now on inactive objects drop out without a call.
  for (const Handle<Renderer>& h : visible_)
    if (Renderer* r = h.get(); r && !r->gameObject().activeInHierarchy()) Visibility::set(*r, false);
  visible_ = std::move(nowVisible);

  // Calls go out after the pass so that handlers may move, enable and destroy freely.
  for (auto& [handle, seen] : changes) {
    Renderer* r = handle.get();
    // An earlier handler may have destroyed this renderer or already brought its flag to the new
    // state.
    if (!r || r->isDestroyed() || Visibility::get(*r) == seen) continue;
    // Set before the handlers run, so they find the new state if they ask.
    Visibility::set(*r, seen);
    tellObject(r->gameObject(), seen);
  }
}

void RenderSystem::drawFrame(World& world) {
  // Called for its side effect: painter_ and target_ are null until the first call.
  target();
  Camera* camera = Camera::main();
  painter_->clear(camera ? camera->backgroundColor : kNoCameraBackground);
  lastDrawCount_ = 0;
  if (camera) {
    Rect view = camera->viewRect(display_.aspect());
    struct Item {
      std::size_t layer;
      int order;
      std::size_t index;
      Renderer* renderer;
    };
    std::vector<Item> items;
    const auto& layers = display_.sortingLayers;
    // If no layer is called "Default" this equals layers.size(), which sorts after the listed
    // ones.
    std::size_t defaultLayer = static_cast<std::size_t>(std::find(layers.begin(), layers.end(), "Default") - layers.begin());
    for (Renderer* r : world.findObjectsOfType<Renderer>()) {
      if (!r->enabled() || !r->bounds().overlaps(view)) continue;
      auto at = std::find(layers.begin(), layers.end(), r->sortingLayer);
      // With the layers Background, Default, Front, "Front" gives 2 and an unlisted name gives 1.
      std::size_t layer = at == layers.end() ? defaultLayer : static_cast<std::size_t>(at - layers.begin());
      items.push_back({layer, r->sortingOrder, items.size(), r});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      // std::sort is not stable, so the index keeps renderers of equal layer and order in the
      // order they were found.
      return a.index < b.index;
    });
    for (const Item& item : items) item.renderer->draw(*painter_, *camera);
    lastDrawCount_ = items.size();
  }
  // Runs without a camera as well, and is not part of lastDrawCount_.
  for (ScreenLayer* layer : screenLayers_) layer->drawScreen(world, *painter_);
}

void RenderSystem::draw(World& world) {
  if (!window_ && !pendingScreenshot_) return;  // headless: nothing to show
  drawFrame(world);
  if (pendingScreenshot_) {
    // Captured before present(), since SDL does not keep the back buffer's contents after
    // presenting.
    if (SurfacePtr shot = target_->capture()) savePng(*shot, pendingScreenshot_->string());
    // Cleared even if saving failed, so a request is tried once.
    pendingScreenshot_.reset();
  }
  target_->present();
}

// Draws a fresh frame without presenting it; false means that the capture or the save failed.
bool RenderSystem::saveScreenshot(const std::filesystem::path& file) {
  drawFrame(world_);
  SurfacePtr shot = target_->capture();
  return shot && savePng(*shot, file.string());
}

void RenderSystem::setFullscreen(bool on) {
  if (window_) window_->setFullscreen(on);
  else headlessFullscreen_ = on;
}

bool RenderSystem::fullscreen() const { return window_ ? window_->fullscreen() : headlessFullscreen_; }

}  // namespace ek
