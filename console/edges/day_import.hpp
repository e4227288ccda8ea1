// The edge of the import of published predictions that both programs share: the file read
// whole, the day file replaced in one step, and the summary shown on the first screen.
#pragma once

#include <string>
#include <string_view>

#include "console/core/dialogue.hpp"
#include "console/core/line_device.hpp"
#include "console/core/record_line.hpp"
#include "console/shared/tables_day.hpp"

namespace console {

// The whole text of the file named with --import. A file that cannot be read, or one too
// large to be a year of predictions (more than 8 MiB), throws StartRefused naming it.
std::string read_import_file(const std::string& name);

// Replaces `day_file` in the current folder with the one record line: written whole and synced
// under a temporary name beside it, then renamed over it, so that the day file holds the old
// day or the new one and never a part. The secondary day worked out from the old day is
// deleted just before the rename: at no moment does the new day stand beside it. A failure
// throws StartRefused, the day file as it was.
void store_imported_day(const std::string& day_file, const std::string& secondary_day_file, const RecordLine& record);

// Shows the import's summary line from the top left of the screen, on the rows that both
// programs' first screens leave empty (two at most), and puts the cursor back where it was.
void show_import_summary(Console& screen, const ImportSummary& summary);

// Prints the import's summary on the paper, where the day's record begins: the head from
// column 1, then each note on a line of its own from column 3.
//   KELP HARBOR MAR 9, 2025 daylight saving Y: 4 stands from spring.txt
//     high water printed 0230 is 0130 by the clock (standard time)
void print_import_summary(LineDevice& paper, const ImportSummary& summary);

}  // namespace console
