# At 16 bits per pixel the program says so in its own message box before anything else, and
# ends with a non-zero status when the box is dismissed, having written nothing.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768 16
e2e_temp_home
app_start
e2e_wait_file_line "$E2E_TRACE" '^error-box Minimum color quality is 24 bits per pixel!$' 15
app_dismiss_box
e2e_wait_exit 10
[ "$E2E_STATUS" -ne 0 ] || e2e_fail "the refusal ended with status 0"
grep -q 'Minimum video mode' "$E2E_TRACE" && e2e_fail "the size check ran after the depth check failed"
[ -e "$HOME/Documents" ] && e2e_fail "the documents folder was made"
exit 0
