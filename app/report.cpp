/*
 * Takes a snapshot of a world as JSON and writes it to a file, indented by two spaces, replacing
 * earlier contents.
 */
#include "app/report.h"

#include <fstream>
#include <stdexcept>

nlohmann::json worldReport(const ek::World& world) {
  nlohmann::json out;
  out["scene"] = world.activeScene().name();
  out["frames"] = world.clock().frameCount();
  out["gameTime"] = world.clock().time();
  nlohmann::json objects = nlohmann::json::array();
  for (const auto& o : world.objects()) {
    // The object list can still hold objects already marked as destroyed; they are left out.
    if (o->isDestroyed()) continue;
    ek::Vec3 p = o->transform().position();
    nlohmann::json entry = {{"name", o->name},
                            {"tag", o->tag},
                            {"layer", o->layer()},
                            {"active", o->activeInHierarchy()},
                            {"position", {p.x, p.y, p.z}}};
    // Components write into the same entry after the common fields are set, so a component's keys
    // share one namespace with name, tag and position.
    for (const auto& c : o->components()) c->report(entry);
    objects.push_back(std::move(entry));
  }
  out["objects"] = std::move(objects);
  return out;
}

void writeReport(const ek::World& world, const std::filesystem::path& file) {
  std::ofstream out(file);
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
  out << worldReport(world).dump(2) << '\n';
  if (!out) throw std::runtime_error(file.string() + ": write failed");
}
