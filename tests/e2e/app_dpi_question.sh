# On a desktop at 144 DPI, no whole scale, the program asks whether to go on, in its own box on
# a server without core fonts. Return answers Yes (the focused button) and the gallery follows;
# Right moves the focus to No, and No ends the program with a non-zero status, having written
# nothing; SIGINT or SIGTERM while it waits end it as a signal does anywhere (128 + its number).
# At 192 DPI, a whole scale of 2, it asks nothing.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
# The resource database desktops publish on the root window, as xrdb would set it.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:	144' ||
  e2e_fail "could not set Xft.dpi"
question='^question-box Your screen resolution is not 96 DPI! Continue\?$'

app_start
e2e_wait_file_line "$E2E_TRACE" "$question" 15
app_dismiss_box Return
e2e_wait_file_line "$E2E_TRACE" '^answer yes$' 5
app_wait_screen "gallery 0"
e2e_key x
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "X after Yes ended with status $E2E_STATUS"

rm -rf "$HOME/Documents"
app_start
APP_SEEN=0
e2e_wait_file_line "$E2E_TRACE" "$question" 15
app_dismiss_box Right
xdotool key Return
e2e_wait_file_line "$E2E_TRACE" '^answer no$' 5
e2e_wait_exit 10
[ "$E2E_STATUS" -ne 0 ] || e2e_fail "No ended with status 0"
[ -e "$HOME/Documents/Tarnwell/Pixbrook/pix.dat" ] && e2e_fail "No still wrote the settings"

# A signal while the question waits is no answer: the program ends as on any signal.
for signal in INT TERM; do
  app_start
  e2e_wait_file_line "$E2E_TRACE" "$question" 15
  app_wait_box
  app_end_by_signal "$signal"
  [ -e "$HOME/Documents/Tarnwell/Pixbrook/pix.dat" ] && e2e_fail "SIG$signal wrote the settings"
done

xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:	192' ||
  e2e_fail "could not set Xft.dpi"
app_start
APP_SEEN=0
app_wait_screen "gallery 0"
grep -q '^question-box' "$E2E_TRACE" && e2e_fail "asked the DPI question at a whole scale"
app_quit "at 192 DPI"
exit 0
