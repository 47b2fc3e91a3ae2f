// Builds the content files into C++ data modules, one per block.
//
//   issue_compiler CONTENT_DIR OUT_DIR
//
// Every top-level folder of CONTENT_DIR is a block and becomes
// OUT_DIR/block_<name>.cpp; OUT_DIR/content.h declares what they define.
// A .ans file is a screen, a .txt file a help text, and a folder of pages
// 01.ans, 02.ans, ... an article. A file that breaks the screen format stops
// the build with its name and line.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/screen_check.h"

namespace fs = std::filesystem;

namespace {

struct Failure {
  std::string message;
};

enum class Kind : std::uint8_t { screen, help_text, article };

struct Entry {
  std::string symbol;
  Kind kind;
  std::vector<std::string> texts;  // one, or an article's pages
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure{path.string() + ": cannot be read"};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes the file whole or not at all: the text goes to a new file beside it,
// which replaces it only when every byte is written. A build that stops half
// way must not leave a short file that looks newer than its sources.
void write_file(const fs::path& path, const std::string& text) {
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::error_code ignored;  // the write already failed; this only tidies
      fs::remove(temp, ignored);
      throw Failure{path.string() + ": cannot be written"};
    }
  }
  fs::rename(temp, path);
}

std::string symbol_for(const fs::path& relative) {
  std::string s = (relative.parent_path() / relative.stem()).generic_string();
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

std::string checked_text(const fs::path& path, Kind kind) {
  const std::string file = read_file(path);
  std::string bytes(tools::strip_sauce(file));
  const auto error =
      kind == Kind::help_text ? tools::check_help_text(bytes) : tools::check_screen(bytes);
  if (error)
    throw Failure{path.string() + ":" + std::to_string(error->line) + ": " + error->message};
  return bytes;
}

std::vector<fs::path> sorted_entries(const fs::path& dir) {
  std::vector<fs::path> entries;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string()[0] != '.') entries.push_back(e.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

bool is_page_name(const fs::path& p) {
  const std::string stem = p.stem().string();
  return p.extension() == ".ans" && !stem.empty() &&
         std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_article_folder(const std::vector<fs::path>& entries) {
  return !entries.empty() && std::all_of(entries.begin(), entries.end(), is_page_name);
}

Entry read_article(const fs::path& dir, const fs::path& relative,
                   const std::vector<fs::path>& pages) {
  Entry article{symbol_for(relative), Kind::article, {}};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (std::stoul(pages[i].stem().string()) != i + 1)
      throw Failure{dir.string() + ": pages must be numbered 01, 02, ... without gaps"};
    article.texts.push_back(checked_text(pages[i], Kind::screen));
  }
  return article;
}

void collect(const fs::path& dir, const fs::path& relative, std::vector<Entry>& out) {
  const std::vector<fs::path> entries = sorted_entries(dir);
  if (is_article_folder(entries)) {
    out.push_back(read_article(dir, relative, entries));
    return;
  }
  for (const fs::path& p : entries) {
    const fs::path rel = relative / p.filename();
    if (fs::is_directory(p)) {
      collect(p, rel, out);
    } else if (p.extension() == ".ans") {
      out.push_back({symbol_for(rel), Kind::screen, {checked_text(p, Kind::screen)}});
    } else if (p.extension() == ".txt") {
      out.push_back({symbol_for(rel), Kind::help_text, {checked_text(p, Kind::help_text)}});
    } else if (p.extension() != ".md") {
      throw Failure{p.string() + ": not a screen (.ans), help text (.txt) or note (.md)"};
    }
  }
}

// A C++ string literal: printable ASCII as itself, the rest as octal escapes.
void write_literal(std::ostream& out, const std::string& bytes) {
  constexpr std::size_t per_line = 96;
  out << "\n    \"";
  std::size_t width = 0;
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (width >= per_line) {
      out << "\"\n    \"";
      width = 0;
    }
    if (b == '"' || b == '\\') {
      out << '\\' << ch;
      width += 2;
    } else if (b >= 0x20 && b < 0x7F && b != '?') {
      out << ch;
      ++width;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", b);
      out << buf;
      width += 4;
    }
  }
  out << '"';
}

void write_block(const fs::path& path, const std::string& block,
                 const std::vector<Entry>& entries) {
  std::ostringstream out;
  out << "// Generated by issue_compiler from issue/content/" << block << "/. Do not edit.\n"
      << "#include \"issue/content.h\"\n\nnamespace issue::content {\n";
  for (const Entry& e : entries) {
    if (e.kind != Kind::article) {
      out << "\n// " << e.texts[0].size() << " bytes\nextern const char " << e.symbol << "[] =";
      write_literal(out, e.texts[0]);
      out << ";\n";
      continue;
    }
    out << "\nnamespace {\n";
    for (std::size_t i = 0; i < e.texts.size(); ++i) {
      out << "// " << e.texts[i].size() << " bytes\nconstexpr char " << e.symbol << "_page_" << i
          << "[] =";
      write_literal(out, e.texts[i]);
      out << ";\n";
    }
    out << "constexpr Screen " << e.symbol << "_pages[] = {";
    for (std::size_t i = 0; i < e.texts.size(); ++i) out << e.symbol << "_page_" << i << ", ";
    out << "};\n}  // namespace\n\nextern const Article " << e.symbol << " = {" << e.symbol
        << "_pages, " << e.texts.size() << "};\n";
  }
  out << "\n}  // namespace issue::content\n";
  write_file(path, out.str());
}

void write_header(const fs::path& path,
                  const std::vector<std::pair<std::string, std::vector<Entry>>>& blocks) {
  std::ostringstream out;
  out << "// Generated by issue_compiler: every screen, help text and article of the issue.\n"
      << "#pragma once\n\n#include \"issue/model.h\"\n\nnamespace issue::content {\n";
  for (const auto& [block, entries] : blocks) {
    out << "\n// block " << block << "\n";
    for (const Entry& e : entries) {
      if (e.kind == Kind::article) {
        out << "extern const Article " << e.symbol << ";  // " << e.texts.size() << " pages\n";
      } else {
        out << "extern const char " << e.symbol << "[];\n";
      }
    }
  }
  out << "\n}  // namespace issue::content\n";
  write_file(path, out.str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: issue_compiler CONTENT_DIR OUT_DIR\n";
    return 2;
  }
  try {
    const fs::path content = argv[1];
    const fs::path out_dir = argv[2];
    std::vector<std::pair<std::string, std::vector<Entry>>> blocks;
    for (const fs::path& dir : sorted_entries(content)) {
      if (!fs::is_directory(dir)) continue;
      std::vector<Entry> entries;
      collect(dir, dir.filename(), entries);
      blocks.emplace_back(dir.filename().string(), std::move(entries));
    }
    fs::create_directories(out_dir);
    for (const auto& [block, entries] : blocks)
      write_block(out_dir / ("block_" + block + ".cpp"), block, entries);
    write_header(out_dir / "content.h", blocks);
  } catch (const Failure& f) {
    std::cerr << f.message << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "issue_compiler: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
