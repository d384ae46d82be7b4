/*
 * Turns text rows into a playable level without a window: it writes a shell scene and a tile map
 * into a temporary folder, registers the components, loads both through the scene catalog and puts
 * the level into play. The world owns the hero and the level controller; the raw pointers kept
 * here are valid only as long as it lives. Input, asset roots, prefabs and catalog entries are
 * shared by the whole process, so two of these worlds alive at once would disturb each other.
 */
#include "HeroWorld.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/GameComponents.h"
#include "game/player/LevelMapLoader.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/core/AssetPaths.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneCatalog.h"
#include "platform/render/Camera.h"

namespace leapling::testing {

namespace {
using nlohmann::json;

// The camera's height of 5.625 is half the view's 11.25, which puts the bottom of the view at y =
// 0. The doubled braces matter: they keep the lists of objects and components arrays even with a
// single entry.
json Shell(float cameraX) {
  return {{"objects",
           {{{"name", "Main Camera"},
             {"tag", "MainCamera"},
             {"transform", {{"position", {cameraX, 5.625, -10}}}},
             {"components", {{{"type", "Camera"}}}}},
            {{"name", "LevelManager"}, {"components", {{{"type", "LevelManager"}}}}}}}};
}
}  // namespace

HeroWorld::HeroWorld(const std::vector<std::string>& rows, bool water) {
  // Key state outlives a world, so a key still held by an earlier test would otherwise act in this
  // one.
  lp::Input::State().ReleaseAll();
  // The process id separates test programs running at the same time, and the counter separates
  // worlds within one program.
  static std::atomic<int> serial{0};
  root_ = (std::filesystem::temp_directory_path() /
           ("lp_hero_" + std::to_string(::getpid()) + "_" + std::to_string(serial++)))
              .string();
  std::filesystem::create_directories(root_ + "/scenes");
  lp::AssetPaths::SetRoots({root_, LEAPLING_SOURCE_DIR});
  lp::PrefabLibrary::Clear();
  lp::RegisterEngineComponents();
  RegisterGameComponents();
  std::string error;
  if (!lp::LoadEngineSettings(&error)) throw std::runtime_error(error);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // scene is loaded.
  std::ofstream(root_ + "/scenes/TestShell.json") << Shell(kCameraX).dump(1);
  std::string map = WriteMap(rows, water);
  lp::SceneCatalog::SetEntries({{"test", "TestShell.json", map}});
  LevelMapLoader::Install();

  world_ = std::make_unique<lp::World>();
  world_->MakeCurrent();
  lp::SceneCatalog::Install(*world_);
  world_->LoadSceneNow("test");
  hero_ = world_->FindObjectOfType<PlayerController>();
  level_ = world_->FindObjectOfType<LevelManager>();
  // Rows without an 'H' produce no hero object and end here.
  if (!hero_ || !level_) throw std::runtime_error("the test level has no hero or no level controller");
  Frame();
  // Straight into play: the ready phase is the level controller's business.
  level_->gameState = LevelManager::GameStates::InGame;
  hero_->UnfreezeAfterPause();
}

HeroWorld::~HeroWorld() {
  // The world goes first, while the input, the prefabs and the files it was built from still
  // exist.
  world_.reset();
  lp::Input::State().ReleaseAll();
  lp::PrefabLibrary::Clear();
  std::filesystem::remove_all(root_);
}

std::string HeroWorld::WriteMap(const std::vector<std::string>& rows, bool water) {
  // At least one row is needed, as the first one sets the width for all.
  int height = static_cast<int>(rows.size()), width = static_cast<int>(rows.front().size());
  json data = json::array();
  json objects = json::array();
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) {
      char cell = rows[r][c];
      // Tile number 1 is the tileset's only tile, marked solid; 0 leaves the cell empty, which
      // includes the hero's own cell.
      data.push_back(cell == '#' ? 1 : 0);
      // Map positions are pixels counted downwards, with 64 to a cell. An 'H' in column 2 of row 3
      // gives x = 160 and y = 256, the middle of the cell's bottom edge.
      if (cell == 'H')
        objects.push_back({{"id", 1}, {"name", "Hero"}, {"type", "Hero"}, {"point", true},
                           {"x", (c + 0.5) * 64}, {"y", (r + 1) * 64}});
    }
  std::string tile = std::string(LEAPLING_SOURCE_DIR) + "/assets/sprites/tiles/green/ground_top.svg";
  json map = {
      {"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", width}, {"height", height},
      {"tilewidth", 64}, {"tileheight", 64},
      {"properties", {{{"name", "isWater"}, {"type", "bool"}, {"value", water}}}},
      {"tilesets",
       {{{"firstgid", 1},
         {"name", "ground"},
         {"tiles", {{{"id", 0}, {"image", tile}, {"properties", {{{"name", "solid"}, {"type", "bool"}, {"value", true}}}}}}}}}},
      {"layers",
       {{{"type", "tilelayer"}, {"name", "Ground"}, {"width", width}, {"height", height}, {"data", data}},
        {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}}}}};
  std::string path = root_ + "/scenes/test.tmj";
  std::ofstream(path) << map.dump(1);
  return path;
}

void HeroWorld::Frame(std::vector<lp::Action> press, std::vector<lp::Action> release) {
  lp::InputState& input = lp::Input::State();
  // A new input frame must begin before the key changes, so that they belong to the coming step.
  // An action in both lists ends up released.
  input.BeginFrame();
  for (lp::Action a : press) input.Press(a);
  for (lp::Action a : release) input.Release(a);
  world_->Step(kFrame);
}

void HeroWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

lp::Vector3 HeroWorld::cameraPosition() const { return lp::Camera::MainIn(*world_)->transform()->position(); }

bool HeroWorld::AnimBool(const std::string& name) const {
  // A hero without an animator reads as false, the same as a flag that is off.
  return hero_->anim ? hero_->anim->GetBool(name) : false;
}

}  // namespace leapling::testing
