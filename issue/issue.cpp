// This issue's catalogue: which letter opens what. The screens themselves
// are the generated data modules declared in issue/content.h.
#include "issue/content.h"
#include "issue/model.h"

namespace issue {
namespace {

using namespace content;

constexpr MenuItem article(char key, const Article& a) {
  return {key, ITEM_ARTICLE, a, nullptr, nullptr};
}
constexpr MenuItem picture(char key, Screen s) {
  return {key, ITEM_SCREEN, {}, s, nullptr};
}
constexpr MenuItem gallery(char key, const Gallery& g) {
  return {key, ITEM_GALLERY, {}, nullptr, &g};
}

const MenuItem editorial_items[] = {
    article('A', e_a),
    article('B', e_b),
};

const MenuItem views_items[] = {
    article('A', v_a),
    article('B', v_b),
    article('C', v_c),
};

// The ANSI Gallery has no letter on the cover: Fillers' item A opens it.
const MenuItem ansi_gallery_items[] = {
    picture('A', f_gallery_a), picture('B', f_gallery_b), picture('C', f_gallery_c),
    picture('D', f_gallery_d), picture('E', f_gallery_e),
};
const Gallery ansi_gallery = {0, SECTION_MENU, f_gallery_menu, ansi_gallery_items, {}};

const MenuItem fillers_items[] = {
    gallery('A', ansi_gallery), article('B', f_b), article('C', f_c),
    article('D', f_d),          article('E', f_e),
};

// B to E are one-page placeholders that the menu does not show.
const MenuItem reviews_items[] = {
    article('A', s_a), article('B', s_b), article('C', s_c),
    article('D', s_d), article('E', s_e), article('F', s_f),
};

const MenuItem humor_items[] = {
    article('A', h_a),
    article('B', h_b),
    article('C', h_c),
};

// D is a placeholder that the menu does not show.
const MenuItem roundabout_items[] = {
    article('A', r_a),
    article('B', r_b),
    article('C', r_c),
    article('D', r_d),
};

const MenuItem writers_items[] = {
    article('A', w_a),
    article('B', w_b),
    article('C', w_c),
};

const MenuItem ads_items[] = {
    picture('A', b_a), picture('B', b_b), picture('C', b_c), picture('D', b_d), picture('E', b_e),
    picture('F', b_f), picture('G', b_g), picture('H', b_h), picture('J', b_j), picture('K', b_k),
};

// In the order of the cover, row by row.
const Section sections[] = {
    {'W', SECTION_MENU, w_menu, writers_items, {}},
    {'A', SECTION_NOTICE, nullptr, {}, a_notice},
    {'F', SECTION_MENU, f_menu, fillers_items, {}},
    {'B', SECTION_MENU, b_menu, ads_items, {}},
    {'R', SECTION_MENU, r_menu, roundabout_items, {}},
    {'S', SECTION_MENU, s_menu, reviews_items, {}},
    {'N', SECTION_NOTICE, nullptr, {}, n_notice},
    {'V', SECTION_MENU, v_menu, views_items, {}},
    {'H', SECTION_MENU, h_menu, humor_items, {}},
    {'E', SECTION_MENU, e_menu, editorial_items, {}},
};

}  // namespace

const Issue dialpaper_issue = {
    {main_title, main_masthead},
    main_cover,
    main_help_menu,
    main_help_article,
    sections,
    {farewell_poem, farewell_board, farewell_closing},
    "\x1b[0;m",
};

}  // namespace issue
