// The data service's JSON read as it streams past, without building a tree of it: only a
// few flat fields are wanted, and a year of a station's currents is some 350 KB. The files
// nest four levels deep at most (the root, its object, a list, an item), and a deeper one is
// refused as it is read, before it can take memory.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/shared/prediction_files.hpp"

namespace console {

// Where the walk stands: the key of each object it is in, and "[]" for each list.
//   {"current_predictions":{"cp":[{"Type": ... at "Type": depth 4, keys "current_predictions",
//   "cp", "[]", "Type".
class JsonPlace {
 public:
  static constexpr std::size_t deepest = 4;

  std::size_t depth() const { return depth_; }
  // True where the keys from the root are exactly `keys`.
  bool is(std::initializer_list<std::string_view> keys) const;
  // The key at a level from 0 (the root's key); "" past the depth.
  std::string_view key(std::size_t level) const { return level < depth_ ? std::string_view(keys_[level]) : ""; }

 private:
  friend class JsonWalker;
  std::array<std::string, deepest> keys_;
  std::size_t depth_ = 0;
};

// What a reader does with the values as they come.
class JsonVisitor {
 public:
  virtual ~JsonVisitor() = default;
  // An object or a list begins at `place` (its key the last one): a list's item, for one.
  virtual void begins(const JsonPlace& place, bool list) = 0;
  // A value that is neither an object nor a list, at `place`: numbers in their own text
  // ("2.54", "-0"), texts as they are, null as "".
  virtual void value(const JsonPlace& place, std::string text) = 0;
};

// Walks the JSON text. Refused: a text that does not read as JSON (with its line), and one
// nested deeper than four levels (with the line where the fifth begins).
std::optional<Refusal> walk_json(std::string_view text, std::string_view file_name, JsonVisitor& visitor);

// The first key of the root object: "{\"predictions\":[...]}" -> "predictions"; "" for a text
// that does not begin as an object with a key.
std::string first_json_key(std::string_view text);

}  // namespace console
