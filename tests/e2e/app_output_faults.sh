# Standard error or output that cannot be written: a diagnostic that cannot be written changes
# nothing (the program neither dies of SIGPIPE nor changes its exit status); the output of the
# printing options that cannot be written (a full disk, a closed pipe, no standard output) is a
# failure, said in one line, status 1.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

# Opens file descriptor 4 as the writing end of a pipe that no one reads.
mkfifo "$E2E_WORK/pipe"
exec 3<>"$E2E_WORK/pipe" 4>"$E2E_WORK/pipe" 3<&-

"$PIXBROOK" --bogus 2>&4
status=$?
[ "$status" = 2 ] || e2e_fail "a bad option with a closed standard error ended with status $status"
# Every line the program writes on standard error starts with the same spelling of its name.
"$PIXBROOK" --bogus 2>"$E2E_WORK/err"
[ "$(cat "$E2E_WORK/err")" = "Pixbrook: unknown option '--bogus'
Try 'pixbrook --help'." ] || e2e_fail "a bad option said: $(cat "$E2E_WORK/err")"

e2e_start_xvfb 1024 768
e2e_temp_home

for option in --help --version --list-monitors; do
  for sink in full closed pipe; do
    case $sink in
      full) "$PIXBROOK" "$option" >/dev/full 2>"$E2E_WORK/err" ;;
      closed) "$PIXBROOK" "$option" >&- 2>"$E2E_WORK/err" ;;
      pipe) "$PIXBROOK" "$option" >&4 2>"$E2E_WORK/err" ;;
    esac
    status=$?
    [ "$status" = 1 ] || e2e_fail "$option to a $sink output ended with status $status"
    [ "$(wc -l <"$E2E_WORK/err")" = 1 ] && grep -q '^Pixbrook: cannot write to standard output' "$E2E_WORK/err" ||
      e2e_fail "$option to a $sink output said: $(cat "$E2E_WORK/err")"
  done
done
# A warning at start-up, and the exit's click with a sound driver that does not exist.
E2E_TRACE="$E2E_WORK/trace.log"
: >"$E2E_TRACE"
PIXBROOK_TOUCH=sometimes SDL_AUDIODRIVER=none-such PIXBROOK_TRACE=1 PIXBROOK_TRACE_FILE="$E2E_TRACE" \
  "$PIXBROOK" 2>&4 &
E2E_PID=$!
app_wait_screen "gallery 0"
e2e_key x
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "X with a closed standard error ended with status $E2E_STATUS"
exit 0
