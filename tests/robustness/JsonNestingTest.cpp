// Data nested so deep that printing it in an error message (or any other walk over it)
// would run out of stack is refused as it is read.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/TiledProperties.h"

namespace {

// Wraps "1" in `depth` pairs, so ("[", "]", 2) gives "[[1]]". A piece that opens an object and a
// list adds two levels each time.
std::string Nested(const std::string& open, const std::string& close, size_t depth) {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += open;
  text += "1";
  for (size_t i = 0; i < depth; ++i) text += close;
  return text;
}

struct NestingCase {
  const char* name;
  std::string text;
  bool accepted;
};

TEST(JsonNestingTest, DocumentsUpToTheLimitParseAndDeeperOnesAreRefusedNamingTheSource) {
  // 256 levels pass and 257 do not. The string cases hold 5000 brackets at a real depth of one, so
  // a count that ignored quotes or escapes would refuse them.
  const NestingCase cases[] = {
      {"lists at the limit", Nested("[", "]", 256), true},
      {"objects at the limit", Nested("{\"a\":", "}", 256), true},
      {"brackets inside a string do not count", "[\"" + std::string(5000, '[') + "\"]", true},
      {"an escaped quote does not end the string", "[\"\\\"" + std::string(5000, '{') + "\"]", true},
      {"lists one past the limit", Nested("[", "]", 257), false},
      {"scene nodes far too deep", Nested("{\"name\":\"n\",\"children\":[", "]}", 100000), false},
      {"unbalanced opening brackets", std::string(100000, '['), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.accepted) {
      EXPECT_NO_THROW(lp::JsonFile::Parse(c.text, "scenes/deep.json"));
      continue;
    }
    try {
      lp::JsonFile::Parse(c.text, "scenes/deep.json");
      // Without this, a parse that returned normally would let the case pass.
      ADD_FAILURE() << "accepted";
    } catch (const lp::LoadError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("scenes/deep.json: line 1, column ", 0), 0u) << message;
      EXPECT_NE(message.find(": nested deeper than 256 levels"), std::string::npos) << message;
    }
  }
}

TEST(JsonNestingTest, AMapPropertyHoldingDeepJsonTextIsRefused) {
  // The document itself is shallow; the depth appears only when the property's string is parsed as
  // JSON, so that second parse needs the limit too.
  nlohmann::json owner = {
      {"properties", {{{"name", "range"}, {"type", "string"}, {"value", Nested("[", "]", 100000)}}}}};
  EXPECT_THROW(lp::TiledProperties::Read(owner, "levels/9.tmj: map"), lp::LoadError);
}

}  // namespace
