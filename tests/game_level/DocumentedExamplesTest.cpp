// The examples of docs/data-formats.md load as they are written.
#include <gtest/gtest.h>

#include <regex>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TemporaryFolder.h"
#include "platform/data/JsonFile.h"
#include "platform/data/SceneBuilder.h"

namespace leapling::testing {
namespace {

using nlohmann::json;

// Every ```json block of the file that is one scene node (with a "name" or a "prefab"),
// its child placeholders ("NODE, ...") left out.
std::vector<json> DocumentedNodes(const std::string& file) {
  std::string text = lp::testing::TemporaryFolder::Read(file);
  std::vector<json> nodes;
  std::regex block("```json\\n([^`]*)```");
  for (std::sregex_iterator it(text.begin(), text.end(), block), end; it != end; ++it) {
    std::string body = std::regex_replace((*it)[1].str(), std::regex("NODE(, NODE)*, \\.\\.\\."), "");
    json node = json::parse(body, nullptr, false);
    if (node.is_object() && (node.contains("name") || node.contains("prefab"))) nodes.push_back(node);
  }
  return nodes;
}

TEST(DocumentedExamplesTest, TheSceneNodesOfTheDataFormatGuideLoad) {
  GameProcess process;
  std::vector<json> nodes = DocumentedNodes(std::string(LEAPLING_SOURCE_DIR) + "/docs/data-formats.md");
  ASSERT_GE(nodes.size(), 2u) << "a plain node and a prefab instance";
  for (const json& node : nodes) {
    lp::SceneBuilder builder("docs/data-formats.md");
    EXPECT_NO_THROW({
      builder.AddDocument(json{{"objects", json::array({node})}});
      builder.Finish();
    }) << node.dump();
  }
}

}  // namespace
}  // namespace leapling::testing
