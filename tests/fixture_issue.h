// A small issue for the reader's tests: a section with articles, a picture,
// a nested gallery and hidden items, and a notice.
#pragma once

#include "issue/model.h"

namespace testing_support {

inline constexpr issue::Screen two_pages[] = {"\x1b[2Jpage one\n", "\x1b[2Jpage two\n"};
inline constexpr issue::Screen one_page[] = {"\x1b[2Jonly page\n"};
inline constexpr issue::Screen notice_pages[] = {"\x1b[2J\x1b[40m\x1b[2Jnotice 0",
                                                 "\x1b[2J\x1b[40m\x1b[2Jnotice 1",
                                                 "\x1b[2J\x1b[40m\x1b[2Jnotice 2"};

inline const issue::MenuItem gallery_items[] = {
    {'A', issue::ITEM_SCREEN, {}, "\x1b[2J\x1b[2Jpicture A", nullptr},
    {'B', issue::ITEM_SCREEN, {}, "\x1b[2J\x1b[2Jpicture B", nullptr},
};
inline const issue::Section gallery = {
    0, issue::SECTION_MENU, "\x1b[2Jgallery menu", gallery_items, {}};

inline const issue::MenuItem section_items[] = {
    {'A', issue::ITEM_GALLERY, {}, nullptr, &gallery},
    {'B', issue::ITEM_ARTICLE, {two_pages, 2}, nullptr, nullptr},
    {'C', issue::ITEM_ARTICLE, {one_page, 1}, nullptr, nullptr},  // not drawn on the menu
    {'D', issue::ITEM_SCREEN, {}, "\x1b[2J\x1b[2Jpicture D", nullptr},
};
inline const issue::Section section = {
    'F', issue::SECTION_MENU, "\x1b[2Jsection menu", section_items, {}};
inline const issue::Article notice = {notice_pages, 3};

}  // namespace testing_support
