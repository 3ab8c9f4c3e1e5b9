#pragma once
/// The services' own screen: a title, a list (achievements with their state, or the best
/// scores of a leaderboard) and a back button. Made from its template when opened and
/// destroyed when closed; the Cancel input closes it too.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"

class ServicesScreen : public ek::Component {
  EK_COMPONENT(ServicesScreen)

 public:
  ek::Handle<ek::Text> titleText;
  /// One text per line of the list, top to bottom; lines past the last are not shown.
  std::vector<ek::Handle<ek::Text>> lineTexts;

  void declareFields(ek::Fields& f) override { f("titleText", titleText)("lineTexts", lineTexts); }
  void awake() override;
  void update() override;
  /// "Close" (the back button).
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  void Show(const std::string& title, const std::vector<std::string>& lines);
  void Close();
};
