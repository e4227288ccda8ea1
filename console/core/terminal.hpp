// What the dialogue needs from the place where a person meets the program: show the
// screen, take a key, make a sound. The real terminal, batch input and test scripts each
// carry it out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/core/keys.hpp"
#include "console/core/text_screen.hpp"

namespace console {

// What the program is doing when it asks for a key.
enum class Wait {
  answer_begins,  // the first key of an answer
  answer_goes_on, // a further key of the same answer
  key,            // a single key (wait_for_key, the end of the fatal error report)
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Brings the person's view up to date with `screen` and waits for the next key.
  // At the end of the input it gives Key::end(); a signal from outside throws Interrupted.
  virtual Key read_key(const TextScreen& screen, Wait wait) = 0;

  // Brings the person's view up to date with `screen` and looks for a key typed, for
  // `milliseconds` at most, without waiting for one: the key, or none. Where nobody types
  // (batch input from a file or pipe) there is none. A signal throws Interrupted.
  virtual std::optional<Key> key_if_typed(const TextScreen& screen, int milliseconds) = 0;

  virtual void beep() = 0;
  virtual void tone(float hertz, int milliseconds) = 0;
  virtual void pause(int milliseconds) = 0;
  // Throws away keys typed ahead and not yet read.
  virtual void discard_typed_keys() = 0;

  // The run is over: show the last screen, give the terminal back as it was, and leave
  // `last_words` (the fatal error report's message line, or nothing) readable afterwards.
  virtual void close(const TextScreen& screen, std::string_view last_words) = 0;

  // Why screens were lost, asked once the terminal is closed: "standard output: No space left
  // on device" when a write of them failed, else "". A run whose screens were lost has not
  // ended well, whatever else it did.
  virtual std::string lost_output() const { return {}; }
};

}  // namespace console
