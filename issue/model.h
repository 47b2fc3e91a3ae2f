// The content model: what an issue is made of. All of it is constant data.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace issue {

// A screen: code page 437 bytes with ANSI sequences, ending at its first 0.
using Screen = const char*;

struct Article {
  const Screen* pages = nullptr;
  std::int16_t page_count = 0;
};

// The kinds are the one place plain enums are used (every other enum is an
// enum class): the catalogue, the reader and the tests name them as constants
// of the issue namespace, ITEM_ARTICLE and the rest.
enum ItemKind : std::uint8_t { ITEM_ARTICLE, ITEM_SCREEN, ITEM_GALLERY };
enum SectionKind : std::uint8_t { SECTION_MENU, SECTION_NOTICE };

struct Section;
using Gallery = Section;  // a menu section whose items are all pictures

struct MenuItem {
  char key = 0;  // an upper-case letter
  ItemKind kind = ITEM_ARTICLE;
  Article article{};
  Screen screen = nullptr;
  const Gallery* gallery = nullptr;
};

struct Section {
  char key = 0;  // the main-menu letter; 0 for a gallery reached from an item
  SectionKind kind = SECTION_MENU;
  Screen menu = nullptr;
  std::span<const MenuItem> items{};
  Article notice{};
};

struct Issue {
  Screen intro[2] = {};
  Screen cover = nullptr;
  const char* help_menu = nullptr;
  const char* help_article = nullptr;
  std::span<const Section> sections{};
  Screen farewell[3] = {};
  const char* reset_sequence = nullptr;
};

// The issue this program carries.
extern const Issue dialpaper_issue;

// The section or item whose key is the letter; lower case counts as upper.
const Section* find_section(const Issue& issue, std::uint8_t key);
const MenuItem* find_item(const Section& section, std::uint8_t key);

// Every screen of the issue once, in the order a reader meets them: the
// intro, the cover, each section's menu, notice pages, pictures and article
// pages (a nested gallery where its item stands), the farewells. For the
// tools, tests and benchmarks that go through the whole issue.
std::vector<Screen> every_screen(const Issue& issue);

constexpr std::uint8_t upper_case(std::uint8_t key) {
  return (key >= 'a' && key <= 'z') ? static_cast<std::uint8_t>(key - 32) : key;
}

}  // namespace issue
