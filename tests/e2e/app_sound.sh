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

sounds() { app_sounds "$SDL_DISKAUDIOFILE" "$rate"; }
frames_written() { echo $(( $(stat -c %s "$SDL_DISKAUDIOFILE") / 4 )); }

app_start
app_wait_screen "gallery 0"
[ -e "$SDL_DISKAUDIOFILE" ] && e2e_fail "the sound output opened before the first sound"
read -r x y <<<"$((47 + 470 + 22)) $((84 + 7 + 22))"  # the next-page button
e2e_click "$x" "$y"
sleep 0.3
for page in 2 3 4 5; do  # page turns leave no trace line; the thumbnail's test below shows
  e2e_key Down           # that they happened; apart, so that each click stands alone
  sleep 0.3
done
e2e_click $(app_thumbnail_centre 25 6)
app_wait_screen "test 25,6"
app_expect_test 25 6
# SDL's disk output writes at about the clip rate, slower when the machine is busy: its own
# pace over the three seconds of the sequence turns frames back into seconds.
paced_from=$(frames_written) paced_ns=$(date +%s%N)
sleep 3
paced_frames=$(( $(frames_written) - paced_from )) paced_ms=$(( ($(date +%s%N) - paced_ns) / 1000000 ))
sleep 0.6

# Sound effects off: the settings key clicks, the toggle and the close button then do not.
e2e_key Escape
app_wait_screen "gallery 5"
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

# Then four more clicks, left, right, centre, and the settings key's click; every sound but the
# spoken words is a click; nothing after quiet_from.
app_speaker_words "$E2E_WORK/sounds.txt"
l=$APP_LEFT r=$APP_RIGHT c=$APP_CENTRE
loud=$APP_LOUD
for pair in "$l $r" "$r $c"; do
  set -- $pair
  ms=$(( ($2 - $1) * paced_ms / paced_frames ))
  e2e_log "words $ms ms apart (output pace $paced_frames frames in $paced_ms ms)"
  (( ms > 850 && ms < 1150 )) ||
    e2e_fail "words at frames $1 and $2 are $ms ms apart, not about one second"
done
clicks_before=$(awk -v p=$loud -v l="$l" '$3 <= p && $4 <= p && $2 <= 704 && $5 == 0 && $1 < l' "$E2E_WORK/sounds.txt" | wc -l)
clicks_after=$(awk -v p=$loud -v c="$c" '$3 <= p && $4 <= p && $2 <= 704 && $5 == 0 && $1 > c' "$E2E_WORK/sounds.txt" | wc -l)
[ "$clicks_before" = 5 ] && [ "$clicks_after" = 1 ] &&
  [ "$(wc -l <"$E2E_WORK/sounds.txt")" = 9 ] ||
  e2e_fail "expected five clicks before the words and one after, and no other sound"
awk -v q="$quiet_from" '$1 + $2 > q' "$E2E_WORK/sounds.txt" | grep -q . &&
  e2e_fail "sound after sound effects were turned off"

# Without a sound output: one line on standard error, and the program runs on.
export SDL_AUDIODRIVER=no-such-driver
rm -f "$SDL_DISKAUDIOFILE"
app_start
APP_SEEN=0
app_wait_screen "gallery 0"
e2e_key Down Down Down Down Down
e2e_click $(app_thumbnail_centre 25 6)
app_wait_screen "test 25,6"
sleep 1.2
e2e_key Escape
app_wait_screen "gallery 5"
app_quit "without a sound output"
[ "$(grep -c 'no sound output' "$E2E_WORK/stderr.log")" = 1 ] ||
  e2e_fail "standard error: $(cat "$E2E_WORK/stderr.log")"
exit 0
