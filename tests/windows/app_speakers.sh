# The speaker test of pixbrook.exe under Wine, heard through SDL's disk output: the left, right
# and centre clips, each on its own channels, once each, with nothing else loud.
here=$(dirname "$0")
. "$here/wine-helpers.bash"

e2e_start_xvfb 1024 768
wine_setup
audio="$E2E_WORK/audio.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$(winepath -w "$audio")" wine_app_start --show 25,6
e2e_wait_until 60 app_has_screen "test 25,6" || e2e_fail "no speaker test: $(tail -3 "$E2E_WORK/stderr.log")"
wine_focus
# The three clips take a second each; SDL's disk output writes no faster than it plays.
sleep 4.5
e2e_key x
e2e_wait_exit 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
[ -s "$audio" ] || e2e_fail "nothing was written to SDL's disk output"

app_sounds "$audio" 22050 >"$E2E_WORK/sounds.txt"
e2e_log "sounds (first frame, frames, peak left, peak right, unequal frames):"
cat "$E2E_WORK/sounds.txt" >&2
app_speaker_words "$E2E_WORK/sounds.txt"
[ "$APP_LEFT" -lt "$APP_RIGHT" ] && [ "$APP_RIGHT" -lt "$APP_CENTRE" ] ||
  e2e_fail "the words are not in the order left, right, centre"
exit 0
