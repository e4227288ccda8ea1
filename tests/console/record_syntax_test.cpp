// The record syntax as every reader of a line takes it: one field at a time, and the day of a
// day file.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/edges/checked_records.hpp"
#include "console/edges/record_file.hpp"
#include "console/core/record_syntax.hpp"
#include "support/session.hpp"

namespace {

using console::FieldSyntax;

constexpr std::size_t line_ends = std::string_view::npos;

// One field from where it begins: what it reads as, what stands up to the comma, and where the
// next begins. The reader of values, the check of a line and a broken line's station name all
// take their fields here.
TEST(RecordSyntax, AFieldAsItStandsInTheLine) {
  const struct {
    std::string_view line;
    std::size_t at;
    FieldSyntax syntax;
    std::string_view value;
    std::string_view rest;
    bool quoted;
    bool closed;
    std::size_t next;
  } cases[] = {
      {"\"GULL\",25", 0, FieldSyntax::text, "GULL", "", true, true, 7},
      {"\"GULL\",25", 7, FieldSyntax::number, "25", "25", false, true, line_ends},
      {"  \" \",1", 0, FieldSyntax::text, " ", "", true, true, 6},  // a text of one blank keeps it
      {" KELP REACH ,40", 0, FieldSyntax::text, "KELP REACH", "KELP REACH", false, true, 13},
      {"8 junk,9", 0, FieldSyntax::number, "8", "8 junk", false, true, 7},
      {"\t-60\t,", 0, FieldSyntax::number, "-60", "-60", false, true, 6},
      {"\"OPEN,5", 0, FieldSyntax::text, "OPEN,5", "", true, false, line_ends},
      {"\"SAM\"S COVE\",5", 0, FieldSyntax::text, "SAM", "S COVE\"", true, true, 13},
      {"\"A\" B ,5", 0, FieldSyntax::text, "A", "B", true, true, 7},
      {"\"25\",5", 0, FieldSyntax::number, "\"25\"", "\"25\"", false, true, 5},  // a number honours no quotes
      {"GULL,,5", 5, FieldSyntax::text, "", "", false, true, 6},
      {"GULL,", 5, FieldSyntax::text, "", "", false, true, line_ends},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.at));
    const console::WrittenField field = console::read_written_field(c.line, c.at, c.syntax);
    EXPECT_EQ(field.value, c.value);
    EXPECT_EQ(field.rest, c.rest);
    EXPECT_EQ(field.quoted, c.quoted);
    EXPECT_EQ(field.closed, c.closed);
    EXPECT_EQ(field.next, c.next);
  }
}

// The day of a day file is its last line that is not blank, whatever the lines before it
// hold; when that line does not read whole there is no day, even with a whole one before it.
TEST(RecordSyntax, TheLastRecordOfADayFileIsTheDay) {
  test_support::ScratchDirectory scratch;
  constexpr console::FieldRule rules[] = {{console::FieldKind::text, "station"},
                                          {console::FieldKind::number, "slack 1 time"}};
  const struct {
    const char* name;
    std::string contents;
    const char* station;  // nullptr: no day
    const char* fault;
  } cases[] = {
      {"one record", "\"GULL\",315\r\n", "GULL", ""},
      {"the last of two", "\"GULL\",315\r\n\"KELP\",700\r\n", "KELP", ""},
      {"blank lines after the last", "\"GULL\",315\r\n\"KELP\",700\r\n  \r\n\r\n", "KELP", ""},
      {"a broken line before the last", "\"GULL,315\r\n\"KELP\",700", "KELP", ""},
      {"a broken last line", "\"GULL\",315\r\n\"KELP\",7x0\r\n", nullptr,
       "DAY.DAT line 2: field 2 (slack 1 time): '7x0' is not a number"},
      {"an empty file", "", nullptr, ""},
      {"blank lines alone", " \r\n\r\n", nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scratch.write_file("DAY.DAT", c.contents);
    const console::RecordSearch search = console::read_day_record("DAY.DAT", rules);
    EXPECT_EQ(search.fault, c.fault);
    ASSERT_EQ(static_cast<bool>(search), c.station != nullptr);
    if (c.station) {
      EXPECT_EQ(search.values->at(0).text, c.station);
    }
  }
  console::delete_file_if_present("DAY.DAT");
  EXPECT_FALSE(console::read_day_record("DAY.DAT", rules));
}

}  // namespace
