// A file saved from a failed request to the data service: {"error": {"message":"Wrong Station ID"}}.
// It holds no predictions; the service's own words say why.
#include "console/core/quoted_bytes.hpp"
#include "console/shared/json_walk.hpp"
#include "console/shared/prediction_readers.hpp"
#include "console/shared/prediction_text.hpp"

namespace console {

namespace {

bool recognises(std::string_view text) { return first_json_key(text) == "error"; }

class ErrorMessage : public JsonVisitor {
 public:
  std::string message;
  void begins(const JsonPlace&, bool) override {}
  void value(const JsonPlace& place, std::string text) override {
    if (place.is({"error", "message"})) message = std::move(text);
  }
};

std::variant<PredictionFile, Refusal> read(std::string_view text, std::string_view file_name) {
  ErrorMessage error;
  if (std::optional<Refusal> refused = walk_json(text, file_name, error)) return *refused;
  return prediction_text::refusal(file_name, "",
                                  "is the data service's answer to a failed request: " + quoted_text(error.message));
}

}  // namespace

const PredictionReader service_error_reader{"the data service's answer to a failed request", recognises, read};

}  // namespace console
