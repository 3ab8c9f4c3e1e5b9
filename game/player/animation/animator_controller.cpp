/*
 * Passes play and pause requests to the engine animator and position requests to the object's own
 * transform. Play and pause go through fetchAnimator, so they do not depend on awake having run
 * first. Clip events arrive by name in onMessage, which unpacks the argument and calls the
 * matching receiver; from there both attack and power-up events reach the owner, and attacks reach
 * the observers as well.
 */
#include "game/player/animation/animator_controller.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "game/player/animation/animation_reporters.h"

void AnimatorController::declareFields(ek::Fields& f) {
  f("animator", animator)("animationObservers", animationObservers);
}

void AnimatorController::awake() { fetchAnimator(); }

ek::Animator* AnimatorController::fetchAnimator() {
  // The search is repeated as long as the handle is empty, and the result may still be null, so
  // callers test it.
  if (!animator) animator = gameObject().getComponent<ek::Animator>();
  return animator.get();
}

void AnimatorController::PlayAnimation(AnimationId id) {
  if (id == currentAnimation) return;
  if (ek::Animator* a = fetchAnimator()) a->play(ek::enumName(id));
  currentAnimation = id;
}

// As the remembered id is untouched, asking afterwards for the id that played before the clip
// still counts as a repeat and does nothing.
void AnimatorController::PlayAnimation(const std::string& clip) {
  if (clip.empty()) return;
  if (ek::Animator* a = fetchAnimator()) a->play(clip);
}

void AnimatorController::PauseAnimation() {
  if (ek::Animator* a = fetchAnimator()) a->setSpeed(0);
}

void AnimatorController::UnpauseAnimation() {
  if (ek::Animator* a = fetchAnimator()) a->setSpeed(1);
}

void AnimatorController::Attack() {
  if (owner_) owner_->OnAnimationAttack();
  // Observers whose object is gone or has no IAnimationReporter are passed over.
  for (const auto& observer : animationObservers)
    if (ek::GameObject* o = observer.get())
      if (auto* reporter = o->getComponent<IAnimationReporter>()) reporter->OnAttack();
}

void AnimatorController::UsePowerUp() {
  if (owner_) owner_->OnUsePowerUp();
}

void AnimatorController::ChangeLocalPosition(std::string_view text) {
  // Like the X and Y variants below, this writes z as 0, whatever it was before.
  if (auto p = parseLocalPosition(text)) transform().setLocalPosition({p->x, p->y, 0});
}

void AnimatorController::ChangeLocalPositionX(float x) {
  transform().setLocalPosition({x, transform().localPosition().y, 0});
}

void AnimatorController::ChangeLocalPositionY(float y) {
  transform().setLocalPosition({transform().localPosition().x, y, 0});
}

bool AnimatorController::onMessage(std::string_view name, const ek::MessageArg& arg) {
  // The number may come as a float or an int; with another argument type the position stays as it
  // is.
  auto number = [&]() -> std::optional<float> {
    if (auto* f = std::get_if<float>(&arg)) return *f;
    if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    return std::nullopt;
  };
  if (name == "Attack") Attack();
  else if (name == "UsePowerUp") UsePowerUp();
  else if (name == "ChangeLocalPosition") {
    if (auto* text = std::get_if<std::string>(&arg)) ChangeLocalPosition(*text);
  } else if (name == "ChangeLocalPositionX") {
    if (auto x = number()) ChangeLocalPositionX(*x);
  } else if (name == "ChangeLocalPositionY") {
    if (auto y = number()) ChangeLocalPositionY(*y);
  } else {
    // False is kept for unknown names: a known event with an unusable argument still counts as
    // handled.
    return false;
  }
  return true;
}

void AnimatorController::report(nlohmann::json& entry) const { entry["currentAnimation"] = ek::enumName(currentAnimation); }

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// One number of the offset text: from_chars never looks at the locale, so "." is the
// decimal point everywhere.
std::optional<float> parseNumber(std::string_view s) {
  s = trim(s);
  bool negate = false;
  // "(1.5)" gives -1.5. A sign inside is parsed first and then flipped, so "(-1.5)" gives 1.5.
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negate = true;
    s = trim(s.substr(1, s.size() - 2));
  }
  // from_chars accepts a minus sign but not a plus, so one plus is dropped here. The empty check
  // has to follow, because "+" or "()" leaves nothing to parse.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  float value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole piece must be used up: "1.5f" stops at the f and is refused.
  if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return negate ? -value : value;
}
}  // namespace

std::optional<ek::Vec2> parseLocalPosition(std::string_view text) {
  // Splits at the first comma, so "1,2,3" is refused: the y part is "2,3", and its parsing stops
  // at the second comma.
  auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto x = parseNumber(text.substr(0, comma));
  auto y = parseNumber(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return ek::Vec2{*x, *y};
}
