/*
 * Builds the JSON report from the world's state and named sections, then writes it as indented
 * text to a file or standard output. AddSection only stores a callback; Build runs it, so a
 * section shows the values of that moment.
 */
#include "platform/app/Report.h"

#include <iostream>
#include <utility>
#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/FileHandle.h"
#include "platform/core/World.h"
#include "platform/ui/UISystem.h"

namespace lp {

namespace {
// A type of its own, by which the context looks the list up: sections belong to the current
// EngineContext.
struct SectionList {
  std::vector<std::pair<std::string, std::function<nlohmann::json()>>> sections;
};

std::vector<std::pair<std::string, std::function<nlohmann::json()>>>& Sections() {
  return EngineContext::Current().Get<SectionList>().sections;
}
}  // namespace

// Adding a name again drops its old callback, so a name has at most one section.
void Report::AddSection(const std::string& name, std::function<nlohmann::json()> make) {
  std::erase_if(Sections(), [&](const auto& s) { return s.first == name; });
  Sections().emplace_back(name, std::move(make));
}

void Report::ClearSections() { Sections().clear(); }

nlohmann::json Report::Build(const World& world) {
  // A plain json object keeps its keys sorted, so the text of a report depends only on
  // its values: two runs of the same command line give byte-identical reports.
  nlohmann::json report;
  report["scene"] = world.activeSceneName();
  report["frames"] = world.clock().frameCount;
  report["activeObjects"] = world.ActiveObjectCount();
  report["buttons"] = UISystem::ClickableButtonNames(world);
  // Runs after the engine's own keys are set, so a section named "frames" would replace that key.
  for (const auto& [name, make] : Sections()) report[name] = make();
  return report;
}

bool Report::Write(const nlohmann::json& report, const std::string& target, std::string* error) {
  std::string text = report.dump(2) + "\n";
  if (target == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::string why;
  FileHandle out = FileHandle::OpenForWriting(target, &why);
  // Close is checked too, since a failed write may show only when the file is closed.
  if (!out.isOpen() || !out.Write(text) || !out.Close()) {
    *error = "cannot write the report to " + target + (why.empty() ? "" : " (" + why + ")");
    return false;
  }
  return true;
}

}  // namespace lp
