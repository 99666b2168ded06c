# The registry's EDID search under Wine: monitors written into the DISPLAY key with `reg add`;
# pixbrook-cli.exe info and pixbrook.exe's information panel show the thirteen EDID rows that
# the Linux pixbrook-cli edid decodes from the same bytes. A monitor that is not attached (no
# Control key) is ignored; of two attached monitors the one enumerated last wins, unless the
# display device that shows the screen leads to one of them.
here=$(dirname "$0")
. "$here/wine-helpers.bash"
e2e_start_xvfb 1024 768
wine_setup

base='HKLM\SYSTEM\CurrentControlSet\Enum\DISPLAY'
models=(PBX0001 PBX0002 PBX0003)
own=""  # Wine's own monitor instance, of the display device that shows the screen
remove_models() {
  for m in "${models[@]}"; do wine_reg delete "$base\\$m" /f; done
  if [ -n "$own" ]; then
    wine_reg delete "$own\\Control" /f
    wine_reg delete "$own\\Device Parameters" /v EDID /f
  fi
}
remove_models
trap 'wine_status=$?; remove_models; wineserver -k >/dev/null 2>&1; (exit $wine_status); e2e_cleanup' EXIT

# The hex bytes of an EDID file as one line.
hex_of() { od -An -v -tx1 "$1" | tr -d ' \n'; }
# add_monitor MODEL ATTACHED EDID_FILE [HARDWARE_ID]
add_monitor() {
  local key="$base\\$1\\5&1a2b3c&0&UID$RANDOM"
  wine_reg add "$key" /v HardwareID /t REG_MULTI_SZ /d "${4:-MONITOR\\$1}" /f || e2e_fail "reg add $key"
  [ "$2" = yes ] && wine_reg add "$key\\Control" /f
  wine_reg add "$key\\Device Parameters" /v EDID /t REG_BINARY /d "$(hex_of "$3")" /f ||
    e2e_fail "reg add EDID"
}

# Two EDIDs from the fixture: the monitor itself, and the same block with another serial text.
fixture="$PIXBROOK_SOURCE_DIR/tests/fuzz/corpus/seed-xrandr.txt"
printf "$(sed -n 's/^[[:space:]]*\([0-9a-f]\{32\}\)$/\1/p' "$fixture" | tr -d '\n' | sed 's/../\\x&/g')" \
  >"$E2E_WORK/dell.bin"
[ "$(stat -c %s "$E2E_WORK/dell.bin")" = 128 ] || e2e_fail "the fixture holds no 128-byte EDID"
sed 's/F525M1AB123L/Z999Z9ZZ999Z/' "$E2E_WORK/dell.bin" >"$E2E_WORK/other.bin"

expected_rows() {  # the Linux decoding of an EDID file (the Windows one when no Linux build)
  if [ -n "${PIXBROOK_LINUX_CLI:-}" ] && [ -x "$PIXBROOK_LINUX_CLI" ]; then
    LC_ALL=C "$PIXBROOK_LINUX_CLI" edid "$1"
  else
    wine_run "$PIXBROOK_CLI_EXE" edid "$1" | tr -d '\r'
  fi
}
# info's rows 7 to 19: the thirteen EDID rows, after the six of the video mode.
info_edid_rows() { wine_run "$PIXBROOK_CLI_EXE" info 2>"$E2E_WORK/info.err" | tr -d '\r' | sed -n 7,19p; }

# An attached monitor; one that was attached once, enumerated after it, is ignored.
add_monitor PBX0001 yes "$E2E_WORK/dell.bin" 'MONITOR\PBX0001'
add_monitor PBX0003 no "$E2E_WORK/other.bin"
expected_rows "$E2E_WORK/dell.bin" >"$E2E_WORK/expected.txt"
info_edid_rows >"$E2E_WORK/got.txt"
grep -q '^Model type: DELL U2412M$' "$E2E_WORK/expected.txt" || e2e_fail "the reference decoding is wrong"
diff "$E2E_WORK/expected.txt" "$E2E_WORK/got.txt" >&2 || e2e_fail "info's EDID rows differ from edid's"

# A second attached monitor enumerated later wins; its hardware ID says Monitor in capitals.
add_monitor PBX0002 yes "$E2E_WORK/other.bin" 'Display\PBX0002'
expected_rows "$E2E_WORK/other.bin" >"$E2E_WORK/expected2.txt"
# Its hardware ID does not name a monitor: still the first one's rows.
info_edid_rows >"$E2E_WORK/got2.txt"
diff "$E2E_WORK/expected.txt" "$E2E_WORK/got2.txt" >&2 || e2e_fail "an instance that is no monitor was read"
wine_reg delete "$base\\PBX0002" /f
add_monitor PBX0002 yes "$E2E_WORK/other.bin" 'MONITOR\PBX0002'
info_edid_rows >"$E2E_WORK/got3.txt"
diff "$E2E_WORK/expected2.txt" "$E2E_WORK/got3.txt" >&2 || e2e_fail "the last attached monitor did not win"
grep -q '^Serial number: Z999Z9ZZ999Z$' "$E2E_WORK/got3.txt" || e2e_fail "not the second monitor's serial"

# The monitor under test: \\.\DISPLAY1 leads to Wine's own monitor instance. Attached and
# with an EDID, it is shown although another attached monitor comes last in the search.
own=$(wine_run reg query "$base\\Default_Monitor" 2>/dev/null | tr -d '\r' |
  grep -m1 -i '^HKEY_LOCAL_MACHINE\\.*\\Default_Monitor\\' | sed 's/^HKEY_LOCAL_MACHINE/HKLM/')
[ -n "$own" ] || e2e_fail "Wine made no monitor instance under $base\\Default_Monitor"
wine_reg add "$own\\Control" /f || e2e_fail "reg add $own\\Control"
wine_reg add "$own\\Device Parameters" /v EDID /t REG_BINARY /d "$(hex_of "$E2E_WORK/dell.bin")" /f ||
  e2e_fail "reg add EDID"
info_edid_rows >"$E2E_WORK/got4.txt"
diff "$E2E_WORK/expected.txt" "$E2E_WORK/got4.txt" >&2 || e2e_fail "the display device's monitor was not shown"
# The program's information panel, filled at start-up, shows the same rows.
wine_app_start
e2e_wait_until 60 app_has_screen "gallery 0" || e2e_fail "no gallery: $(tail -3 "$E2E_WORK/stderr.log")"
sed -n 's/^info-row //p' "$E2E_TRACE" >"$E2E_WORK/panel.txt"
diff "$E2E_WORK/expected.txt" "$E2E_WORK/panel.txt" >&2 || e2e_fail "the panel's EDID rows differ from edid's"
wine_focus
e2e_key x
e2e_wait_exit 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
wine_run "$PIXBROOK_CLI_EXE" info --monitor 1 | tr -d '\r' | tail -1 >"$E2E_WORK/connector.txt"
grep -qxF "Connector: monitor ${own#*\\DISPLAY\\}, matched by the display device \\\\.\\DISPLAY1" \
  "$E2E_WORK/connector.txt" || e2e_fail "info --monitor 1 says: $(cat "$E2E_WORK/connector.txt")"
# Detached, it leaves the choice to the search again.
wine_reg delete "$own\\Control" /f
info_edid_rows >"$E2E_WORK/got5.txt"
diff "$E2E_WORK/expected2.txt" "$E2E_WORK/got5.txt" >&2 || e2e_fail "a detached monitor was matched"
wine_run "$PIXBROOK_CLI_EXE" info --monitor 1 | tr -d '\r' | tail -1 | grep -q "no connector matched" ||
  e2e_fail "a detached monitor was matched by its display device"

# An EDID stored as text is refused with the error text, the EDID rows empty, status 2.
wine_reg delete "$base\\PBX0002" /f
key="$base\\PBX0002\\5&1a2b3c&0&UID1"
wine_reg add "$key" /v HardwareID /t REG_MULTI_SZ /d 'MONITOR\PBX0002' /f
wine_reg add "$key\\Control" /f
wine_reg add "$key\\Device Parameters" /v EDID /t REG_SZ /d 'not bytes' /f
status=0
wine_run "$PIXBROOK_CLI_EXE" info >"$E2E_WORK/text.out" 2>"$E2E_WORK/text.err" || status=$?
[ "$status" = 2 ] || e2e_fail "a text EDID gave status $status"
grep -q "Invalid data type for 'EDID'" "$E2E_WORK/text.err" || e2e_fail "no error text: $(cat "$E2E_WORK/text.err")"
tr -d '\r' <"$E2E_WORK/text.out" | grep -q '^Model type: $' || e2e_fail "the EDID rows were not left empty"
exit 0
