# Sound through SDL's disk output: tool-bar clicks while sound effects are on, the speaker
# test's left, right and centre clips one second apart each on its own channels, and silence
# once sound effects are off.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
rate=22050

# The output's sounds: runs of frames with a non-zero sample, joined across gaps shorter than
# 0.2 s. One line each: first frame, frames, peak left, peak right, frames whose channels differ.
sounds() {
  od -An -v -td2 -w4 "$SDL_DISKAUDIOFILE" | awk -v gap=$((rate / 5)) '
    function flush() { if (n) print start, last - start + 1, pl, pr, diff; n = 0 }
    { l = $1 < 0 ? -$1 : $1; r = $2 < 0 ? -$2 : $2
      if (l || r) {
        if (n && NR - 1 - last > gap) flush()
        if (!n) { start = NR - 1; pl = pr = diff = 0 }
        n = 1; last = NR - 1
        if (l > pl) pl = l; if (r > pr) pr = r; if ($1 != $2) diff++
      } }
    END { flush() }'
}
frames_written() { echo $(( $(stat -c %s "$SDL_DISKAUDIOFILE") / 4 )); }

app_start
app_wait_screen "gallery 0"
[ -e "$SDL_DISKAUDIOFILE" ] && e2e_fail "the sound output opened before the first sound"
read -r x y <<<"$((47 + 470 + 22)) $((84 + 7 + 22))"  # the next-page button
e2e_click "$x" "$y"
app_wait_screen "gallery 1"
sleep 0.3
for page in 2 3 4 5; do
  e2e_key Down
  app_wait_screen "gallery $page"
done
e2e_click $(app_thumbnail_centre 25 6)
app_wait_screen "test 25,6"
app_expect_test 25 6
sleep 3.6

# Sound effects off: the settings key clicks, the toggle and the close button then do not.
e2e_key s
app_wait_screen settings
e2e_click 446 322
e2e_click 750 252
app_wait_screen "gallery 5"
sleep 0.3
quiet_from=$(frames_written)
e2e_click "$x" "$y"  # next page: on page 5 it only clicks
sleep 0.3
e2e_key x
e2e_wait_exit 10
[ "$(app_settings_bytes)" = "0 0 1 1" ] || e2e_fail "settings saved as $(app_settings_bytes)"

sounds >"$E2E_WORK/sounds.txt"
e2e_log "sounds (first frame, frames, peak left, peak right, unequal frames):"
cat "$E2E_WORK/sounds.txt" >&2

# The first sound is the button's click: short, the same on both channels.
read -r start frames pl pr diff <"$E2E_WORK/sounds.txt"
[ "$frames" -le 704 ] && [ "$pl" -gt 1000 ] && [ "$diff" = 0 ] ||
  e2e_fail "the first sound is not the click"

# Then clicks, left, right, centre, and the settings key's click; nothing after quiet_from.
left=$(awk '$4 == 0 && $3 > 1000' "$E2E_WORK/sounds.txt")
right=$(awk '$3 == 0 && $4 > 1000' "$E2E_WORK/sounds.txt")
centre=$(awk '$5 == 0 && $2 > 5000' "$E2E_WORK/sounds.txt")
[ "$(wc -l <<<"$left")" = 1 ] && [ -n "$left" ] || e2e_fail "no single left-only sound"
[ "$(wc -l <<<"$right")" = 1 ] && [ -n "$right" ] || e2e_fail "no single right-only sound"
[ "$(wc -l <<<"$centre")" = 1 ] && [ -n "$centre" ] || e2e_fail "no single sound on both channels"
l=${left%% *} r=${right%% *} c=${centre%% *}
for pair in "$l $r" "$r $c"; do
  set -- $pair
  (( $2 - $1 > rate * 8 / 10 && $2 - $1 < rate * 12 / 10 )) ||
    e2e_fail "sounds at frames $1 and $2 are not about one second apart"
done
[ "$(awk '$2 > 5000' "$E2E_WORK/sounds.txt" | wc -l)" = 3 ] || e2e_fail "other long sounds"
awk -v c="$c" '$1 > c' "$E2E_WORK/sounds.txt" | grep -q . || e2e_fail "the settings key did not click"
awk -v q="$quiet_from" '$1 + $2 > q' "$E2E_WORK/sounds.txt" | grep -q . &&
  e2e_fail "sound after sound effects were turned off"
exit 0
