// The station file as a table, each line read and checked as the look-up takes it.
#include "console/edges/station_listing.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/core/fatal_error.hpp"
#include "console/core/pc_characters.hpp"
#include "console/edges/record_file.hpp"

namespace console {

namespace {

// Checks the lines of the file one by one, lists each station that reads whole and names
// each line that does not.
class StationLister {
 public:
  StationLister(const StationTable& table, std::FILE* out, std::FILE* errors)
      : table_(table), out_(out), errors_(errors) {}

  void check(const FileLine& line) {
    std::vector<std::string> notes;
    std::vector<std::string> faults;
    if (line.too_long) {
      faults.push_back(too_long_fault());
      values_.clear();
    } else {
      faults = check_station_line(line.text, table_.rules, values_, &notes);
    }
    if (!values_.empty() && table_.station_note != nullptr)
      if (std::string note = table_.station_note(values_); !note.empty()) notes.push_back(std::move(note));
    for (const std::string& message : faults) fault(line.number, message);
    for (const std::string& message : notes) fault(line.number, "note: " + message);
    if (!faults.empty()) ++faulty_lines_;
    if (values_.empty()) return;
    write_shown(table_.row(values_), out_);
    std::fputc('\n', out_);
    ++stations_;
  }

  // An end-of-file mark on line `line_number` with more of the file behind it.
  void text_after_end_mark(std::size_t line_number) {
    fault(line_number, "an end-of-file mark (Ctrl-Z) ends the file here; what follows it is never read");
    ++faulty_lines_;
  }

  std::size_t stations() const { return stations_; }
  std::size_t faulty_lines() const { return faulty_lines_; }

 private:
  void fault(std::size_t line_number, const std::string& message) {
    std::fprintf(errors_, "%.*s: %.*s line %zu: ", static_cast<int>(table_.program.size()), table_.program.data(),
                 static_cast<int>(table_.file_name.size()), table_.file_name.data(), line_number);
    write_shown(message, errors_);
    std::fputc('\n', errors_);
  }

  // The file's texts are PC characters, shown as the program's screen shows them: "\x81" as
  // "ü", an escape byte as an arrow, never as a command to the terminal. Line ends of the
  // text itself stay line ends.
  static void write_shown(const std::string& pc_text, std::FILE* to) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = pc_text.find('\n', start);
      const std::string shown = utf8_of_pc_text(pc_text.substr(start, end - start));
      std::fwrite(shown.data(), 1, shown.size(), to);
      if (end == std::string::npos) return;
      std::fputc('\n', to);
      start = end + 1;
    }
  }

  const StationTable& table_;
  std::FILE* out_;
  std::FILE* errors_;
  std::vector<FieldValue> values_;
  std::size_t stations_ = 0;
  std::size_t faulty_lines_ = 0;
};

}  // namespace

int list_stations(const StationTable& table, std::FILE* out, std::FILE* errors) {
  const std::string name(table.file_name);
  const auto report = [&](const std::string& message) {
    std::fprintf(errors, "%.*s: %s\n", static_cast<int>(table.program.size()), table.program.data(), message.c_str());
    return 1;
  };
  // Only a plain file is listed: a FIFO or a device there would never end.
  // A record that a session is appending is listed whole, once it is written.
  int fd = -1;
  off_t size = 0;
  try {
    fd = open_data_file_to_read(name, Links::followed, size, false);
  } catch (const FatalError& error) {
    if (error.what() != messages::file_not_found) return report(error.cause());
    char folder[4096];
    const std::string where = ::getcwd(folder, sizeof folder) ? std::string(" (") + folder + ")" : "";
    return report("there is no " + name + " in this folder" + where +
                  "; option 4 of the menu makes it with the first station");
  }

  std::fwrite(table.heading.data(), 1, table.heading.size(), out);
  StationLister lister(table, out, errors);
  // The lines as the look-up reads them: a line ends at CR LF, LF or CR alone, and an
  // end-of-file mark ends the file.
  try {
    RecordReader reader(fd, name, size);
    FileLine line;
    while (reader.read_line(line)) lister.check(line);
    if (reader.text_after_end_mark()) lister.text_after_end_mark(reader.line_number());
  } catch (const FatalError& error) {
    ::close(fd);
    std::fflush(out);
    return report(error.cause());
  }
  ::close(fd);
  std::fprintf(out, "%zu station%s in %s\n", lister.stations(), lister.stations() == 1 ? "" : "s", name.c_str());
  if (std::fflush(out) != 0 || std::ferror(out)) return report(std::string("standard output: ") + std::strerror(errno));
  return lister.faulty_lines() == 0 ? 0 : 1;
}

}  // namespace console
