// The layout of one kind of record line: each field in file order, what it must hold and where
// it stands in the record, so that the line is written, read back, checked and listed from the
// one table.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/core/one_based.hpp"
#include "console/core/record_line.hpp"
#include "console/core/record_syntax.hpp"

namespace console {

// What a field must hold, named in the messages about it.
//   text_field("date"), name_field("station"), number_field("flood direction"),
//   sign_field("sign before flood", "+-", "it counts as +"), sense_field("first maximum's sense"),
//   number_field("flood direction", NumberRange::direction)
constexpr FieldRule text_field(std::string_view label) { return {FieldKind::text, label}; }
constexpr FieldRule name_field(std::string_view label) { return {FieldKind::name, label}; }
constexpr FieldRule number_field(std::string_view label, NumberRange range = NumberRange::any) {
  return {FieldKind::number, label, "", "", range};
}
constexpr FieldRule sense_field(std::string_view label) { return {FieldKind::sense, label}; }
// A number that is a ratio, 0 or more, when field `star_field` (from 1) holds "*".
constexpr FieldRule starred_ratio_field(std::string_view label, std::size_t star_field) {
  return {FieldKind::number, label, "", "", NumberRange::any, star_field};
}
constexpr FieldRule sign_field(std::string_view label, std::string_view signs, std::string_view otherwise) {
  return {FieldKind::sign, label, signs, otherwise};
}

// One field of a record line and the member of `Record` that holds it: a text or a number, or
// one of four of them (slack_time[2]). A number rule on a text member, or the other way round,
// does not compile in a constant table.
template <typename Record>
class RecordField {
 public:
  constexpr RecordField(FieldRule rule, std::string Record::*text) : rule_(rule), place_(text) { check(false); }
  constexpr RecordField(FieldRule rule, float Record::*number) : rule_(rule), place_(number) { check(true); }
  constexpr RecordField(FieldRule rule, OneBased<std::string, 4> Record::*texts, std::size_t n)
      : rule_(rule), place_(texts), n_(n) {
    check(false);
  }
  constexpr RecordField(FieldRule rule, OneBased<float, 4> Record::*numbers, std::size_t n)
      : rule_(rule), place_(numbers), n_(n) {
    check(true);
  }

  constexpr const FieldRule& rule() const { return rule_; }

  void write(const Record& record, RecordLine& line) const {
    if (const auto* text = std::get_if<std::string Record::*>(&place_)) line.text(record.**text);
    if (const auto* number = std::get_if<float Record::*>(&place_)) line.number(record.**number);
    if (const auto* texts = std::get_if<OneBased<std::string, 4> Record::*>(&place_)) line.text((record.**texts)[n_]);
    if (const auto* numbers = std::get_if<OneBased<float, 4> Record::*>(&place_)) line.number((record.**numbers)[n_]);
  }

  void read(const FieldValue& value, Record& record) const {
    if (const auto* text = std::get_if<std::string Record::*>(&place_)) record.**text = value.text;
    if (const auto* number = std::get_if<float Record::*>(&place_)) record.**number = value.number;
    if (const auto* texts = std::get_if<OneBased<std::string, 4> Record::*>(&place_)) (record.**texts)[n_] = value.text;
    if (const auto* numbers = std::get_if<OneBased<float, 4> Record::*>(&place_))
      (record.**numbers)[n_] = value.number;
  }

 private:
  // Thrown only while a constant table is made, where it stops the build.
  constexpr void check(bool number_member) const {
    if ((rule_.kind == FieldKind::number) != number_member) throw "a field's kind and its member disagree";
  }

  FieldRule rule_;
  std::variant<std::string Record::*, float Record::*, OneBased<std::string, 4> Record::*,
               OneBased<float, 4> Record::*>
      place_;
  std::size_t n_ = 1;
};

// The N fields of a record line in file order: the rules that check a line, the line written
// from a record, and a record filled from a line that reads whole.
template <typename Record, std::size_t N>
class RecordLayout {
 public:
  constexpr RecordLayout(const RecordField<Record> (&fields)[N])
      : fields_(to_array(fields)), rules_(rules_of(fields)) {}

  std::span<const FieldRule> rules() const { return rules_; }

  RecordLine line(const Record& record) const {
    RecordLine line;
    for (const RecordField<Record>& field : fields_) field.write(record, line);
    return line;
  }

  // Puts the values of a line that reads whole (check_record_line) in their members; the
  // members the line does not hold keep what they held.
  void read(const std::vector<FieldValue>& values, Record& record) const {
    for (std::size_t n = 0; n < N && n < values.size(); ++n) fields_[n].read(values[n], record);
  }

  Record record(const std::vector<FieldValue>& values) const {
    Record record{};
    read(values, record);
    return record;
  }

  // The record as its file gives it back: written to its line and read again, so that a
  // figure worked out from it is the one worked out from the file (a corrected height of
  // 8.428000259 is stored, and read back, as 8.428).
  Record read_back(const Record& record) const {
    const std::string text = line(record).str();
    std::vector<FieldValue> values;
    check_record_line(std::string_view(text).substr(0, text.size() - 2), rules_, "a record", values);
    Record stored = record;
    read(values, stored);
    return stored;
  }

 private:
  static constexpr std::array<RecordField<Record>, N> to_array(const RecordField<Record> (&fields)[N]) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<RecordField<Record>, N>{fields[I]...};
    }(std::make_index_sequence<N>());
  }
  static constexpr std::array<FieldRule, N> rules_of(const RecordField<Record> (&fields)[N]) {
    std::array<FieldRule, N> rules{};
    for (std::size_t n = 0; n < N; ++n) rules[n] = fields[n].rule();
    return rules;
  }

  std::array<RecordField<Record>, N> fields_;
  std::array<FieldRule, N> rules_;
};

}  // namespace console
