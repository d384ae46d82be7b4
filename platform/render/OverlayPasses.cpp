#include "platform/render/OverlayPasses.h"

#include <algorithm>
#include <vector>

#include "platform/core/EngineContext.h"

namespace lp {

namespace {

struct Entry {
  std::string name;
  int order;
  OverlayPasses::Pass pass;
};

struct PassList {
  std::vector<Entry> entries;
};

std::vector<Entry>& Entries() { return EngineContext::Current().Get<PassList>().entries; }

}  // namespace

void OverlayPasses::Add(const std::string& name, int order, Pass pass) {
  auto& entries = Entries();
  entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; }),
                entries.end());
  entries.push_back({name, order, std::move(pass)});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void OverlayPasses::DrawAll(World& world, Painter& painter, const ScreenMetrics& metrics) {
  for (const Entry& e : Entries()) e.pass(world, painter, metrics);
}

}  // namespace lp
