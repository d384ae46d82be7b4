// A JSON syntax error keeps the whole description of the fault, not only its last part;
// a number too large for the reader is an error of the same kind, not an escaped one.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/data/JsonFile.h"

namespace {

struct SyntaxCase {
  const char* text;
  const char* expected;
};

TEST(JsonSyntaxMessageTest, TheMessageGivesThePlaceAndTheWholeDescription) {
  const SyntaxCase cases[] = {
      {"nope{", "levels/x.tmj: line 1, column 2: syntax error while parsing value - invalid literal; last read: 'no'"},
      {"{\n  \"a\": 1,\n  x}", "levels/x.tmj: line 3, column 3: syntax error while parsing object key - invalid literal"},
      {"", "levels/x.tmj: line 1, column 1: syntax error while parsing value - unexpected end of input"},
      {"{\"length\": 1e999}", "levels/x.tmj: number overflow parsing '1e999'"},
      {"[-8e88888888]", "levels/x.tmj: number overflow parsing '-8e88888888'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      lp::JsonFile::Parse(c.text, "levels/x.tmj");
      ADD_FAILURE() << "accepted";
    } catch (const lp::LoadError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
    }
  }
}

}  // namespace
