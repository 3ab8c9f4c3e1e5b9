#pragma once
/// The holder of what stays behind every floor (the far sky), kept across scene loads. Every floor
/// brings a copy of its template; the first one stays and later copies remove themselves.

#include "engine/core/component.h"

class Background : public ek::Component {
  EK_COMPONENT(Background)

 public:
  static constexpr const char* kTemplatePath = "Game/Background";
  /// The holder, found or created from its template.
  static Background* instance();

  void awake() override;
};
