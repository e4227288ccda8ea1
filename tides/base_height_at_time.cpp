// Menu option 5: the height of the tide at a chosen time at the BASE station, for as many
// times as the user asks.
#include "console/core/first_steps.hpp"
#include "console/core/line_device.hpp"
#include "tides/height_answer.hpp"
#include "tides/height_figure.hpp"
#include "tides/options.hpp"
#include "tides/tide_files.hpp"
#include "tides/tide_height.hpp"
#include "tides/time_question.hpp"

namespace tides {

// Reads the stored day once, then answers one time per pass until the user says no. Every pass
// works on that same day.
void base_height_at_time(TidesState& state) {
  console::Console& screen = state.screen;
  const TideBaseDay& day = state.base_day;
  screen.clear_screen();
  // The read fills state.base_day, which day refers to, so it has to come before any height is
  // worked out. A true result here ends the option before a time is asked.
  if (console::told_first_step(screen, read_tide_day(state.base_day), console::first_steps::enter_base_day)) return;
  console::print_at(screen, 25, "-=| BASE height at hh,mm |=-");
  screen.end_line();

  for (;;) {
    const float time = ask_clock_time(screen, "Enter 24 hr clock time e.g. 14,35.");
    const HeightFigure figure = height_figure_at(time, day, PairWhenUnbracketed::first_pair);
    if (figure.answer == HeightAnswer::outside_range) {
      screen.beep();
      console::print_items_at(screen, 15, {"SORRY! That time is outside the range for ", day.date_text});
      screen.end_line();
    } else if (figure.answer == HeightAnswer::height) {
      show_and_print_height(state, day.station_name, time, figure.height);
    } else {
      // Reached for any answer other than a height or a time out of range; no height is shown, but
      // the user may still try another time.
      report_stands_at_one_time(screen);
    }

    screen.end_line();
    console::print_at(screen, 14, "Do you want height another time at this station(Y/N) ?");
    screen.end_line();
    std::string answer;
    // Only a single Y or N in either case is taken. Anything else, an empty answer included, is
    // asked again with an empty prompt, without repeating the question above.
    do answer = screen.ask_text("");
    while (answer != "Y" && answer != "y" && answer != "N" && answer != "n");
    // A yes goes round again without clearing the screen or reading the file.
    if (answer == "N" || answer == "n") return;
  }
}

}  // namespace tides
