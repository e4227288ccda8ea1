// A record line as the data files hold it, built from its values: no file is touched here.
#pragma once

#include <string>
#include <string_view>

namespace console {

// One record line: texts in double quotes, numbers in their plain form without blanks,
// separated by commas and ended by CR LF.
//   RecordLine().text("NIL").text(" ").number(754).number(-60).number(0.5).str()
//     -> "\"NIL\",\" \",754,-60,.5\r\n"
class RecordLine {
 public:
  RecordLine& text(std::string_view value);
  // A value that is not finite throws FatalError "Overflow".
  RecordLine& number(float value);
  // The whole line, CR LF included.
  std::string str() const { return line_ + "\r\n"; }

 private:
  void separate();
  std::string line_;
};

// A double quote cannot be carried inside a text of a record line: it becomes an
// apostrophe, so that the text reads back as typed otherwise. "SAM'S" stays; "A\"B" -> "A'B".
std::string record_safe_text(std::string_view text);

}  // namespace console
