// setdrift: tidal currents at a base station and its secondary stations.
#include "console/program.hpp"
#include "currents/currents_program.hpp"

int main() { return console::run_main(currents::module_name, currents::run_setdrift); }
