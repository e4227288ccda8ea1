// What the navigator asks of an import: the file of published predictions and the flags that
// complete it, as plain texts. The command line fills it; the import alone says what they mean.
#pragma once

#include <string>

namespace console {

struct ImportRequest {
  std::string file;             // the file's name as given
  std::string date;             // --date, written YYYY-MM-DD, or ""
  std::string station;          // --station NAME, or ""
  std::string daylight_saving;  // --daylight-saving "Y" or "N", or ""
  std::string time_zone;        // --time-zone "lst" or "lst_ldt" (or "gmt", refused), or ""
  std::string units;            // --units "feet", "metres", "knots" or "cm/s", or ""
  std::string datum;            // --datum, in capitals: "MLLW", or ""
};

}  // namespace console
