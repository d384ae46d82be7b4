#pragma once
// Named game events with parameters ("LevelStarted" with "level_no" 3, ...). Each event
// is appended as one JSON line to a file in the user data folder and kept in memory for
// the program's report:
//   {"event":"LevelStarted","params":{"level_no":3}}
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace lp {

using AnalyticsValue = std::variant<int, double, bool, std::string>;

struct AnalyticsEvent {
  std::string name;
  // In the order given.
  std::vector<std::pair<std::string, AnalyticsValue>> params;
  bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
 public:
  using Params = std::vector<std::pair<std::string, AnalyticsValue>>;

  static constexpr const char* kDefaultFileName = "analytics.jsonl";

  static void LogEvent(const std::string& name, const Params& params = {});
  // Every event logged since the start (or since Reset).
  static const std::vector<AnalyticsEvent>& EventsThisRun();
  // Where lines are appended: a path, or "" for no file. Until set, the default file
  // in the user data folder, opened at the first event.
  static void SetOutputFile(const std::string& path);
  // Forgets this run's events and goes back to the default file.
  static void Reset();

  static nlohmann::ordered_json ToJson(const AnalyticsEvent& event);
};

}  // namespace lp
