#!/usr/bin/env bash
# Every word the issue shows, checked by hunspell: English against en_US, the
# French column of the bilingual article against fr_FR, both with the issue's
# own word list (invented names and the trade's jargon). Tokens with digits
# (300K, 32bis, 386SX) are figures, not words, and are not checked.
#
#   spelling.sh ISSUE_TEXT_BINARY WORDS_DIR
set -euo pipefail
issue_text=$1
words_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v hunspell >/dev/null || { echo "FAIL: hunspell is not installed"; exit 1; }
cat "$words_dir"/*.txt > "$work/words.dic"
"$issue_text" > "$work/text.tsv"
[ -s "$work/text.tsv" ] || { echo "FAIL: no text from $issue_text"; exit 1; }

status=0
for lang in en:en_US fr:fr_FR; do
  code=${lang%%:*} dictionary=${lang#*:}
  awk -F'\t' -v c="$code" '$1 == c { print $4 }' "$work/text.tsv" > "$work/$code.txt"
  hunspell -l -i utf-8 -d "$dictionary" -p "$work/words.dic" < "$work/$code.txt" |
    grep -v '[0-9]' | sort -u > "$work/$code.bad" || true
  while read -r word; do
    status=1
    where=$(awk -F'\t' -v c="$code" -v w="$word" '$1 == c && index($4, w) { print $2 }' \
      "$work/text.tsv" | sort -u | head -3 | paste -sd, -)
    echo "misspelled ($dictionary): $word   in $where"
  done < "$work/$code.bad"
done
checked=$(wc -l < "$work/text.tsv")
if [ $status -eq 0 ]; then
  echo "spelling: $checked rows checked, no unknown words"
fi
exit $status
