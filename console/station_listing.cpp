// The station file as a table, each line checked as the record reader would take it.
#include "console/station_listing.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

#include "console/answer_split.hpp"
#include "console/fatal_error.hpp"
#include "console/number_text.hpp"
#include "console/pc_characters.hpp"
#include "console/record_file.hpp"

namespace console {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string field_name(std::size_t index, std::span<const FieldRule> rules) {
  std::string name = "field " + std::to_string(index + 1);
  if (index < rules.size()) name += " (" + std::string(rules[index].label) + ")";
  return name;
}

// "+-" -> "+ or -"; "+-*" -> "+, - or *".
std::string sign_choices(std::string_view signs) {
  std::string choices;
  for (std::size_t i = 0; i < signs.size(); ++i) {
    if (i > 0) choices += i + 1 == signs.size() ? " or " : ", ";
    choices += signs[i];
  }
  return choices;
}

// A field as the line holds it: the text between its quotes, or up to the next comma.
struct WrittenField {
  std::string_view text;
  std::string_view after_quote;  // what stands between the closing quote and the comma
};

// Why a number field does not read as the number written, or "" when it does. The record
// reader takes a number up to the next blank or comma and reads what it can of it, so
// anything that is not one number alone is a fault: "12x5" would be read as 12.
std::string number_fault(std::string_view text, float& value) {
  if (text.empty()) return "no number";
  const NumberReading number = read_number(text, 0);
  const bool has_digit = text.find_first_of("0123456789") != std::string_view::npos;
  if (number.end != text.size() || !has_digit || text.find_first_of(" \t") != std::string_view::npos)
    return "'" + std::string(text) + "' is not a number";
  if (number.overflow) return "'" + std::string(text) + "' is too large";
  value = number.value;
  return "";
}

}  // namespace

std::string too_long_fault() {
  return "the line is longer than " + std::to_string(longest_record_line) + " characters";
}

std::string station_line_name(std::string_view line) {
  std::size_t i = line.find_first_not_of(std::string_view(" \t\0", 3));
  if (i == std::string_view::npos) return "";
  std::string_view name;
  if (line[i] == '"') {
    const std::size_t closing = line.find('"', i + 1);
    name = line.substr(i + 1, closing == std::string_view::npos ? std::string_view::npos : closing - i - 1);
  } else {
    name = trimmed(line.substr(i, line.find(',', i) - i));
  }
  if (std::optional<std::string> pc = pc_text_of_utf8(name)) return *pc;
  return std::string(name);
}

std::vector<std::string> check_station_line(std::string_view line, std::span<const FieldRule> rules,
                                            std::vector<FieldValue>& values, std::vector<std::string>* notes) {
  return check_record_line(line, rules, "a station", values, notes);
}

std::vector<std::string> check_record_line(std::string_view line, std::span<const FieldRule> rules,
                                           std::string_view record, std::vector<FieldValue>& values,
                                           std::vector<std::string>* notes) {
  values.clear();
  std::vector<std::string> faults;
  if (trimmed(line).empty()) return faults;
  // A write cut short by a crash leaves zeros where its record was to stand; a record may
  // follow them, but nothing says it is the one that was meant.
  if (line.front() == '\0') {
    const std::size_t zeros = std::min(line.find_first_not_of('\0'), line.size());
    faults.push_back("the line begins with " + std::to_string(zeros) + " NUL byte" + (zeros == 1 ? "" : "s") +
                     ", as a write cut short leaves it");
    return faults;
  }
  std::vector<std::string> line_notes;

  // Texts honour their quotes, numbers do not: the reader takes a number to the next comma
  // whatever it holds, as it does here.
  std::vector<WrittenField> fields;
  std::size_t i = 0;
  for (;;) {
    const std::size_t index = fields.size();
    const bool as_text = index >= rules.size() || rules[index].kind != FieldKind::number;
    while (i < line.size() && is_blank(line[i])) ++i;
    WrittenField field;
    std::size_t comma = 0;
    if (as_text && i < line.size() && line[i] == '"') {
      const std::size_t closing = line.find('"', i + 1);
      if (closing == std::string_view::npos) {
        faults.push_back(field_name(index, rules) + ": the double quote is not closed");
        return faults;
      }
      field.text = line.substr(i + 1, closing - i - 1);
      comma = line.find(',', closing + 1);
      field.after_quote = trimmed(line.substr(closing + 1, comma == std::string_view::npos ? std::string_view::npos
                                                                                            : comma - closing - 1));
      // "OPEN,"+",5 (the quote after OPEN missing) or "SAM"S COVE": the text ends at the
      // second quote, and what follows is passed over up to the next comma.
      if (field.after_quote.find('"') != std::string_view::npos) {
        faults.push_back(field_name(index, rules) + ": a double quote is not closed or one too many: it reads as '" +
                         std::string(field.text) + "' and '" + std::string(field.after_quote) + "' is passed over");
        return faults;
      }
    } else {
      comma = line.find(',', i);
      field.text = trimmed(line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
    }
    fields.push_back(field);
    if (comma == std::string_view::npos) break;
    i = comma + 1;
    // A comma that ends the line gives no value: the reader takes the next one from the next line.
    if (trimmed(line.substr(i)).empty()) break;
  }

  if (fields.size() != rules.size()) {
    faults.push_back((fields.size() < rules.size() ? "too few fields: " : "too many fields: ") +
                     std::to_string(fields.size()) + ", " + std::string(record) + " has " +
                     std::to_string(rules.size()));
    return faults;
  }

  std::vector<FieldValue> read(fields.size());
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const FieldRule& rule = rules[n];
    const WrittenField& field = fields[n];
    read[n].text = field.text;
    if (!field.after_quote.empty())
      faults.push_back(field_name(n, rules) + ": '" + std::string(field.after_quote) +
                       "' after the closing quote is passed over");
    switch (rule.kind) {
      case FieldKind::text: break;
      case FieldKind::name:
        if (std::optional<std::string> pc = pc_text_of_utf8(field.text)) {
          line_notes.push_back(field_name(n, rules) + ": read as UTF-8: '" + *pc + "'");
          read[n].text = std::move(*pc);
        }
        break;
      case FieldKind::sign:
        // A sign is stored as typed and keeps its meaning, so the line still reads.
        if (field.text.size() != 1 || rule.signs.find(field.text[0]) == std::string_view::npos)
          line_notes.push_back(field_name(n, rules) + ": '" + std::string(field.text) + "' is not " +
                               sign_choices(rule.signs) + (rule.otherwise.empty() ? "" : "; ") +
                               std::string(rule.otherwise));
        break;
      case FieldKind::number:
        if (const std::string fault = number_fault(field.text, read[n].number); !fault.empty())
          faults.push_back(field_name(n, rules) + ": " + fault);
        break;
    }
  }
  if (faults.empty()) {
    values = std::move(read);
    if (notes) notes->insert(notes->end(), line_notes.begin(), line_notes.end());
  }
  return faults;
}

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
  int fd = -1;
  try {
    fd = open_data_file(name, O_RDONLY, Links::followed);
  } catch (const FatalError& error) {
    if (error.what() != messages::file_not_found) return report(error.cause());
    char folder[4096];
    const std::string where = ::getcwd(folder, sizeof folder) ? std::string(" (") + folder + ")" : "";
    return report("there is no " + name + " in this folder" + where +
                  "; option 4 of the menu makes it with the first station");
  }
  // A record that a session is appending is listed whole, once it is written.
  wait_for_lock(fd, LOCK_SH);

  std::fwrite(table.heading.data(), 1, table.heading.size(), out);
  StationLister lister(table, out, errors);
  // The lines as the look-up reads them: a line ends at CR LF, LF or CR alone, and an
  // end-of-file mark ends the file.
  try {
    RecordReader reader(fd, name);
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

std::string plain_number(float value) {
  std::string text = number_text(value);
  if (text.front() == ' ') text.erase(0, 1);
  // A zero before the point, as a person writes it: .5 -> 0.5, -.05 -> -0.05.
  if (text.front() == '.') return "0" + text;
  if (text.starts_with("-.")) return "-0" + text.substr(1);
  return text;
}

std::string typed_time(std::string_view sign, float minutes) {
  std::string text(sign);
  if (minutes >= 0 && minutes < 1e6f && minutes == std::floor(minutes)) {
    const long whole = static_cast<long>(minutes);
    const long rest = whole % 60;
    text += std::to_string(whole / 60) + (rest < 10 ? ",0" : ",") + std::to_string(rest);
  } else {
    text += plain_number(minutes) + " min";
  }
  return text;
}

std::string name_column(std::string_view name, std::size_t width) {
  std::string text(name);
  if (text.size() > width) text += "\n";
  text.resize(text.size() > width ? text.size() + width : width, ' ');
  return text;
}

std::string right_aligned(std::string_view text, std::size_t width) {
  return std::string(1 + (text.size() < width ? width - text.size() : 0), ' ') + std::string(text);
}

}  // namespace console
