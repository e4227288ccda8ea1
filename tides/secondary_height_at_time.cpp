// Menu option 6: the height of the tide at a chosen time at the secondary station that
// option 3 printed last, from SECSTAT.DAT; the date from the base day in BASESTAT.DAT.
#include "console/core/first_steps.hpp"
#include "console/core/line_device.hpp"
#include "tides/height_answer.hpp"
#include "tides/height_figure.hpp"
#include "tides/options.hpp"
#include "tides/tide_files.hpp"
#include "tides/tide_height.hpp"
#include "tides/time_question.hpp"

namespace tides {

void secondary_height_at_time(TidesState& state) {
  console::Console& screen = state.screen;
  SecondaryTideDay& day = state.secondary_day;
  // The date is the base day's, from its file, whatever option ran before in this run (a run
  // that begins with option 6 on the files of an earlier one too), read once for the option.
  // The heights need only the secondary day: without a base day that reads, the date is left
  // out.
  read_tide_day(state.base_day);
  std::string answer = "Y";
  while (answer == "Y") {
    screen.clear_screen();
    if (console::told_first_step(screen, read_secondary_tide_day(day), console::first_steps::print_secondary)) return;
    console::print_at(screen, 20, "-=* 2ndary Station height at time hh,mm *=-");
    screen.end_line();
    carry_fourth_stand_past_midnight(day);

    const float time = ask_clock_time(screen, "Enter 24 hr clock time e.g., 14,35.");
    const HeightFigure figure = height_figure_at(time, day, PairWhenUnbracketed::by_third_stand);
    if (figure.answer == HeightAnswer::outside_range) {
      screen.end_line();
      screen.beep();
      console::print_at(screen, 25, "SORRY! That\tdoes not compute!");
      // The tab goes with the literal; the date is an item of its own after the tab stop.
      console::print_items_at(screen, 19, {" Choose a time within the range for\t", state.base_day.date_text});
      screen.end_line();
    } else if (figure.answer == HeightAnswer::height) {
      show_and_print_height(state, day.station_name, time, figure.height);
    } else {
      report_stands_at_one_time(screen);
    }

    // Only "Y" asks again (from the top); an empty answer repeats the question; any other
    // answer, "y" included, goes back to the menu.
    do {
      screen.end_line();
      console::print_at(screen, 14, "Do you want height another time at this station (Y/N) ?");
      answer = screen.ask_text("");
    } while (answer.empty());
  }
}

}  // namespace tides
