# On an 899 x 600 screen the program shows the screen-size message (which names 1024 x 768)
# and ends with a non-zero status when it is dismissed; SIGTERM or SIGINT while the box is open
# end it with 128 + the signal's number, said on standard error.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 899 600
e2e_temp_home
app_start
e2e_wait_file_line "$E2E_TRACE" '^error-box Minimum video mode required is 1024 x 768!$' 15
app_dismiss_box
e2e_wait_exit 10
[ "$E2E_STATUS" -ne 0 ] || e2e_fail "the refusal ended with status 0"
[ -e "$HOME/Documents" ] && e2e_fail "the documents folder was made"

# A signal ends the program while the box waits for its answer, as it does anywhere else.
for signal in TERM INT; do
  app_start
  app_wait_box
  app_end_by_signal "$signal"
done
exit 0
