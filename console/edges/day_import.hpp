// The edge of the import of published predictions that both programs share: the file read
// whole, the day file replaced in one step, and the summary shown on the first screen.
#pragma once

#include <string>
#include <string_view>

#include "console/core/dialogue.hpp"
#include "console/core/record_line.hpp"

namespace console {

// The whole text of the file named with --import. A file that cannot be read, or one too
// large to be a year of predictions (more than 8 MiB), throws StartRefused naming it.
std::string read_import_file(const std::string& name);

// Replaces `day_file` in the current folder with the one record line: written whole and synced
// under a temporary name beside it, then renamed over it, so that the day file holds the old
// day or the new one and never a part. The secondary day worked out from the old day is
// deleted just before the rename: at no moment does the new day stand beside it. A failure
// throws StartRefused, the day file as it was.
void replace_day_file(const std::string& day_file, const std::string& secondary_day_file, const RecordLine& record);

// Shows the import's summary from the top left of the screen, on the rows that both
// programs' first screens leave empty (two at most), and puts the cursor back where it was.
void show_import_summary(Console& screen, std::string_view summary);

}  // namespace console
