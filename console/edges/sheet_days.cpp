// The shared run of a day sheet.
#include "console/edges/sheet_days.hpp"

#include <cerrno>
#include <cstring>

#include "console/edges/record_file.hpp"
#include "console/shared/sheet_picture.hpp"

namespace console {

std::string iso_date_text(const CivilDate& date) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// A throw of a type not caught here passes through to the caller, with no status returned.
int run_sheet(std::string_view program, std::FILE* out, std::FILE* errors, const std::function<void()>& write) {
  const auto refused = [&](const std::string& why) {
    std::fflush(out);
    std::fprintf(errors, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), why.c_str());
    return 1;
  };
  try {
    write();
  } catch (const StartRefused& refusal) {
    return refused(refusal.message);
  } catch (const FatalError& fault) {
    // The cause follows the message after a colon, and a fault without one ends at its message.
    return refused(fault.cause().empty() ? fault.what() : std::string(fault.what()) + ": " + fault.cause());
  } catch (const std::exception& fault) {
    return refused(fault.what());
  }
  std::fflush(out);
  return 0;
}

void write_sheet_text(std::FILE* out, std::string_view text) {
  // Cleared so that a short write which sets no errno is reported as EIO, not as some older
  // failure.
  errno = 0;
  // Flushing at each call makes a full disk show at the page it loses.
  if (std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0) return;
  const int error = errno != 0 ? errno : EIO;
  throw StartRefused{"standard output: " + std::string(std::strerror(error))};
}

// Both references are kept, so `request` and `form` must outlive this object.
SheetOutput::SheetOutput(const SheetRequest& request, const SheetForm& form, std::FILE* out)
    : request_(request), form_(form), out_(out) {
  if (request_.csv) write_sheet_text(out_, std::string(form_.csv_header) + "\n");
}

void SheetOutput::write_day(const SheetDay& day) {
  const SheetOptions options{request_.every, request_.above, request_.below};
  if (!request_.svg.empty()) panels_.push_back(sheet_panel(day, form_, options));
  // The form feed stands before each page but the first: three days give page, \f, page, \f, page,
  // with none at the end.
  write_sheet_text(out_, request_.csv ? csv_rows(day, form_, options)
                                      : (first_ ? "" : "\f") + sheet_pages(day, form_, options));
  first_ = false;
}

void SheetOutput::write_picture() const {
  if (!request_.svg.empty()) write_whole_file(request_.svg, day_picture_svg(panels_));
}

// The head comes first, so the result holds at least one line even without notes.
std::vector<std::string> summary_lines(const ImportSummary& summary) {
  std::vector<std::string> lines{summary.head};
  for (const std::string& note : summary.notes) lines.push_back("  " + note);
  return lines;
}

}  // namespace console
