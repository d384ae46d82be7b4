// Image layers with numbers far out of range are refused at once; a map used to loop
// without end on an offset of 1e308 (a float stuck at infinity) and to run out of memory
// repeating an image across a map 2^31 tiles wide.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "DataKinds.h"
#include "DataSandbox.h"
#include "platform/core/World.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/TiledMap.h"

namespace {

using nlohmann::json;

// A map `width` tiles wide with one image layer 2 tiles wide.
json MapWithImageLayer(long width, json layerChanges) {
  json layer = {{"type", "imagelayer"}, {"name", "Hills"}, {"visible", true},
                {"image", std::string(LEAPLING_SOURCE_DIR) + "/assets/sprites/bg/green/far.svg"},
                {"imagewidth", 128}, {"imageheight", 64}};
  layer.update(layerChanges);
  return {{"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", width}, {"height", 4},
          {"tilewidth", 64}, {"tileheight", 64}, {"layers", json::array({layer})}};
}

class ImageLayerFaultTest : public ::testing::Test {
 protected:
  void SetUp() override { lp::robustness::PrepareLoaders(); }

  // The number of images the layer became, or the load error.
  std::string Build(const json& map) {
    sandbox.Create("scenes/levels/images.tmj", map.dump());
    lp::SceneBuilder builder("images");
    try {
      lp::TiledMap::Build(builder, sandbox.PathOf("scenes/levels/images.tmj"), {});
      auto roots = builder.Finish();
      return std::to_string(roots.at(0)->transform()->childCount());
    } catch (const lp::LoadError& e) {
      return e.what();
    }
  }

  lp::robustness::DataSandbox sandbox{{}};
};

TEST_F(ImageLayerFaultTest, AnImageRepeatsInWholeCopiesAcrossTheMap) {
  EXPECT_EQ(Build(MapWithImageLayer(5, {{"repeatx", true}})), "3");
  EXPECT_EQ(Build(MapWithImageLayer(6, {{"repeatx", true}})), "3");
  EXPECT_EQ(Build(MapWithImageLayer(6, {{"repeatx", true}, {"offsetx", 64}})), "3");
  EXPECT_EQ(Build(MapWithImageLayer(6, json::object())), "1");
}

TEST_F(ImageLayerFaultTest, NumbersFarOutOfRangeAreRefusedNamingTheLayer) {
  const std::pair<json, const char*> cases[] = {
      {MapWithImageLayer(6, {{"offsetx", 1e308}}), "\"offsetx\" must be a number within"},
      {MapWithImageLayer(6, {{"offsety", -1e308}}), "\"offsety\" must be a number within"},
      {MapWithImageLayer(100000, {{"repeatx", true}}), "the image would repeat more than 10000 times"},
      {MapWithImageLayer(6, {{"repeatx", true}, {"imagewidth", 1e-30}}), "the image would repeat more than"},
  };
  for (const auto& [map, expected] : cases) {
    SCOPED_TRACE(expected);
    std::string outcome = Build(map);
    EXPECT_NE(outcome.find("images.tmj"), std::string::npos) << outcome;
    EXPECT_NE(outcome.find("layer 'Hills'"), std::string::npos) << outcome;
    EXPECT_NE(outcome.find(expected), std::string::npos) << outcome;
  }
}

}  // namespace
