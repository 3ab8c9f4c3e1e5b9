#include "game/world/invisible_reporter.h"

#include "engine/core/log.h"
#include "game/world/invisible_report.h"

void InvisibleReporter::declareFields(ek::Fields& f) {
  f("targetReport", targetReport)("targetReportSecondary", targetReportSecondary)("active", active);
}

template <class Tell>
void InvisibleReporter::relay(Tell tell) {
  if (!active) return;
  for (const ek::Handle<ek::GameObject>& target : {targetReport, targetReportSecondary}) {
    ek::GameObject* object = target.get();
    if (!object) continue;
    if (auto* report = object->getComponent<InvisibleReport>()) {
      tell(*report);
    } else {
      // A target without the interface is a data slip; say so and go on with the next one.
      ek::logInfo("imp null");
    }
  }
}

void InvisibleReporter::onBecameVisible() {
  relay([](InvisibleReport& r) { r.OnVisible(); });
}

void InvisibleReporter::onBecameInvisible() {
  relay([](InvisibleReport& r) { r.OnInvisible(); });
}
