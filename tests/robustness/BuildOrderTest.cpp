// The build order file: a scene entry whose map is not a path is a load error, not an
// escaped library exception.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DataSandbox.h"
#include "platform/core/World.h"
#include "platform/data/SceneCatalog.h"

namespace {

TEST(BuildOrderTest, AMapThatIsNotAPathIsRefusedNamingTheFile) {
  lp::robustness::DataSandbox sandbox({});
  for (const char* map : {"3", "[\"levels/1.tmj\"]", "null", "{}"}) {
    SCOPED_TRACE(map);
    sandbox.Write("scenes/build.json",
                  std::string(R"({"scenes": [{"name": "1", "file": "LevelShell.json", "map": )") + map + "}]}");
    try {
      lp::SceneCatalog::Load("scenes/build.json");
      ADD_FAILURE() << "accepted";
    } catch (const lp::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find("scenes/build.json: a scene's \"map\" must be a path"), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
