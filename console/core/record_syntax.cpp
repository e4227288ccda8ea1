// The syntax of a record line: a field as it stands, and a line checked against its record.
#include "console/core/record_syntax.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "console/core/pc_characters.hpp"
#include "console/core/quoted_bytes.hpp"

namespace console {

namespace {

// The value of a number written the way record lines write most of them, an optional sign,
// digits and at most one point ("25", "-60", ".86", "2.5"), when its digits make a whole
// number below 2^24 and it has at most ten decimals: both that whole number and the power of
// ten are then exact singles, and one division rounds their quotient to the nearest single,
// as the full reading does. Every other text is left to the full reading (false).
bool plain_decimal(std::string_view text, float& value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  std::uint32_t whole = 0;
  int digits = 0;
  int decimals = -1;  // digits after the point, once there is a point
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return false;
    whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
    if (whole > (1u << 24) || ++digits > 9) return false;
    if (decimals >= 0) ++decimals;
  }
  if (digits == 0 || decimals > 10) return false;
  static constexpr float powers_of_ten[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  const float magnitude = static_cast<float>(whole) / powers_of_ten[decimals < 0 ? 0 : decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}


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

// A field as the checker takes it: a number or an unquoted text to the comma, whole.
struct CheckedField {
  std::string_view text;
  std::string_view after_quote;  // what stands between the closing quote and the comma
};

// Why a number field does not read as the number written, or "" when it does. The record
// reader takes a number up to the next blank or comma and reads what it can of it, so
// anything that is not one number alone is a fault: "12x5" would be read as 12.
std::string number_fault(std::string_view text, float& value) {
  if (text.empty()) return "no number";
  const NumberReading number = read_record_number(text);
  const bool has_digit = text.find_first_of("0123456789") != std::string_view::npos;
  if (number.end != text.size() || !has_digit || text.find_first_of(" \t") != std::string_view::npos)
    return quoted_pc_text(text) + " is not a number";
  if (number.overflow) return quoted_pc_text(text) + " is too large";
  value = number.value;
  return "";
}

// "F", "E", "f" or "e" as the capital; nothing for any other text.
std::optional<char> sense_of(std::string_view text) {
  if (text == "F" || text == "f") return 'F';
  if (text == "E" || text == "e") return 'E';
  return std::nullopt;
}

// What a number outside its field's range is: a fault, which the line does not read past, or
// a note, which reads as it stands.
struct RangeCheck {
  bool fault = false;
  std::string_view text;  // "" when the number is within the range
};

// clang-format off
// 2800 as a direction -> fault "is not 0 to 360"; -1.2 as a ratio -> fault
// "is below 0"; 0 as a ratio -> note; -25 as a difference -> note; 95 as a direction -> "".
RangeCheck range_check(NumberRange range, float value) {
  switch (range) {
    case NumberRange::any:          return {};
    case NumberRange::direction:    if (value < 0 || value > 360) return {true, "is not 0 to 360"}; return {};
    case NumberRange::ratio:
      if (value < 0) return {true, "is below 0"};
      if (value == 0) return {false, "makes every figure it corrects 0"};
      return {};
    case NumberRange::not_negative: if (value < 0) return {true, "is below 0"}; return {};
    case NumberRange::difference:
      if (value < 0) return {false, "is below 0: read as it stands, the sign before it turning it once more"};
      return {};
  }
  return {};
}
// clang-format on

}  // namespace

std::string too_long_fault() {
  return "the line is longer than " + std::to_string(longest_record_line) + " characters";
}

std::string station_line_name(std::string_view line) {
  const std::size_t i = line.find_first_not_of(std::string_view(" \t\0", 3));
  if (i == std::string_view::npos) return "";
  const std::string_view name = read_written_field(line, i, FieldSyntax::text).value;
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
  std::vector<CheckedField> fields;
  std::size_t i = 0;
  for (;;) {
    const std::size_t index = fields.size();
    const bool as_text = index >= rules.size() || rules[index].kind != FieldKind::number;
    const WrittenField written = read_written_field(line, i, as_text ? FieldSyntax::text : FieldSyntax::number);
    CheckedField field;
    if (written.quoted) {
      if (!written.closed) {
        faults.push_back(field_name(index, rules) + ": the double quote is not closed");
        return faults;
      }
      field = {written.value, written.rest};
      // "OPEN,"+",5 (the quote after OPEN missing) or "SAM"S COVE": the text ends at the
      // second quote, and what follows is passed over up to the next comma.
      if (field.after_quote.find('"') != std::string_view::npos) {
        faults.push_back(field_name(index, rules) + ": a double quote is not closed or one too many: it reads as " +
                         quoted_pc_text(field.text) + " and " + quoted_pc_text(field.after_quote) + " is passed over");
        return faults;
      }
    } else {
      // A number is checked whole, to the comma: "12x5" or "8 junk" is not the number 12 or 8.
      field.text = written.rest;
    }
    fields.push_back(field);
    if (written.next == std::string_view::npos) break;
    i = written.next;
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
    const CheckedField& field = fields[n];
    read[n].text = field.text;
    if (!field.after_quote.empty())
      faults.push_back(field_name(n, rules) + ": " + quoted_pc_text(field.after_quote) +
                       " after the closing quote is passed over");
    switch (rule.kind) {
      case FieldKind::text: break;
      case FieldKind::name:
        if (std::optional<std::string> pc = pc_text_of_utf8(field.text)) {
          line_notes.push_back(field_name(n, rules) + ": read as UTF-8: " + quoted_pc_text(*pc));
          read[n].text = std::move(*pc);
        }
        break;
      case FieldKind::sign:
        // A sign is stored as typed and keeps its meaning, so the line still reads.
        if (field.text.size() != 1 || rule.signs.find(field.text[0]) == std::string_view::npos)
          line_notes.push_back(field_name(n, rules) + ": " + quoted_pc_text(field.text) + " is not " +
                               sign_choices(rule.signs) + (rule.otherwise.empty() ? "" : "; ") +
                               std::string(rule.otherwise));
        break;
      case FieldKind::sense:
        if (const std::optional<char> sense = sense_of(field.text)) read[n].text = std::string(1, *sense);
        else faults.push_back(field_name(n, rules) + ": '" + std::string(field.text) + "' is not F or E");
        break;
      case FieldKind::number:
        if (const std::string fault = number_fault(field.text, read[n].number); !fault.empty()) {
          faults.push_back(field_name(n, rules) + ": " + fault);
          break;
        }
        if (rule.ratio_when_star_in != 0 && rule.ratio_when_star_in <= n && read[rule.ratio_when_star_in - 1].text == "*" &&
            read[n].number < 0) {
          faults.push_back(field_name(n, rules) + ": '" + std::string(field.text) + "' is below 0");
          break;
        }
        if (const RangeCheck check = range_check(rule.range, read[n].number); !check.text.empty())
          (check.fault ? faults : line_notes).push_back(field_name(n, rules) + ": '" + std::string(field.text) + "' " +
                                                        std::string(check.text));
        break;
    }
  }
  if (faults.empty()) {
    values = std::move(read);
    if (notes) notes->insert(notes->end(), line_notes.begin(), line_notes.end());
  }
  return faults;
}

WrittenField read_written_field(std::string_view line, std::size_t at, FieldSyntax syntax) {
  while (at < line.size() && is_blank(line[at])) ++at;
  WrittenField field;
  std::size_t end = at;  // the end of the value
  if (syntax == FieldSyntax::text && at < line.size() && line[at] == '"') {
    field.quoted = true;
    const std::size_t closing = line.find('"', at + 1);
    field.closed = closing != std::string_view::npos;
    field.value = line.substr(at + 1, field.closed ? closing - at - 1 : std::string_view::npos);
    if (!field.closed) return field;
    end = closing + 1;
  }
  const std::size_t comma = line.find(',', end);
  field.rest = trimmed(line.substr(end, comma == std::string_view::npos ? std::string_view::npos : comma - end));
  if (!field.quoted) {
    field.value = field.rest;
    if (syntax == FieldSyntax::number) field.value = field.value.substr(0, field.value.find_first_of(" \t"));
  }
  if (comma != std::string_view::npos) field.next = comma + 1;
  return field;
}

NumberReading read_record_number(std::string_view text) {
  NumberReading number;
  if (plain_decimal(text, number.value)) {
    number.end = text.size();
    return number;
  }
  return read_number(text, 0);
}

}  // namespace console
