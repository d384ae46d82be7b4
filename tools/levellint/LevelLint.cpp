/*
 * Checks one level map and returns its problems as sentences for a designer. Run reads the map's
 * JSON for its size and raw objects, and also loads the map as a real level, so that most checks
 * look at built game objects. Gather walks the world once and collects what the checks compare:
 * flags, bosses, camera stops, reborn points and coins. No frame is stepped, so positions are
 * those the load left. A load error ends these checks and hands over to the object by object
 * check.
 */
#include "tools/levellint/LevelLint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/world/CollectableCoin.h"
#include "game/world/RBPoint.h"
#include "game/world/RewardBox.h"
#include "game/world/WinningFlag.h"
#include "platform/core/GameObject.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/TiledObjectLayer.h"
#include "tools/levelkit/LevelSession.h"
#include "tools/levellint/CameraStopView.h"
#include "tools/levellint/MapObjectCheck.h"

namespace leapling::tools {

namespace {
using nlohmann::json;

// Six significant digits without trailing zeros: 20.5 prints as "20.5" and 2 as "2".
std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// "'Name' at x 20.5, y 2 (column 20, row 9)", the place as the game and as Tiled count it.
std::string Place(const lp::GameObject& object, int mapHeight) {
  lp::Vector3 p = object.transform()->position();
  int column = static_cast<int>(std::floor(p.x));
  // World y grows upward while Tiled's rows count down from the top: in a map 12 rows high, y 2
  // gives 12 - 1 - 2 = 9. floor instead of a plain cast puts x -0.5 in column -1, not 0.
  int row = mapHeight - 1 - static_cast<int>(std::floor(p.y));
  return "'" + object.name + "' at x " + Number(p.x) + ", y " + Number(p.y) + " (column " + std::to_string(column) +
         ", row " + std::to_string(row) + ")";
}

void ForEachObject(const lp::GameObject& object, const std::function<void(const lp::GameObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) ForEachObject(*child, visit);
}

// Where the camera stops following the hero: once he is right of `marker`'s x, for `owner`
// (a flag and its marker, or a boss's marker, its own owner).
struct CameraStop {
  const lp::GameObject* owner;
  const lp::GameObject* marker;
  float x() const { return marker->transform()->position().x; }
};

// What the built level holds that the checks look at, active or not.
struct Contents {
  // Borrowed pointers into the session's world, so a Contents must not outlive its LevelSession.
  std::vector<const lp::GameObject*> flags, bosses, rebornPoints;
  std::vector<CameraStop> cameraStops;
  int coins = 0;
};

Contents Gather(const lp::World& world) {
  Contents c;
  for (const auto& root : world.roots())
    ForEachObject(*root, [&](const lp::GameObject& object) {
      for (const auto& component : object.components()) {
        std::string type = component->TypeName();
        // The chain stops at the first match, so one component counts once, but an object with
        // several matching components is counted for each of them.
        if (auto* coin = dynamic_cast<const CollectableCoin*>(component.get())) {
          (void)coin;
          ++c.coins;
        } else if (auto* box = dynamic_cast<const RewardBox*>(component.get())) {
          // A coin box counts one coin for each knock it has left; a box with another reward adds
          // none.
          if (box->rewardtype == RewardBox::RewardType::Coin) c.coins += box->knocksLeft;
        } else if (auto* flag = dynamic_cast<const WinningFlag*>(component.get())) {
          c.flags.push_back(&object);
          // A flag without a marker still makes the level winnable but stops no camera.
          if (flag->fixCameraPos) c.cameraStops.push_back({&object, flag->fixCameraPos});
        } else if (type == "BossActivator") {
          // The boss's marker: the camera stops once the hero walks past it.
          c.bosses.push_back(&object);
          c.cameraStops.push_back({&object, &object});
        } else if (dynamic_cast<const RBPoint*>(component.get())) {
          c.rebornPoints.push_back(&object);
        }
      }
    });
  return c;
}

// Serves a single Run: the problems and the map's size gather in its fields as the checks go.
class Lint {
 public:
  explicit Lint(const std::string& mapPath) : mapPath_(mapPath) {}

  std::vector<std::string> Run() {
    json map;
    try {
      map = lp::JsonFile::Read(mapPath_);
    } catch (const lp::LoadError& e) {
      // Without readable JSON there is nothing further to check, so this message is the whole
      // result.
      return {e.what()};
    }
    try {
      LevelSession session(mapPath_);
      // Both sizes are set before the checks, which use them for rows and edges. The problems are
      // kept as text, so they stay valid once the session ends with this block.
      height_ = map.value("height", 0);
      width_ = map.value("width", 0);
      CheckLevel(session);
      CheckObjectsInsideTheMap(map);
    } catch (const lp::LoadError& e) {
      // The first error stops a load; each object built alone shows all of them.
      Add(e.what());
      for (const std::string& problem : MapObjectCheck::Problems(map, mapPath_)) Add(problem);
    }
    return problems_;
  }

 private:
  // Drops a text already listed, as when the load error comes up again in the object by object
  // check, and keeps the order of finding.
  void Add(const std::string& problem) {
    if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end()) problems_.push_back(problem);
  }
  // Adds the map's path in front; caught load errors go straight to Add with their own wording.
  void Problem(const std::string& text) { Add(mapPath_ + ": " + text); }

  void CheckLevel(LevelSession& session) {
    Contents c = Gather(session.world());
    if (c.flags.empty() && c.bosses.empty())
      Problem("no WinningFlag and no boss (BossActivator): the level cannot be won");
    // The limits themselves pass: only a count or a time above what the display can show is
    // reported.
    if (c.coins > LevelLint::kMostCoins)
      Problem("the level has " + std::to_string(c.coins) + " coins (floating and in boxes); the counters show at most " +
              std::to_string(LevelLint::kMostCoins));
    if (session.level().GameSecAllowed > LevelLint::kMostSeconds)
      Problem("GameSecAllowed is " + std::to_string(session.level().GameSecAllowed) + "; the countdown shows at most " +
              std::to_string(LevelLint::kMostSeconds) + " seconds");
    CameraStopView view(session);
    CheckViewAtCameraStops(view, c);
    CheckRebornPoints(session, view, c);
  }

  // The map must reach as far as the view does where the camera stops, or the player sees
  // past its end.
  void CheckViewAtCameraStops(const CameraStopView& view, const Contents& c) {
    for (const CameraStop& stop : c.cameraStops) {
      // World units and tiles are the same size here, so reach compares directly with the map's
      // width. With a view 20 wide, a follow distance of 10 and a frame's run of 0.1, a stop at 95
      // reaches 95 + 0.1 - 10 + 20 = 105.1; a map 100 wide is reported and told to grow to 106.
      float reach = view.RightEdge(stop.x());
      if (reach <= static_cast<float>(width_)) continue;
      std::string where = Place(*stop.owner, height_);
      // A boss is its own marker, so its place is given once; a flag's marker is a separate object
      // and is named too.
      if (stop.marker != stop.owner) where += " at its camera stop " + Place(*stop.marker, height_);
      Problem("once the camera stops for " + where + ", its view reaches x " + Number(reach) +
              ", beyond the map's right edge at x " + std::to_string(width_) +
              ": the player sees past the end of the map; widen the map to at least " +
              std::to_string(static_cast<int>(std::ceil(reach))) + " tiles, the ground running on to its edge");
    }
  }

  // Sorts the points in place, which is why the contents are not const here. Both parts rely on
  // that order: back() is the furthest right, and neighbours in the list are neighbours in the
  // level.
  void CheckRebornPoints(LevelSession& session, const CameraStopView& view, Contents& c) {
    std::sort(c.rebornPoints.begin(), c.rebornPoints.end(), [](auto* a, auto* b) {
      return a->transform()->position().x < b->transform()->position().x;
    });
    if (!c.cameraStops.empty()) {
      // The first stop the hero passes holds the camera.
      const CameraStop& stop = *std::min_element(c.cameraStops.begin(), c.cameraStops.end(),
                                                 [](const auto& a, const auto& b) { return a.x() < b.x(); });
      float lastLeft = view.LeftEdge(stop.x());
      float needed = lastLeft + LevelLint::kRebornPointAhead;
      // With no points at all, this value lies below any real position, so the missing point is
      // reported without a separate case.
      float furthest = c.rebornPoints.empty() ? -1e30f : c.rebornPoints.back()->transform()->position().x;
      if (furthest < needed)
        Problem("once the camera stops for " + Place(*stop.owner, height_) + ", its view starts at x " +
                Number(lastLeft) + ", and no RBPoint stands at x " + Number(needed) +
                " or beyond (2.5 units inside the view): a hero who dies there has nowhere to come back; put one "
                "there");
    }
    // The first gap runs from the hero's start, the later ones from point to point. With the hero
    // at 2 and points at 30 and 70, the gaps are 28 and 40. A point left of the hero gives a
    // negative gap, which passes.
    const lp::GameObject* previous = session.hero().gameObject();
    for (const lp::GameObject* point : c.rebornPoints) {
      float gap = point->transform()->position().x - previous->transform()->position().x;
      if (gap > LevelLint::kLongestRebornGap)
        Problem("RBPoint " + Place(*point, height_) + " is " + Number(gap) + " units from " +
                (previous == session.hero().gameObject() ? "the hero's start " : "the RBPoint ") +
                Place(*previous, height_) + " (more than " + Number(LevelLint::kLongestRebornGap) +
                "): put another between them");
      previous = point;
    }
  }

  // Works on the raw map rather than the built world, so a problem can name the object's id in
  // Tiled.
  void CheckObjectsInsideTheMap(const json& map) {
    ForEachMapObject(map["layers"], {0, 0}, [&](const json& object, lp::Vector2 offset) {
      // The prefab name may stand under either key, so "type" is read when "class" is missing or
      // empty.
      std::string type = object.value("class", "");
      if (type.empty()) type = object.value("type", "");
      if (!type.empty() && lp::PrefabLibrary::Get(type).tag == "Bottom_Shredder") return;  // below the map by design
      // A tile object hangs from its image's bottom left; which image does not matter here.
      lp::TiledTileset::Tile tile;
      lp::Vector2 at = lp::TiledObjectLayer::AnchorPx(object, object.contains("gid") ? &tile : nullptr, offset, mapPath_);
      // Turns pixels into units of 64 and flips y: in a map 12 high, an anchor at 1312, 640
      // becomes x 20.5, y 12 - 10 = 2.
      float x = at.x / 64, y = height_ - at.y / 64;
      // Only the anchor point is tested, not the object's extent, and a point exactly on an edge
      // counts as inside.
      if (x >= 0 && x <= width_ && y >= 0 && y <= height_) return;
      std::string name = object.value("name", "");
      Problem("object " + std::to_string(object.value("id", 0)) + (name.empty() ? "" : " '" + name + "'") +
              (type.empty() ? "" : " (" + type + ")") + " at x " + Number(x) + ", y " + Number(y) +
              " is outside the map (" + std::to_string(width_) + " x " + std::to_string(height_) + ")");
    });
  }

  // Visits the visible objects of all visible layers, going down into group layers. Hiding a group
  // skips everything in it.
  static void ForEachMapObject(const json& layers, lp::Vector2 offset,
                               const std::function<void(const json&, lp::Vector2)>& visit) {
    for (const json& layer : layers) {
      if (layer.value("visible", true) == false) continue;
      // Offsets add up through nested groups: a group at 64 pixels holding a layer at 32 hands its
      // objects 96.
      lp::Vector2 inner{offset.x + layer.value("offsetx", 0.f), offset.y + layer.value("offsety", 0.f)};
      if (layer.contains("layers")) ForEachMapObject(layer["layers"], inner, visit);
      if (layer.contains("objects"))
        for (const json& object : layer["objects"])
          if (object.value("visible", true)) visit(object, inner);
    }
  }

  std::string mapPath_;
  // In tiles; a map that lacks either number leaves it 0.
  int width_ = 0, height_ = 0;
  std::vector<std::string> problems_;
};
}  // namespace

// Each call builds a new Lint, so no problems carry over from one map to the next.
std::vector<std::string> LevelLint::Check(const std::string& mapPath) { return Lint(mapPath).Run(); }

}  // namespace leapling::tools
