#include "platform/services/Analytics.h"

#include <iostream>
#include <optional>

#include "platform/core/EngineContext.h"
#include "platform/core/FileHandle.h"
#include "platform/store/UserDataFolder.h"

namespace lp {

namespace {

struct AnalyticsState {
  std::vector<AnalyticsEvent> events;
  std::optional<std::string> outputPath;  // unset: the default file
  FileHandle file;
  bool fileTried = false;
};

AnalyticsState& State() { return EngineContext::Current().Get<AnalyticsState>(); }

// Opens the output file once; events go to memory only when it cannot be opened. The
// log lives in the player's data folder, so a link planted there is refused.
FileHandle* OutputFile() {
  AnalyticsState& s = State();
  if (!s.fileTried) {
    s.fileTried = true;
    std::string path = s.outputPath ? *s.outputPath : UserDataFolder::File(Analytics::kDefaultFileName);
    std::string error;
    if (!path.empty()) s.file = FileHandle::OpenForAppend(path, &error);
    if (!path.empty() && !s.file.isOpen())
      std::cerr << "leapling: analytics log " << path << " " << error << "; events are kept in memory only\n";
  }
  return s.file.isOpen() ? &s.file : nullptr;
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
  // One write per line: two copies of the game appending to one log never mix lines.
  if (FileHandle* file = OutputFile()) file->Write(ToJson(event).dump() + "\n");
  State().events.push_back(std::move(event));
}

const std::vector<AnalyticsEvent>& Analytics::EventsThisRun() { return State().events; }

void Analytics::SetOutputFile(const std::string& path) {
  AnalyticsState& s = State();
  s.file.Close();
  s.outputPath = path;
  s.fileTried = false;
}

void Analytics::Reset() {
  AnalyticsState& s = State();
  s.events.clear();
  s.file.Close();
  s.outputPath.reset();
  s.fileTried = false;
}

}  // namespace lp
