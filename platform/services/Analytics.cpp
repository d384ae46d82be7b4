#include "platform/services/Analytics.h"

#include <fstream>
#include <optional>

#include "platform/core/EngineContext.h"
#include "platform/store/UserDataFolder.h"

namespace lp {

namespace {

struct AnalyticsState {
  std::vector<AnalyticsEvent> events;
  std::optional<std::string> outputPath;  // unset: the default file
  std::ofstream file;
  bool fileTried = false;
};

AnalyticsState& State() { return EngineContext::Current().Get<AnalyticsState>(); }

// Opens the output file once; events go to memory only when it cannot be opened.
std::ofstream* OutputFile() {
  AnalyticsState& s = State();
  if (!s.fileTried) {
    s.fileTried = true;
    std::string path = s.outputPath ? *s.outputPath : UserDataFolder::File(Analytics::kDefaultFileName);
    if (!path.empty()) s.file.open(path, std::ios::binary | std::ios::app);
  }
  return s.file.is_open() ? &s.file : nullptr;
}

}  // namespace

nlohmann::ordered_json Analytics::ToJson(const AnalyticsEvent& event) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // Not a structured binding: clang before 16 cannot capture one in a lambda.
  for (const auto& entry : event.params)
    std::visit([&params, &entry](const auto& v) { params[entry.first] = v; }, entry.second);
  nlohmann::ordered_json line;
  line["event"] = event.name;
  line["params"] = std::move(params);
  return line;
}

void Analytics::LogEvent(const std::string& name, const Params& params) {
  AnalyticsEvent event{name, params};
  if (std::ofstream* file = OutputFile()) *file << ToJson(event).dump() << std::endl;
  State().events.push_back(std::move(event));
}

const std::vector<AnalyticsEvent>& Analytics::EventsThisRun() { return State().events; }

void Analytics::SetOutputFile(const std::string& path) {
  AnalyticsState& s = State();
  s.file.close();
  s.file.clear();
  s.outputPath = path;
  s.fileTried = false;
}

void Analytics::Reset() {
  AnalyticsState& s = State();
  s.events.clear();
  s.file.close();
  s.file.clear();
  s.outputPath.reset();
  s.fileTried = false;
}

}  // namespace lp
