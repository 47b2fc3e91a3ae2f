#include "reader/save.h"

#include <cwchar>

#include "console/core/ansi_parser.h"
#include "console/core/console.h"
#include "console/core/cp437.h"
#include "popups/popups.h"

namespace reader {

SaveFile save_file;

namespace {

constexpr char prompt_texts[][34] = {
    "\n\r\n\r       Save this article as :",
    "\n\r       ( ESC to abort )",
    "\n\r\n\r       ",
};
constexpr char cannot_open_format[] = "\n\r  Sorry, DialPaper Magazine\n\r  cannot open %s";
constexpr char cannot_write_format[] = "\n\r  Sorry, DialPaper Magazine\n\r  cannot write %s";
constexpr char saving_notice[] = "\n\r\n\r    >>>>>Saving this article<<<<<";
constexpr char header[] =
    "\n       \xCC\xCD\xCD\xCD\xCDThis article is Copyrighted (c) DialPaper "
    "Magazine\xCD\xCD\xCD\xCD\xB9\n\n";
// The texts are the issue's own, byte for byte (their \n\r is the window's
// new line); the lengths catch an edit that changes one.
static_assert(sizeof cannot_open_format - 1 == 47);
static_assert(sizeof saving_notice - 1 == 37);
static_assert(sizeof header - 1 == 70);

constexpr int export_columns = 80;
constexpr int blinking_red = 132;

bool appends_to_name(std::uint8_t code) {
  return code != 27 && code != 8 && code != 13 && code != 0;
}

void echo(std::uint8_t code) {
  console::window_write(std::string_view(reinterpret_cast<const char*>(&code), 1));
}

// Reads the name; false when the reader pressed ESC.
bool read_file_name(std::string& name) {
  for (;;) {
    std::uint8_t code;
    if (name.size() < max_file_name) {
      code = console::read_key_echo();
    } else {
      code = console::read_key();
      if (appends_to_name(code)) continue;  // the name is full: refused, not echoed
      echo(code);
    }
    if (code == 27) return false;
    if (code == 8) {
      if (!name.empty()) {
        name.pop_back();
        console::window_write(" \b");
      }
    } else if (code == 13) {
      if (!name.empty()) {
        console::window_write("\r");
        return true;
      }
    } else if (code != 0) {
      name.push_back(static_cast<char>(code));
    }
  }
}

}  // namespace

std::string file_system_name(std::string_view typed) {
  std::string out;
  std::mbstate_t state{};
  char buf[MB_LEN_MAX];
  for (char c : typed) {
    const auto wc = static_cast<wchar_t>(console::cp437_to_unicode(static_cast<std::uint8_t>(c)));
    const std::size_t n = std::wcrtomb(buf, wc, &state);
    if (n == static_cast<std::size_t>(-1)) return {};
    out.append(buf, n);
  }
  return out;
}

std::int16_t save_article_dialog() {
  popups::open_message_box();
  for (const char* text : prompt_texts) console::window_write(text);
  std::string name;
  if (!read_file_name(name)) return 1;
  save_file.stream = console::SaveStream::open(file_system_name(name));
  save_file.typed_name = name;
  if (!save_file.stream) {
    console::window_write_formatted(cannot_open_format, name);
    console::read_key();
    return 1;
  }
  console::set_foreground(blinking_red);
  console::window_write(saving_notice);
  console::set_window(1, 1, 80, 25);
  save_file.stream->write(std::string_view(header, sizeof header - 1));
  return 0;
}

namespace {

// The export: the page's text without its control sequences (the console's
// parser says where each ends), its lines broken at 80 columns.
class Export {
 public:
  explicit Export(console::SaveStream& out) : out_(out) {}
  void print(std::uint8_t byte) { put(byte); }
  void execute(std::uint8_t control) { put(control); }
  void csi_dispatch(const console::CsiCommand&) {}

 private:
  // Lines break as the issue's reader broke them, which saved files rely
  // on: the break is CR then LF, and the text-mode stream writes that LF as
  // CR LF, so every line ends CR CR LF; and the page's own LF is counted as
  // a column of the next line, so a line after an LF breaks at 79 columns.
  void put(std::uint8_t byte) {
    const char c = static_cast<char>(byte);
    if (column_ >= export_columns || c == '\n') {
      out_.put('\r');
      column_ = 0;
      if (c != '\n') out_.put('\n');
    }
    out_.put(c);
    ++column_;
  }

  console::SaveStream& out_;
  std::int16_t column_ = 0;
};

}  // namespace

void write_export_page(issue::Screen page) {
  Export exported(*save_file.stream);
  console::AnsiParser parser;
  for (const char* p = page; *p != 0; ++p) parser.feed(static_cast<std::uint8_t>(*p), exported);
}

bool close_save_file() {
  const bool written = save_file.stream->close();
  save_file.stream.reset();
  if (written) return true;
  popups::open_message_box();
  console::window_write_formatted(cannot_write_format, save_file.typed_name);
  console::read_key();
  return false;
}

}  // namespace reader
