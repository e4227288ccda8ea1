// The pure import of a file of predictions, timed in the process itself: reads the file once,
// then finds its day `runs` times and prints the median milliseconds of one import.
//   import_year tides|currents FILE DATE RUNS
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "currents/import_current_day.hpp"
#include "tides/import_tide_day.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: import_year tides|currents FILE DATE RUNS\n");
    return 2;
  }
  const bool tides = std::string_view(argv[1]) == "tides";
  std::ifstream in(argv[2], std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  const std::string text = contents.str();
  console::ImportRequest request{argv[2], argv[3], "RACE PASSAGE", tides ? "" : "Y", tides ? "" : "lst_ldt", "", ""};
  std::vector<double> milliseconds;
  for (int run = 0; run < std::atoi(argv[4]); ++run) {
    const auto start = std::chrono::steady_clock::now();
    const bool imported = tides ? tides::import_tide_day(text, request).index() == 0
                                : currents::import_current_day(text, request).index() == 0;
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!imported) {
      std::fprintf(stderr, "import_year: the day was refused\n");
      return 1;
    }
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  std::printf("%.3f\n", milliseconds[milliseconds.size() / 2]);
  return 0;
}
