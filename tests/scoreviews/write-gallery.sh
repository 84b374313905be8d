#!/bin/sh
# write-gallery.sh SCORE-RENDER OUT-DIR SCORE...: draws each score's first measures into OUT-DIR
# and writes OUT-DIR/index.html showing them at full size. Fails when a score cannot be drawn.
set -eu
render=$1
out=$2
shift 2
mkdir -p "$out"
page="$out/index.html"
printf '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>Engraving</title></head><body>\n' >"$page"
for score in "$@"; do
  name=$(basename "$score" .xml)
  "$render" "$score" --measures 6 --screenshot "$out/$name.png"
  test -s "$out/$name.png"
  printf '<h2>%s</h2>\n<p><img src="%s.png" alt="%s"></p>\n' "$name" "$name" "$name" >>"$page"
done
printf '</body></html>\n' >>"$page"
