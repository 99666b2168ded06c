# The help key with no opener on the PATH: a box in the program's window says where the user
# guide is; Return closes it and the gallery goes on; X then ends the program with status 0.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
mkdir -p "$E2E_WORK/nobin"
PATH="$E2E_WORK/nobin" app_start
app_wait_screen "gallery 0"
e2e_key h
e2e_wait_file_line "$E2E_TRACE" '^error-box .*xdg-open cannot be started.*The user guide is the file .*guide\.html' 5
app_dismiss_box
e2e_wait_until 5 eval '[ "$(grep -c "^screen " "$E2E_TRACE")" -ge 1 ]'
e2e_key x
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "X ended with status $E2E_STATUS"
exit 0
