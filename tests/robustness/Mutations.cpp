/*
 * Breaks the text of a data file in one of a fixed set of ways, drawing every random choice from
 * the generator the caller passes in. Byte-level changes edit the text directly. Structural ones
 * parse it, pick a value or key through pointers into the parsed document, change it and write the
 * document out again; text that does not parse as JSON has its characters edited instead, usually
 * one number or word. Replacement numbers and deep nestings are spliced into the written JSON as
 * raw text, in place of a marker string. A table of names and functions hands the mutations to the
 * caller.
 */
#include "Mutations.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>

#include <nlohmann/json.hpp>

namespace lp::robustness {

namespace {

using nlohmann::json;

// The distribution includes both ends, hence count - 1; a count of 0 would wrap around there, so
// it gives 0 without drawing, and the caller has to cope with an index into nothing.
size_t Pick(std::mt19937& random, size_t count) {
  return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(random);
}

// The result refers into the caller's array, which must outlive its use; the callers here keep
// theirs static.
template <class T, size_t N>
const T& PickFrom(std::mt19937& random, const std::array<T, N>& choices) {
  return choices[Pick(random, N)];
}

// Deep enough that anything walking the value by recursion runs out of stack.
constexpr size_t kDeepNesting = 100000;

// Every value of the document below the root, found without recursion.
std::vector<json*> ValuesOf(json& document) {
  // The pointers hold only while no list or object containing them changes, so callers alter one
  // picked value and then stop or write the document out. The walk order is the same for equal
  // documents, which lets a seed find the same value again.
  std::vector<json*> values;
  std::vector<json*> pending{&document};
  while (!pending.empty()) {
    json* node = pending.back();
    pending.pop_back();
    if (node != &document) values.push_back(node);
    if (node->is_structured())
      for (auto& child : *node) pending.push_back(&child);
  }
  return values;
}

std::vector<json*> ObjectsWithKeys(json& document) {
  std::vector<json*> objects;
  for (json* value : ValuesOf(document))
    if (value->is_object() && !value->empty()) objects.push_back(value);
  // ValuesOf leaves out the root, whose own keys must be open to picking as well.
  if (document.is_object() && !document.empty()) objects.push_back(&document);
  return objects;
}

// Numbers first; a document without numbers offers its other plain values.
json* PickNumberOrScalar(json& document, std::mt19937& random) {
  std::vector<json*> numbers, scalars;
  for (json* value : ValuesOf(document)) {
    if (value->is_number()) numbers.push_back(value);
    // Null, booleans and strings count as primitive too, so in a document without numbers a null
    // may be picked.
    if (value->is_primitive()) scalars.push_back(value);
  }
  const auto& from = numbers.empty() ? scalars : numbers;
  return from.empty() ? nullptr : from[Pick(random, from.size())];
}

bool ParseJson(const std::string& text, json& document) {
  // With exceptions switched off, a syntax error yields a discarded value instead of a throw,
  // which is how callers learn to treat the text as plain.
  document = json::parse(text, nullptr, false);
  return !document.is_discarded();
}

// Runs `change` on the parsed document and writes it back; text that is not JSON
// (or not meant to be) goes to `onText` instead.
template <class JsonChange, class TextChange>
std::string Structural(const std::string& text, bool isJson, std::mt19937& random, JsonChange change,
                       TextChange onText) {
  json document;
  if (!isJson || !ParseJson(text, document)) return onText(text, random);
  change(document, random);
  return document.dump(1);
}

struct Token {
  size_t start;
  size_t length;
};

std::vector<Token> TokensOf(const std::string& text, const std::regex& pattern) {
  std::vector<Token> tokens;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    tokens.push_back({static_cast<size_t>(it->position()), static_cast<size_t>(it->length())});
  return tokens;
}

// The sign belongs to the token, so replacing "-5" with "-1" does not leave two minus signs.
// Exponents do not: "1e5" gives the two tokens "1" and "5".
const std::regex& NumberPattern() {
  static const std::regex pattern("-?[0-9]+(\\.[0-9]+)?");
  return pattern;
}

const std::regex& WordPattern() {
  static const std::regex pattern("[A-Za-z_][A-Za-z_0-9]*");
  return pattern;
}

// Replaces one token of `pattern` (picked by the seed) with what `replace` makes of it.
template <class Replace>
std::string ReplaceToken(const std::string& text, const std::regex& pattern, std::mt19937& random, Replace replace) {
  auto tokens = TokensOf(text, pattern);
  // Text without a matching token comes back unchanged, so such a mutant equals its original.
  if (tokens.empty()) return text;
  const Token& t = tokens[Pick(random, tokens.size())];
  std::string result = text;
  result.replace(t.start, t.length, replace(text.substr(t.start, t.length), random));
  return result;
}

std::string EmptyFile(const std::string&, bool, std::mt19937&) { return {}; }

std::string Truncated(const std::string& text, bool, std::mt19937& random) {
  // The kept length is at most size - 1, so at least the last byte is lost unless the text was
  // already empty.
  return text.substr(0, Pick(random, text.size()));
}

std::string RangeDeleted(const std::string& text, bool, std::mt19937& random) {
  size_t start = Pick(random, text.size());
  // Capping at the rest of the text keeps the range inside it: with 100 bytes and start 90 the
  // length is 1 to 10. For empty text the length is 1, and erase cuts that down to nothing.
  size_t length = 1 + Pick(random, std::min<size_t>(64, text.size() - start));
  return std::string(text).erase(start, length);
}

std::string RangeDuplicated(const std::string& text, bool, std::mt19937& random) {
  size_t start = Pick(random, text.size());
  size_t length = 1 + Pick(random, std::min<size_t>(64, text.size() - start));
  // The copy goes in just before the bytes it was taken from, so the range appears twice in a row.
  return std::string(text).insert(start, text.substr(start, length));
}

std::string CharactersFlipped(const std::string& text, bool, std::mt19937& random) {
  static constexpr char kSpecialBytes[] = "{}[]\",:-.#=\n\t\\ 0a\0\xff\x80";
  // The length is passed explicitly because the bytes include a zero, at which a plain C string
  // would end; the - 1 drops the literal's own terminator.
  static const std::string kSpecial(kSpecialBytes, sizeof kSpecialBytes - 1);
  std::string result = text;
  if (result.empty()) return result;
  size_t flips = 1 + Pick(random, 8);
  // Places are drawn independently and the new byte may equal the old one, so the number of flips
  // is an upper bound on the bytes that change.
  for (size_t i = 0; i < flips; ++i) result[Pick(random, result.size())] = kSpecial[Pick(random, kSpecial.size())];
  return result;
}

std::string TypeSwapped(const std::string& text, bool isJson, std::mt19937& random) {
  return Structural(
      text, isJson, random,
      [](json& document, std::mt19937& r) {
        auto values = ValuesOf(document);
        if (values.empty()) return;
        json& target = *values[Pick(r, values.size())];
        static const std::array<json, 8> kOthers = {"text", 7, -1.5, true, nullptr, json::array(), json::object(),
                                                     json::array({1, 2, 3})};
        json replacement;
        // Draws again until the type differs, which ends because the list holds several types.
        // Whole and floating numbers are different types here, so 5 may become -1.5.
        do replacement = PickFrom(r, kOthers);
        while (replacement.type() == target.type());
        target = replacement;
      },
      [](const std::string& t, std::mt19937& r) {
        return ReplaceToken(t, NumberPattern(), r, [](const std::string&, std::mt19937&) { return "seven"; });
      });
}

// One key of one of the document's objects, picked by the seed.
struct PickedKey {
  json* object;
  json::iterator key;
};

// Only objects with keys are offered, so the advance stays short of end() and the iterator can be
// dereferenced. It belongs to the returned object and is no longer valid once that key is erased.
std::optional<PickedKey> PickKey(json& document, std::mt19937& random) {
  auto objects = ObjectsWithKeys(document);
  if (objects.empty()) return std::nullopt;
  json& object = *objects[Pick(random, objects.size())];
  auto it = object.begin();
  std::advance(it, static_cast<long>(Pick(random, object.size())));
  return PickedKey{&object, it};
}

std::string KeyDropped(const std::string& text, bool isJson, std::mt19937& random) {
  return Structural(
      text, isJson, random,
      [](json& document, std::mt19937& r) {
        if (auto picked = PickKey(document, r)) picked->object->erase(picked->key);
      },
      [](const std::string& t, std::mt19937& r) {
        // Only the word goes; whatever followed it stays, unlike the JSON case, where the value
        // leaves with its key.
        return ReplaceToken(t, WordPattern(), r, [](const std::string&, std::mt19937&) { return ""; });
      });
}

// A key such as "width" becomes "Width" about half the time, otherwise "width_x", "widths" or
// "width " with a trailing space. A key that is empty or does not start with a letter gets a
// suffix.
std::string RenamedKey(const std::string& key, std::mt19937& random) {
  static const std::array<const char*, 3> kSuffixes = {"_x", "s", " "};
  std::string renamed = key;
  // Flipping bit 5 of a letter changes its case.
  if (!renamed.empty() && std::isalpha(static_cast<unsigned char>(renamed[0])) && Pick(random, 2) == 0)
    renamed[0] = static_cast<char>(renamed[0] ^ 0x20);
  else renamed += PickFrom(random, kSuffixes);
  return renamed;
}

std::string KeyRenamed(const std::string& text, bool isJson, std::mt19937& random) {
  return Structural(
      text, isJson, random,
      [](json& document, std::mt19937& r) {
        auto picked = PickKey(document, r);
        if (!picked) return;
        // Key and value are copied out first because the erase below invalidates the iterator. If
        // the new name already exists in the object, its value is overwritten.
        std::string key = picked->key.key();
        json value = picked->key.value();
        picked->object->erase(picked->key);
        (*picked->object)[RenamedKey(key, r)] = std::move(value);
      },
      [](const std::string& t, std::mt19937& r) { return ReplaceToken(t, WordPattern(), r, RenamedKey); });
}

// Writes `document` with `target` replaced by `raw` text, which may be JSON no library
// would write (a number too large for a double, a value nested very deep).
std::string DumpWithRaw(json& document, json& target, const std::string& raw) {
  const std::string kMark = "@raw-value@";
  target = kMark;
  std::string text = document.dump();
  // The extra 2 covers the quotes around the mark, so the raw text stands as a bare value:
  // {"width":64} becomes {"width":"@raw-value@"} and then {"width":1e999}. The first match is
  // taken, so the mark must not occur in the document itself.
  text.replace(text.find("\"" + kMark + "\""), kMark.size() + 2, raw);
  return text;
}

// Replaces one number (in JSON, any plain value when there is no number) with one of
// `choices`, written into JSON as raw text, or as a string when `quotedInJson`.
template <size_t N>
std::string ReplaceNumber(const std::string& text, bool isJson, std::mt19937& random,
                          const std::array<const char*, N>& choices, bool quotedInJson) {
  json document;
  if (!isJson || !ParseJson(text, document))
    return ReplaceToken(text, NumberPattern(), random, [&choices](const std::string&, std::mt19937& r) {
      return std::string(PickFrom(r, choices));
    });
  json* target = PickNumberOrScalar(document, random);
  // A document with no plain value below its root is only written out again, with no value
  // changed.
  if (!target) return document.dump();
  const std::string choice = PickFrom(random, choices);
  return DumpWithRaw(document, *target, quotedInJson ? json(choice).dump() : choice);
}

std::string HugeNumber(const std::string& text, bool isJson, std::mt19937& random) {
  // 1e308 still fits a double but not a float, while 1e999 fits neither.
  static const std::array<const char*, 7> kHuge = {"1e308", "18446744073709551615", "9223372036854775807",
                                                   "2147483648", "4294967296", "99999999999999999999999", "1e999"};
  return ReplaceNumber(text, isJson, random, kHuge, false);
}

std::string NegativeNumber(const std::string& text, bool isJson, std::mt19937& random) {
  static const std::array<const char*, 6> kNegative = {"-1", "-0.5", "-64", "-2147483648", "-9223372036854775808",
                                                       "-1e308"};
  return ReplaceNumber(text, isJson, random, kNegative, false);
}

// In JSON the choice arrives as a quoted string where a number stood, so the file still parses and
// the loader meets the wrong type; in other text it stands bare.
std::string NanLikeString(const std::string& text, bool isJson, std::mt19937& random) {
  static const std::array<const char*, 6> kNanLike = {"NaN", "nan", "inf", "-Infinity", "1e999", "0x10"};
  return ReplaceNumber(text, isJson, random, kNanLike, true);
}

// Nested lists, nested objects, or nested scene nodes, which loaders that follow
// children walk deepest.
std::string DeepValue(std::mt19937& random) {
  static const std::array<std::pair<const char*, const char*>, 3> kLevels = {{
      {"[", "]"},
      {"{\"a\":", "}"},
      {"{\"name\":\"n\",\"children\":[", "]}"},
  }};
  const auto& [open, close] = PickFrom(random, kLevels);
  std::string value;
  // The longest pair takes 26 bytes a level, so 30 leaves room and the string does not grow by
  // repeated copying.
  value.reserve(kDeepNesting * 30);
  for (size_t i = 0; i < kDeepNesting; ++i) value += open;
  value += "1";
  for (size_t i = 0; i < kDeepNesting; ++i) value += close;
  return value;
}

std::string DeepNesting(const std::string& text, bool isJson, std::mt19937& random) {
  json document;
  if (!isJson || !ParseJson(text, document)) {
    size_t at = Pick(random, text.size() + 1);
    // These brackets are never closed, unlike the balanced ones of DeepValue; the + 1 above lets
    // them also land after the last character.
    return std::string(text).insert(at, std::string(kDeepNesting, '['));
  }
  auto values = ValuesOf(document);
  // With nothing below the root to replace, as in an empty object, the nested value becomes the
  // whole file.
  if (values.empty()) return DeepValue(random);
  return DumpWithRaw(document, *values[Pick(random, values.size())], DeepValue(random));
}

}  // namespace

// The mutation test hashes these names into its seeds, so renaming an entry changes which mutants
// it produces, while reordering entries does not.
const std::vector<Mutation>& AllMutations() {
  static const std::vector<Mutation> kMutations = {
      {"empty file", EmptyFile},
      {"truncated", Truncated},
      {"byte range deleted", RangeDeleted},
      {"byte range duplicated", RangeDuplicated},
      {"characters flipped", CharactersFlipped},
      {"value type swapped", TypeSwapped},
      {"key dropped", KeyDropped},
      {"key renamed", KeyRenamed},
      {"huge number", HugeNumber},
      {"negative number", NegativeNumber},
      {"NaN-like string", NanLikeString},
      {"deep nesting", DeepNesting},
  };
  return kMutations;
}

}  // namespace lp::robustness
