// The fields of one current prediction of the data service, named alike in its JSON and its
// CSV, kept as written and then read into a row.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "console/shared/prediction_files.hpp"

namespace console {

struct CurrentFields {
  std::string type, time, velocity, flood_direction, ebb_direction, bin;

  // Keeps a field by its name: "Type", "Time", "Velocity_Major", "meanFloodDir", "meanEbbDir",
  // "Bin"; any other name is passed over.
  void take(std::string_view name, std::string value);

  // The row of the fields. Refused at `where`: a Type other than slack, flood or ebb, a Time
  // not written "YYYY-MM-DD HH:MM", a velocity or a direction that is not a number.
  std::variant<PredictionRow, Refusal> row(std::string_view file_name, const std::string& where) const;
};

}  // namespace console
