// The walk over the service's JSON, and the reader of JSON of no known kind.
#include "console/shared/json_walk.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "console/shared/prediction_readers.hpp"
#include "console/shared/prediction_text.hpp"

namespace console {

bool JsonPlace::is(std::initializer_list<std::string_view> keys) const {
  if (keys.size() != depth_) return false;
  std::size_t level = 0;
  for (const std::string_view key : keys)
    if (keys_[level++] != key) return false;
  return true;
}

// nlohmann/json's SAX events turned into the visitor's, the place kept, the depth bounded.
class JsonWalker {
 public:
  using json = nlohmann::json;

  explicit JsonWalker(JsonVisitor& visitor) : visitor_(visitor) {}

  bool too_deep = false;
  std::size_t error_byte = 0;

  bool null() { return scalar({}); }
  bool boolean(bool value) { return scalar(value ? "true" : "false"); }
  bool number_integer(json::number_integer_t value) { return scalar(std::to_string(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return scalar(std::to_string(value)); }
  bool number_float(json::number_float_t, const std::string& text) { return scalar(text); }
  bool string(std::string& value) { return scalar(std::move(value)); }
  bool binary(json::binary_t&) { return scalar({}); }
  bool key(std::string& name) {
    // The parser gives keys only inside an object, so the place has a level for it.
    place_.keys_[place_.depth_ - 1] = std::move(name);
    return true;
  }
  bool start_object(std::size_t) { return begin(false); }
  bool start_array(std::size_t) { return begin(true); }
  bool end_object() { return end(); }
  bool end_array() { return end(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    error_byte = position;
    return false;
  }

 private:
  bool begin(bool list) {
    if (place_.depth_ == JsonPlace::deepest) {
      too_deep = true;
      return false;
    }
    visitor_.begins(place_, list);
    place_.keys_[place_.depth_++] = list ? "[]" : "";
    return true;
  }
  bool end() {
    place_.keys_[--place_.depth_].clear();
    return true;
  }
  bool scalar(std::string value) {
    visitor_.value(place_, std::move(value));
    return true;
  }

  JsonVisitor& visitor_;
  JsonPlace place_;
};

std::optional<Refusal> walk_json(std::string_view text, std::string_view file_name, JsonVisitor& visitor) {
  JsonWalker walker(visitor);
  if (nlohmann::json::sax_parse(text, &walker)) return std::nullopt;
  if (walker.too_deep)
    return prediction_text::refusal(file_name, "",
                                    "nests its JSON deeper than the four levels of the service's files");
  const std::size_t offset = std::min(walker.error_byte, text.size());
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
  return prediction_text::refusal(file_name, "line " + std::to_string(line), "does not read as JSON");
}

namespace {

// The root object's first key, read by the parser's own events and stopped there: any other
// event first ends the read with no key.
struct FirstKeyReader {
  using json = nlohmann::json;
  std::string first_key;
  bool null() { return false; }
  bool boolean(bool) { return false; }
  bool number_integer(json::number_integer_t) { return false; }
  bool number_unsigned(json::number_unsigned_t) { return false; }
  bool number_float(json::number_float_t, const std::string&) { return false; }
  bool string(std::string&) { return false; }
  bool binary(json::binary_t&) { return false; }
  bool key(std::string& name) {
    first_key = std::move(name);
    return false;
  }
  bool start_object(std::size_t) { return !opened_ && (opened_ = true); }
  bool start_array(std::size_t) { return false; }
  bool end_object() { return false; }
  bool end_array() { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  bool opened_ = false;
};

// JSON that no reader of the service's files recognised: refused as not JSON where it does
// not read, else as JSON of another kind.
class NothingWanted : public JsonVisitor {
 public:
  void begins(const JsonPlace&, bool) override {}
  void value(const JsonPlace&, std::string) override {}
};

bool looks_like_json(std::string_view text) {
  const std::string_view content = prediction_text::trimmed(text);
  return !content.empty() && (content.front() == '{' || content.front() == '[');
}

std::variant<PredictionFile, Refusal> refuse_other_json(std::string_view text, std::string_view file_name) {
  NothingWanted nothing;
  if (std::optional<Refusal> refused = walk_json(text, file_name, nothing)) return *refused;
  return prediction_text::refusal(file_name, "",
                                  "is JSON, but not the data service's tide or current predictions");
}

}  // namespace

std::string first_json_key(std::string_view text) {
  FirstKeyReader reader;
  nlohmann::json::sax_parse(text, &reader);
  return reader.first_key;
}

const PredictionReader other_json_reader{"JSON", looks_like_json, refuse_other_json};

}  // namespace console
