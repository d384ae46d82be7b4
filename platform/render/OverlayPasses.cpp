/*
 * Keeps a list of named drawing passes, sorted by order, and runs them over the frame. The list
 * lives in the current EngineContext, so each context has its own passes. The cover callbacks are
 * asked anew on each call.
 */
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
  OverlayPasses::Cover cover;
};

struct PassList {
  std::vector<Entry> entries;
};

std::vector<Entry>& Entries() { return EngineContext::Current().Get<PassList>().entries; }

}  // namespace

void OverlayPasses::Add(const std::string& name, int order, Pass pass, Cover cover) {
  auto& entries = Entries();
  entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; }),
                entries.end());
  entries.push_back({name, order, std::move(pass), std::move(cover)});
  // Passes of equal order run in the order they were added; replacing one moves it behind its
  // equals.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

namespace {
// The index of the last pass that covers the screen, or 0 when none does.
size_t FirstShown(const std::vector<Entry>& entries, const World& world, const ScreenMetrics& metrics) {
  // Counts down without letting the unsigned index pass below zero.
  for (size_t i = entries.size(); i-- > 0;)
    if (entries[i].cover && entries[i].cover(world, metrics)) return i;
  return 0;
}
}  // namespace

bool OverlayPasses::ScreenCovered(const World& world, const ScreenMetrics& metrics) {
  for (const Entry& e : Entries())
    if (e.cover && e.cover(world, metrics)) return true;
  return false;
}

void OverlayPasses::DrawAll(World& world, Painter& painter, const ScreenMetrics& metrics) {
  auto& entries = Entries();
  // If the third of four passes covers the screen, only the third and fourth run.
  for (size_t i = FirstShown(entries, world, metrics); i < entries.size(); ++i) entries[i].pass(world, painter, metrics);
}

}  // namespace lp
