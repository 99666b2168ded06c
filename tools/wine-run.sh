#!/bin/bash
# Runs a Windows program under Wine, in the Wine prefix PIXBROOK_WINEPREFIX (made on first use,
# once even when several tests start together). Exit status: the program's.
set -euo pipefail
export WINEPREFIX=${PIXBROOK_WINEPREFIX:?PIXBROOK_WINEPREFIX names the Wine prefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing here needs them, and Wine would offer to download them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/.made" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.made"
  fi
) 9>"$WINEPREFIX.lock"
# Wine names files on the Unix side in the locale's character set, and the C locale has no
# letters beyond ASCII: the Windows program's non-ASCII paths need UTF-8 there.
case "${LC_ALL:-}" in C | POSIX) export LC_ALL=C.UTF-8 ;; esac
# A Linux video driver (x11, wayland) means nothing to the Windows SDL, which draws through Wine.
case "${SDL_VIDEODRIVER:-}" in x11 | wayland) unset SDL_VIDEODRIVER ;; esac
exec wine "$@"
