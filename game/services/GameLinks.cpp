/*
 * Looks up web addresses by name and hands them to the device to open. The map is read on the
 * first lookup and kept in the engine context beside the messages already printed, so later
 * lookups touch no file. Load throws when the file is unusable; Links, which the lookups go
 * through, turns that into a printed message and an empty map.
 */
#include "game/services/GameLinks.h"

#include <iostream>
#include <optional>
#include <set>

#include "platform/core/EngineContext.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/services/Device.h"

namespace leapling {

namespace {

struct LinksState {
  std::optional<std::map<std::string, std::string>> links;
  std::set<std::string> warned;
};

LinksState& State() { return lp::EngineContext::Current().Get<LinksState>(); }

void WarnOnce(const std::string& message) {
  if (State().warned.insert(message).second) std::cerr << "leapling: " << message << "\n";
}

const std::map<std::string, std::string>& Links() {
  LinksState& s = State();
  if (!s.links) {
    try {
      s.links = GameLinks::Load();
    } catch (const lp::LoadError& e) {
      WarnOnce(e.what());
      // An empty map marks the file as read; without it every lookup would try the broken file
      // again until Reset.
      s.links.emplace();
    }
  }
  return *s.links;
}

}  // namespace

std::map<std::string, std::string> GameLinks::Load(const std::string& relativePath) {
  std::string path = lp::JsonFile::Locate(relativePath);
  nlohmann::json data = lp::JsonFile::Read(path);
  if (!data.is_object() || !data.contains("links") || !data["links"].is_object())
    throw lp::LoadError(relativePath + ": expected {\"links\": {\"name\": \"https://...\", ...}}");
  std::map<std::string, std::string> links;
  for (const auto& [name, value] : data["links"].items()) {
    // The type is tested first because get<std::string> on a number would throw the JSON library's
    // own error, which Links does not catch.
    if (!value.is_string() || !lp::Device::IsOpenableLink(value.get<std::string>()))
      throw lp::LoadError(relativePath + ": link \"" + name + "\": expected an http or https address, got " +
                          value.dump());
    links[name] = value.get<std::string>();
  }
  return links;
}

std::string GameLinks::Url(const std::string& name) {
  const auto& links = Links();
  auto it = links.find(name);
  if (it != links.end()) return it->second;
  WarnOnce(std::string(kFile) + ": no link named \"" + name + "\"");
  return {};
}

bool GameLinks::Open(const std::string& name) {
  std::string url = Url(name);
  return !url.empty() && lp::Device::OpenLink(url);
}

void GameLinks::Reset() { State() = LinksState{}; }

}  // namespace leapling
