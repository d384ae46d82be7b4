#pragma once
// The busy map of the level benchmark: ten floors, 40 tiles wide, one above the other,
// with 100 walking enemies (the five kinds in turn), 100 coins and 50 breakable blocks
// spread over them, and the hero alone on a floor below them all (so that no enemy
// reaches him and ends the level). Built from a shipped level's tileset and
// settings; RayProbes (50 movers that cast two rays a frame) are added once it is loaded.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace bench {

class BusyMap {
 public:
  static constexpr int kFloors = 10;  // above the hero's
  static constexpr int kWidth = 40;
  static constexpr int kFloorGap = 5;  // tiles from one floor to the next
  static constexpr int kEnemiesPerFloor = 10, kCoinsPerFloor = 10, kBlocksPerFloor = 5, kProbesPerFloor = 5;

  // The map, with the tileset and properties of the level map at `levelMapPath`.
  static nlohmann::json Make(const std::string& levelMapPath) {
    nlohmann::json level = nlohmann::json::parse(std::ifstream(levelMapPath));
    std::filesystem::path folder = std::filesystem::absolute(levelMapPath).parent_path();
    nlohmann::json tileset = level["tilesets"][0];
    tileset["source"] = (folder / tileset["source"].get<std::string>()).string();
    int height = (kFloors + 1) * kFloorGap + 2;
    return {{"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false},
            {"width", kWidth}, {"height", height}, {"tilewidth", 64}, {"tileheight", 64},
            {"tilesets", nlohmann::json::array({tileset})}, {"properties", level["properties"]},
            {"layers", nlohmann::json::array({Floors(height), Objects(height)})}};
  }

  // The top of a floor, 0 the hero's, in world units.
  static float FloorTop(int floor) { return static_cast<float>(floor * kFloorGap + 1); }

 private:
  static constexpr int kGroundTop = 1, kSolidBlock = 8;  // gids in the green tileset

  static nlohmann::json Floors(int height) {
    nlohmann::json data = nlohmann::json::array();
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < kWidth; ++column) {
        int fromBottom = height - 1 - row;
        bool floor = fromBottom % kFloorGap == 0 && fromBottom / kFloorGap <= kFloors;
        bool wall = column == 0 || column == kWidth - 1;
        data.push_back(floor ? kGroundTop : wall ? kSolidBlock : 0);
      }
    return {{"type", "tilelayer"}, {"name", "Ground"}, {"width", kWidth}, {"height", height}, {"data", data}};
  }

  static nlohmann::json Point(int id, const char* type, float x, float y, int height) {
    return {{"id", id}, {"type", type}, {"point", true}, {"x", x * 64.f}, {"y", (static_cast<float>(height) - y) * 64.f}};
  }

  static nlohmann::json Objects(int height) {
    static const char* kEnemies[] = {"Dinosaur", "Penguin", "Rabbit", "Shroom", "Spiky"};
    nlohmann::json objects = nlohmann::json::array();
    int id = 1;
    objects.push_back(Point(id++, "Hero", 3.f, FloorTop(0), height));
    for (int floor = 1; floor <= kFloors; ++floor) {
      float top = FloorTop(floor);
      for (int i = 0; i < kEnemiesPerFloor; ++i)
        objects.push_back(Point(id++, kEnemies[(floor + i) % 5], 5.f + 3.3f * static_cast<float>(i), top, height));
      for (int i = 0; i < kCoinsPerFloor; ++i)
        objects.push_back(Point(id++, "CollectableCoin", 4.5f + 3.3f * static_cast<float>(i), top + 2.f, height));
      for (int i = 0; i < kBlocksPerFloor; ++i)
        objects.push_back(Point(id++, "BreakableBlock", 6.5f + 6.6f * static_cast<float>(i), top + 3.f, height));
    }
    return {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}};
  }
};

// A mover of the busy map: it walks to and fro along a floor by code and casts two rays
// a frame, ahead and down, as game objects feel their way.
class RayProbe : public lp::Component {
  LP_COMPONENT(RayProbe)

 public:
  float speed = 3.f;  // units per second
  float left = 2.f, right = 37.f;
  int hits = 0;

  void Update() override {
    lp::Transform* t = transform();
    lp::Vector3 at = t->position() + lp::Vector3{speed * lp::Time::deltaTime(), 0.f, 0.f};
    if (at.x < left || at.x > right) speed = -speed;
    t->SetPosition(at);
    lp::LayerMask ground = lp::Layers::MaskOf({*lp::Layers::Find("Ground")});
    hits += static_cast<bool>(lp::Physics2D::Raycast(at.xy(), {speed > 0.f ? 1.f : -1.f, 0.f}, 1.f, ground));
    hits += static_cast<bool>(lp::Physics2D::Raycast(at.xy(), {0.f, -1.f}, 2.f, ground));
  }

  // Adds the probes to the busy map's floors, each a kinematic body with a small trigger
  // box out of play (it meets only the level's areas).
  static void AddTo(lp::World& world) {
    int outOfPlay = *lp::Layers::Find("OutOfPlay");
    for (int floor = 1; floor <= BusyMap::kFloors; ++floor)
      for (int i = 0; i < BusyMap::kProbesPerFloor; ++i) {
        lp::GameObject* g = world.CreateObject("RayProbe");
        g->SetLayer(outOfPlay);
        g->transform()->SetPosition({3.f + 7.f * static_cast<float>(i), BusyMap::FloorTop(floor) + 1.5f, 0.f});
        g->AddComponent<lp::Rigidbody2D>()->SetIsKinematic(true);
        auto* box = g->AddComponent<lp::BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(true);
        auto* probe = g->AddComponent<RayProbe>();
        probe->speed = i % 2 ? 3.f : -3.f;
      }
  }
};

}  // namespace bench
