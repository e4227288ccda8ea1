// skylevel --stations: TIDESTAT.DAT as a table, each line checked.
#pragma once

#include <cstdio>

namespace tides {

// Lists TIDESTAT.DAT of the current folder on `out` and names every line that does not read
// as one whole station on `errors`: 0 when every line reads, else 1 (a missing file too).
int list_stations(std::FILE* out = stdout, std::FILE* errors = stderr);

}  // namespace tides
