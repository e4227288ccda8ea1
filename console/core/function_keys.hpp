// The ten function-key texts and the label row that shows them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/core/text_screen.hpp"

namespace console {

class FunctionKeys {
 public:
  static constexpr int count = 10;
  static constexpr std::size_t longest_text = 15;

  // Key 1 to 10; the text is cut to its first 15 characters. A CR in it acts as Enter.
  void set(int key, std::string_view text);
  const std::string& text(int key) const { return texts_[key - 1]; }

  // Draws row 25: each key's number, then the first six characters of its text (five for
  // key 10) in reverse colours, a CR shown as a left arrow (27): "1NLAT\x1b  2WLON\x1b  ...".
  void draw_labels(TextScreen& screen) const;

 private:
  std::array<std::string, count> texts_{};
};

}  // namespace console
