// skylevel: heights of the tide at a base station and its secondary stations, with sunrise
// and sunset.
#include "console/program.hpp"
#include "tides/tides_program.hpp"

int main() { return console::run_main(tides::module_name, tides::run_skylevel); }
