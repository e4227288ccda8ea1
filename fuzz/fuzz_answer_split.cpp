// Any answer line through the splitter: it either gives the values asked for or refuses.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "console/core/answer_split.hpp"
#include "console/core/format_using.hpp"
#include "console/core/number_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  for (const int count : {1, 2}) {
    const auto split = console::split_numbers(line, count);
    if (const auto* values = std::get_if<std::vector<float>>(&split)) {
      if (values->size() != static_cast<std::size_t>(count)) std::abort();
      for (const float v : *values) {
        // Every value that gets through is a number the text forms can show.
        (void)console::number_text(v);
        (void)console::format_using("##.#", {v});
        (void)console::hhmm_text(v);
      }
    }
  }
  if (const auto text = console::split_text(line)) {
    if (text->size() > line.size()) std::abort();
  }
  return 0;
}
