# pixbrook.exe under Wine on a 1920x1080 Xvfb screen opens into the gallery, and the screen
# equals the Linux program's gallery pixel for pixel; a thumbnail click shows its test, the
# arrow keys step, and every test screen beneath the bar equals the Linux pixbrook-cli's render;
# X ends it with status 0 and pix.dat is written in the Documents folder of the prefix's user.
here=$(dirname "$0")
. "$here/wine-helpers.bash"
[ -x "${PIXBROOK_LINUX:-}" ] || e2e_fail "PIXBROOK_LINUX names no Linux pixbrook"

e2e_start_xvfb 1920 1080
wine_setup

# The reference: the Linux program's gallery on the same screen, in a home of its own.
(
  e2e_temp_home
  PIXBROOK=$PIXBROOK_LINUX app_start
  app_wait_screen "gallery 0"
  e2e_screenshot "$E2E_WORK/linux-gallery.png"
  e2e_key x
  e2e_wait_exit 10
) || e2e_fail "the Linux program's gallery could not be taken"

settings="$(wine_documents)/Tarnwell/Pixbrook/pix.dat"
rm -f "$settings"
wine_app_start
e2e_wait_until 60 app_has_screen "gallery 0" || e2e_fail "no gallery: $(tail -3 "$E2E_WORK/stderr.log")"
APP_SEEN=$(grep -c '^screen ' "$E2E_TRACE")
e2e_expect_screen "$E2E_WORK/linux-gallery.png"
wine_focus

read -r x y < <(app_thumbnail_centre 3 3)
e2e_click "$x" "$y"
app_wait_screen "test 3,3"
expect_test() {
  linux_render "$1" "$2" "$E2E_WORK/linux-$1-$2.png"
  e2e_expect_screen "$E2E_WORK/linux-$1-$2.png" "$(app_below_bar)"
}
expect_test 3 3
for step in "Right 3 4" "Down 4 4"; do
  set -- $step
  e2e_key "$1"
  app_wait_screen "test $2,$3"
  expect_test "$2" "$3"
done

e2e_key Escape
app_wait_screen "gallery 0"
e2e_key x
e2e_wait_exit 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
[ "$(stat -c %s "$settings" 2>/dev/null)" = 4 ] || e2e_fail "no four-byte $settings"
exit 0
