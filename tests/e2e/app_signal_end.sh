# A run ended by SIGTERM in the gallery ends with 143, says so, and leaves nothing else on
# standard error: in the sanitizer build no leak report (the system D-Bus library's memory is
# left aside by tests/lsan.supp) may turn the clean end into a failure.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
app_start
app_wait_screen "gallery 0"
app_end_by_signal TERM
if grep -q 'Sanitizer' "$E2E_WORK/stderr.log"; then
  e2e_fail "a sanitizer report: $(grep -m3 -A3 'Sanitizer' "$E2E_WORK/stderr.log")"
fi
exit 0
