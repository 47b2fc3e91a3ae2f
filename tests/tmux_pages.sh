#!/usr/bin/env bash
# Every page of every article and notice, read in a real terminal (tmux,
# 80x25, UTF-8) as a reader reads them: the letter on the cover, the item's
# letter, then D through to the end. After each key the pane must show the
# page's text on the rows the console model puts it (issue_text), and an
# empty page its key line on row 3.
#
#   tmux_pages.sh DIALPAPER_BINARY ISSUE_TEXT_BINARY
set -euo pipefail
binary=$1
issue_text=$2
sock="dialpaper-pages-$$"
session=reader
. "$(dirname "$0")/tmux_lib.sh"

"$issue_text" > "$work/text.tsv"
# One expected screen: its rows (ROW <tab> TEXT), whole rows for the bilingual
# one, moved up by what the reader's newline and the key line's scroll away (a
# page that ends on row 24 is scrolled up one row).
expected_rows() {
  awk -F'\t' -v l="$1" '$2 != l { next }
    $1 == "row" { rows[++n] = $3; texts[n] = $4; whole = 1 }
    $1 == "en" { en[++m] = $3; ent[m] = $4 }
    $1 == "cursor" { shift = $3 + 2 - 25; if (shift < 0 || l !~ / page /) shift = 0 }
    END {
      if (!whole) { n = m; for (i = 1; i <= m; ++i) { rows[i] = en[i]; texts[i] = ent[i] } }
      for (i = 1; i <= n; ++i) if (rows[i] - shift >= 1) print rows[i] - shift "\t" texts[i]
    }' "$work/text.tsv"
}

# A cell one colour covers whole (a full block, or a half block or shade of
# one colour on the same) is drawn as a blank in that colour, so that no
# seam shows between rows: in the pane's text, blocks and shades may read as
# blanks. (The painter's own tests hold every cell.)
blocks_as_blanks() { sed 's/[█▓▒░▀▄▌▐]/ /g; s/ *$//'; }

# Waits until the pane shows the screen LABEL (5 s at most), then settles.
wait_for_screen() {
  expected_rows "$1" | blocks_as_blanks > "$work/want"
  for _ in $(seq 250); do
    tmux_ capture-pane -p -t reader | blocks_as_blanks > "$work/pane"
    if [ -s "$work/want" ]; then
      # a page is written in full once its key line, written after it, shows
      if awk -F'\t' 'NR == FNR { pane[FNR] = $0; next } pane[$1] != $2 { bad = 1 } END { exit bad }' \
        "$work/pane" "$work/want" &&
        { [[ $1 != *" page "* ]] || grep -q '<ESC>Quit this article' "$work/pane"; }; then
        settle
        return 0
      fi
    elif sed -n 3p "$work/pane" | grep -q '^   <D>Pgdown'; then
      settle
      return 0
    fi
    sleep 0.02
  done
  fail "$1 never showed as it should"
}

press() {
  tmux_ send-keys -t reader "$1"
  wait_for_screen "$2"
}

tmux_ -f /dev/null new-session -d -s reader -x 80 -y 25 "'$binary' /0"
tmux_ set -t reader status off
wait_for_screen cover

# The articles: labels "S-I page N", in the order issue_text prints them.
pages=0
articles=$(awk -F'\t' '$2 ~ /^[A-Z]-[A-Z] page [0-9]+$/ { split($2, p, " "); print p[1] }' \
  "$work/text.tsv" | uniq)
for article in $articles; do
  section=${article%-*} item=${article#*-}
  count=$(awk -F'\t' -v a="$article" '$2 ~ "^" a " page " { split($2, p, " "); print p[3] }' \
    "$work/text.tsv" | sort -n | tail -1)
  last=$((count))
  press "$section" "$section menu"
  press "$item" "$article page 0"
  for ((p = 1; p <= last; ++p)); do press d "$article page $p"; done
  pages=$((pages + last + 1))
  press d "$section menu"
  press r cover
done

# The notice sections, from the cover, D through to the cover again.
for section in A N; do
  count=$(awk -F'\t' -v s="$section" '$2 ~ "^" s " notice page " { split($2, p, " "); print p[4] }' \
    "$work/text.tsv" | sort -n | tail -1)
  press "$section" "$section notice page 0"
  for ((p = 1; p <= count; ++p)); do press d "$section notice page $p"; done
  pages=$((pages + count + 1))
  press d cover
done
echo "tmux pages: $pages pages read"
echo "tmux pages: 1 passed, 0 failed"
