// The yardstick: a plain switch-based interpreter of the console's dialect
// (see console/core/ansi_stream.h), written the obvious way. The benchmark runs it
// beside the console's own on the same bytes; the reader never uses it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace bench {

class ReferenceInterpreter {
 public:
  std::array<std::uint16_t, 80 * 25> cells{};  // character | attribute << 8

  void write(std::string_view bytes) {
    for (char b : bytes) feed(static_cast<std::uint8_t>(b));
  }

 private:
  enum class State : std::uint8_t { ground, escape, csi };

  void put(std::uint8_t ch) {
    cells[static_cast<std::size_t>(row_ * 80 + col_)] = static_cast<std::uint16_t>(ch | attr_ << 8);
    if (++col_ == 80) line_feed();
  }
  void line_feed() {
    col_ = 0;
    if (row_ < 24) {
      ++row_;
      return;
    }
    std::copy(cells.begin() + 80, cells.end(), cells.begin());
    std::fill(cells.end() - 80, cells.end(), static_cast<std::uint16_t>(' ' | attr_ << 8));
  }
  void move(int c, int r) {
    col_ = std::clamp(c, 0, 79);
    row_ = std::clamp(r, 0, 24);
  }
  int param(int i, int fallback) const { return i < count_ && p_[i] >= 0 ? p_[i] : fallback; }
  int amount() const { return std::max(param(0, 1), 1); }
  void sgr() {
    static constexpr std::uint8_t pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int i = 0; i < std::max(count_, 1); ++i) {
      const int p = param(i, 0);
      if (p == 0) attr_ = 7;
      if (p == 1) attr_ |= 0x08;
      if (p == 5) attr_ |= 0x80;
      if (p >= 30 && p <= 37) attr_ = static_cast<std::uint8_t>((attr_ & 0xF8) | pc[p - 30]);
      if (p >= 40 && p <= 47) attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | pc[p - 40] << 4);
    }
  }
  void dispatch(std::uint8_t final) {
    if (ignored_) return;
    switch (final) {
      case 'A':
        move(col_, row_ - amount());
        break;
      case 'B':
        move(col_, row_ + amount());
        break;
      case 'C':
        move(col_ + amount(), row_);
        break;
      case 'D':
        move(col_ - amount(), row_);
        break;
      case 'H':
      case 'f':
        move(std::max(param(1, 1), 1) - 1, std::max(param(0, 1), 1) - 1);
        break;
      case 'J':
        cells.fill(static_cast<std::uint16_t>(' ' | attr_ << 8));
        move(0, 0);
        break;
      case 'K':
        std::fill(cells.begin() + row_ * 80 + col_, cells.begin() + row_ * 80 + 80,
                  static_cast<std::uint16_t>(' ' | attr_ << 8));
        break;
      case 'm':
        sgr();
        break;
      case 's':
        saved_col_ = col_, saved_row_ = row_;
        break;
      case 'u':
        move(saved_col_, saved_row_);
        break;
      default:
        break;
    }
  }
  bool control(std::uint8_t b) {
    switch (b) {
      case 7:
        return true;
      case 8:
        move(col_ - 1, row_);
        return true;
      case 9:
        move((col_ / 8 + 1) * 8, row_);
        return true;
      case 10:
        line_feed();
        return true;
      case 13:
        col_ = 0;
        return true;
      default:
        return false;
    }
  }
  void feed(std::uint8_t b) {
    switch (state_) {
      case State::ground:
        if (b == 27)
          state_ = State::escape;
        else if (!control(b))
          put(b);
        break;
      case State::escape:
        if (b == '[') {
          state_ = State::csi, count_ = 0, ignored_ = false;
          p_.fill(-1);
        } else if (b != 27) {
          state_ = State::ground;
        }
        break;
      case State::csi:
        if (b >= '0' && b <= '9') {
          count_ = std::max(count_, 1);
          int& p = p_[static_cast<std::size_t>(std::min(count_, 16) - 1)];
          p = p < 0 ? b - '0' : std::min(p, 10000) * 10 + (b - '0');
        } else if (b == ';') {
          count_ = std::min(std::max(count_, 1) + 1, 16);
        } else if (b >= 0x40 && b <= 0x7E) {
          state_ = State::ground;
          dispatch(b);
        } else if (b == 27) {
          state_ = State::escape;
        } else if ((b >= 0x20 && b <= 0x2F) || b == ':' || (b >= 0x3C && b <= 0x3F)) {
          ignored_ = true;
        } else if (!control(b)) {
          state_ = State::ground;
        }
        break;
    }
  }

  State state_ = State::ground;
  std::array<int, 16> p_{};
  int count_ = 0;
  bool ignored_ = false;
  int col_ = 0, row_ = 0, saved_col_ = 0, saved_row_ = 0;
  std::uint8_t attr_ = 7;
};

}  // namespace bench
