# Helpers for the Windows build's end-to-end tests, with those of tests/e2e (lib.sh and
# app-helpers.bash, sourced here): the programs run under Wine in the build's Wine prefix, one
# test at a time; the prefix's Wine server is stopped when a script ends, so the next one
# starts with its own display.
#
#   wine_setup                  WINEPREFIX and friends; the prefix made when missing
#   wine_run PROGRAM.exe ARGS   run a Windows program in the foreground
#   wine_app_start ARGS         start pixbrook.exe in the background, tracing to E2E_TRACE
#   wine_focus                  give the program's window the keyboard
#   wine_documents              the Documents folder of the prefix's user, as a Unix path
#   wine_reg ARGS...            the registry tool of the prefix (reg add, reg delete)
#   linux_render F V OUT.png    the Linux pixbrook-cli's render at the server's size
#
# Wine lists this machine's own font files (Z:\usr\share\fonts) in the prefix's font list and
# none of its own TrueType faces, so the Windows build draws text with the files fontconfig
# gives the Linux build: Liberation Sans and DejaVu Sans, through its stand-ins for Arial,
# Tahoma and Verdana.

wine_helpers_dir=$(dirname "${BASH_SOURCE[0]}")
. "$wine_helpers_dir/../e2e/lib.sh"
. "$wine_helpers_dir/../e2e/app-helpers.bash"

: "${PIXBROOK_EXE:?}" "${PIXBROOK_CLI_EXE:?}" "${PIXBROOK_WINEPREFIX:?}" "${PIXBROOK_SOURCE_DIR:?}"
WINE_RUN="$PIXBROOK_SOURCE_DIR/tools/wine-run.sh"

wine_setup() {
  export WINEPREFIX=$PIXBROOK_WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  "$WINE_RUN" "$PIXBROOK_CLI_EXE" --version >/dev/null || e2e_fail "Wine cannot run pixbrook-cli.exe"
  trap 'wine_status=$?; wineserver -k >/dev/null 2>&1; (exit $wine_status); e2e_cleanup' EXIT
}

wine_run() { "$WINE_RUN" "$@"; }

# As app_start does for the Linux program: the trace goes to a file in the work folder, and
# the screens seen so far are none.
wine_app_start() {
  E2E_TRACE="$E2E_WORK/trace.log"
  : >"$E2E_TRACE"
  APP_SEEN=0
  PIXBROOK_TRACE=1 PIXBROOK_TRACE_FILE="$(winepath -w "$E2E_TRACE")" \
    e2e_start "$WINE_RUN" "$PIXBROOK_EXE" "$@"
}

# Without a window manager nobody gives Wine's window the keyboard; the test does.
wine_focus() {
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name Pixbrook | head -1)" ||
    e2e_fail "the program's window cannot be focused"
}

# A write that fails is tried once more a second later, with reg's own words on stderr: in one
# run of about thirty a `reg add` of a new key failed once and not again.
wine_reg() {
  local err
  err=$("$WINE_RUN" reg "$@" 2>&1) && return 0
  [ "$1" = add ] || return 1
  e2e_log "reg $1 failed (${err//$'\r'/}); once more"
  sleep 1
  "$WINE_RUN" reg "$@" >/dev/null 2>&1
}

wine_documents() {
  local folder
  folder=$("$WINE_RUN" cmd /c echo '%USERPROFILE%' 2>/dev/null | tr -d '\r')
  echo "$(winepath -u "$folder" 2>/dev/null)/Documents"
}

# The Linux program's render is the reference; without a Linux build at hand, the Windows
# program's own (rendered under Wine) stands in.
linux_render() {
  local out=$3
  if [ -n "${PIXBROOK_LINUX_CLI:-}" ] && [ -x "$PIXBROOK_LINUX_CLI" ]; then
    "$PIXBROOK_LINUX_CLI" render "$1" "$2" "${E2E_WIDTH}x${E2E_HEIGHT}" "$out"
  else
    wine_run "$PIXBROOK_CLI_EXE" render "$1" "$2" "${E2E_WIDTH}x${E2E_HEIGHT}" "$out"
  fi || e2e_fail "render $1 $2 failed"
}
