#pragma once
/// Lets the floor title's animator fade it: its key-frame events "FadeIn" and "FadeOut" start the
/// matching fade of the canvas fader on the same object.

#include "engine/core/component.h"

class HudTitleFade : public ek::Component {
  EK_COMPONENT(HudTitleFade)

 public:
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
};
