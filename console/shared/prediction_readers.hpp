// The readers of the prediction files, one a format: each recognises its file by its text and
// reads it into the model of prediction_files.hpp. read_prediction_file walks them in order.
#pragma once

#include <string_view>
#include <variant>

#include "console/shared/prediction_files.hpp"

namespace console {

struct PredictionReader {
  std::string_view format;  // "the tide text file", for the messages
  // True for a text of this format; the first reader that says so reads the file.
  bool (*recognises)(std::string_view text);
  std::variant<PredictionFile, Refusal> (*read)(std::string_view text, std::string_view file_name);
};

extern const PredictionReader tide_text_reader;        // tide_text_reader.cpp
extern const PredictionReader tide_csv_reader;         // tide_csv_reader.cpp
extern const PredictionReader current_csv_reader;      // current_csv_reader.cpp
extern const PredictionReader current_json_reader;     // current_json_reader.cpp
extern const PredictionReader tide_json_reader;        // tide_json_reader.cpp
extern const PredictionReader service_error_reader;    // service_error_reader.cpp
extern const PredictionReader other_json_reader;       // json_walk.cpp: JSON of no known kind

}  // namespace console
