// The dialogue that options 5 and 6 share: the time question, the messages for a time
// outside the day, the set and drift on the screen and the printer, and the question for
// another time; each option gives its own columns, texts and set rule.
#pragma once

#include <span>
#include <string_view>

#include "console/core/line_device.hpp"
#include "currents/currents_state.hpp"
#include "currents/drift_figure.hpp"

namespace currents {

// Where the two options place their lines, the one thing besides the day that tells them
// apart on the screen. Written with the field names, each column beside the field it is for
// (a column put under the wrong name shows in the line that names it):
//   {.date_above_name = true, .time_question = ..., .before_day_column = 15, ...}
struct DriftForm {
  bool date_above_name;                          // the date on a row of its own above the name
  std::span<const console::PlacedLine> time_question;
  int before_day_column;                         // the two lines for a time before the day
  int after_day_column;                          // the two lines for a time after the day
  int after_day_key_column;                      // "When ready to proceed" after them
  int set_column;                                // "Set at 1130 is 245 True, 1.14 kn."
  // "At 0405 Current is less than 0.25 kn.": "At " at `less_than_column`, then the text at
  // `less_than_text_column`, or after one blank behind the time where that is 0.
  int less_than_column;
  int less_than_text_column;
  // The question for another time at column 10: its text, or its start, the date and its end.
  std::string_view another_question;
  std::string_view another_question_after_date;  // empty: the question names no date
};

// The day one answer works on and the set rule of its station: the set at the time, once it
// has been bracketed, from the day and the time alone.
struct DriftStation {
  const DriftForm& form;
  const CurrentEvents& day;
  std::string_view station_name;
  std::string_view date_text;  // the base day's date, for a secondary station too
  SetRule set_rule;
};

// Asks one time after another and answers each, as long as the answer to the question for
// another is "Y"; the screen is cleared before each further time. A time that place_in_day
// puts before or after the day gets the message that the tables of the day before or of the
// next day hold its currents, in place of a set and drift.
void answer_times(CurrentsState& state, const DriftStation& station);

}  // namespace currents
