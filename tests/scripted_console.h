// A console double for driving the reader in tests: keys arrive in batches
// (a batch is what the reader finds typed when it next waits), and every
// stream byte and the screen at every wait are recorded.
#pragma once

#include <cctype>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/core/backend.h"
#include "console/core/screen.h"

namespace testing_support {

struct ProgramEnded {};

class ScriptedConsole final : public console::OutputSink, public console::KeySource {
 public:
  // Resets the console to power-on and attaches this double.
  explicit ScriptedConsole(std::initializer_list<std::string> batches = {});
  ~ScriptedConsole() override;

  void type(const std::string& batch) { batches_.push_back(batch); }

  // OutputSink
  void stream_bytes(std::string_view bytes) override { output.append(bytes); }
  void present(const console::ScreenModel&) override {}
  void bell() override { ++bells; }
  void finish(const console::ScreenModel& screen) override {
    finished = true;
    final_screen = screen;
  }
  std::size_t frame_bytes() const override { return frame; }
  int show_frame(const console::ScreenModel& screen, std::size_t) override {
    frames.push_back(screen);
    return 16;
  }

  // KeySource
  bool pending() override { return !typed_.empty(); }
  console::KeyEvent next() override;
  std::optional<console::KeyEvent> idle(int) override { return std::exchange(idle_answer, {}); }

  std::string output;                              // every stream byte, as written
  std::vector<console::ScreenModel> wait_screens;  // the screen each time a batch was taken
  console::ScreenModel final_screen{};
  bool finished = false;
  bool ran_out_of_keys = false;  // the end came because no batch was left
  int bells = 0;
  std::size_t frame = 0;                         // stream bytes a frame; 0: not paced
  std::vector<console::ScreenModel> frames;      // the model after each frame
  std::optional<console::KeyEvent> idle_answer;  // what the next pause between frames answers

 private:
  std::deque<std::string> batches_;
  std::deque<unsigned char> typed_;
};

// Runs f until the program ends; true if it ended (rather than returned).
template <typename F>
bool runs_to_end(F&& f) {
  try {
    f();
  } catch (const ProgramEnded&) {
    return true;
  }
  return false;
}

// Row r (1-based) of a screen as text, columns from..to (1-based, inclusive).
std::string row_text(const console::ScreenModel& s, int row, int from = 1, int to = 80);

// A parameterised test's name from its case's `name`, letters and digits kept.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string n = info.param.name;
    for (char& ch : n)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
  }
};

// Extended key bytes: "\0" and the scan code.
std::string ext(unsigned char scan);

}  // namespace testing_support
