// Fields numbered from 1, as the navigator counts them: slack_time[1] is the first slack.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace console {

// An array of N values indexed 1 to N; an index outside that range is a programming fault.
template <typename T, std::size_t N>
class OneBased {
 public:
  constexpr T& operator[](std::size_t index) {
    assert(index >= 1 && index <= N);
    return values_[index - 1];
  }
  constexpr const T& operator[](std::size_t index) const {
    assert(index >= 1 && index <= N);
    return values_[index - 1];
  }
  static constexpr std::size_t size() { return N; }
  bool operator==(const OneBased&) const = default;

 private:
  std::array<T, N> values_{};
};

}  // namespace console
