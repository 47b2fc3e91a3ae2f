// Recognises the ANSI.SYS dialect byte by byte; knows nothing of cells.
//
// The parser is a table-driven state machine (one 256-entry row per state,
// built at compile time), so a sequence split across writes resumes where it
// stopped. What a sequence means is the performer's business.
#pragma once

#include <array>
#include <cstdint>

namespace console {

struct CsiCommand {
  static constexpr int max_params = 16;
  static constexpr int missing = -1;
  std::array<int, max_params> params{};
  int count = 0;         // parameters seen, missing ones included
  bool ignored = false;  // private markers or intermediates: not ours
  char final = 0;

  // The parameter at i, or fallback when it is missing or absent.
  int param(int i, int fallback) const {
    return (i < count && params[static_cast<std::size_t>(i)] != missing)
               ? params[static_cast<std::size_t>(i)]
               : fallback;
  }
};

class AnsiPerformer {
 public:
  virtual ~AnsiPerformer() = default;
  virtual void print(std::uint8_t glyph) = 0;
  virtual void execute(std::uint8_t control) = 0;
  virtual void csi_dispatch(const CsiCommand& command) = 0;
};

class AnsiParser {
 public:
  enum class State : std::uint8_t { ground, escape, csi_param };

  void feed(std::uint8_t byte, AnsiPerformer& performer);
  State state() const { return state_; }

 private:
  void add_digit(std::uint8_t byte);
  void next_param();

  State state_ = State::ground;
  CsiCommand csi_{};
};

}  // namespace console
