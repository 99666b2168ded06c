# The settings faults a user meets, one table: each start ends with the previous settings intact
# or the defaults, at most one box (drawn inside the screen), and a program that goes on and
# ends with status 0 on X. Faults that need a file system of their own (a read-only home, a full
# disk) run where a tmpfs can be mounted and are reported as skipped elsewhere.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
DATA="$HOME/Documents/Tarnwell/Pixbrook"
MOUNTED=""
cleanup_mount() { if [ -n "$MOUNTED" ]; then umount "$MOUNTED" 2>/dev/null; MOUNTED=""; fi; }
# The harness's clean-up reads the script's status from $?: hand it on past the unmount.
trap 'status=$?; cleanup_mount; (exit $status); e2e_cleanup' EXIT

# Names of the program's temporary files in the data folder, one a line.
data_temporaries() { ls -A "$DATA" 2>/dev/null | grep -E '^\.pbtmp-[A-Za-z0-9]{6}$'; }

fresh_home() {
  cleanup_mount
  chmod -R u+w "$HOME" 2>/dev/null
  rm -rf "$HOME"
  mkdir -p "$HOME"
}

# A tmpfs of the given size on $HOME; false where mounting is not allowed.
home_on_tmpfs() {
  mount -t tmpfs -o "size=$1" tmpfs "$HOME" 2>/dev/null || return 1
  MOUNTED="$HOME"
}

setup_missing() { :; }
setup_short() { mkdir -p "$DATA"; printf '\000\001' >"$DATA/pix.dat"; }
setup_directory() { mkdir -p "$DATA/pix.dat"; }
setup_folder_is_file() { mkdir -p "$(dirname "$DATA")"; : >"$DATA"; }
setup_read_only_home() {
  if home_on_tmpfs 1m; then
    mkdir -p "$DATA"; printf '\000\000\001\000' >"$DATA/pix.dat"
    mount -o remount,ro "$HOME"
  elif [ "$(id -u)" != 0 ]; then  # no mount: permissions do it for anyone but the superuser
    mkdir -p "$DATA"; printf '\000\000\001\000' >"$DATA/pix.dat"
    chmod a-w "$DATA"
  else
    return 1
  fi
}
setup_read_only_file() { mkdir -p "$DATA"; printf '\000\000\001\000' >"$DATA/pix.dat"; chmod 444 "$DATA/pix.dat"; }
setup_full_disk() {
  home_on_tmpfs 64k || return 1
  mkdir -p "$DATA"; printf '\000\000\001\000' >"$DATA/pix.dat"
  dd if=/dev/zero of="$HOME/filler" bs=4k 2>/dev/null || true
}

# name ; set-up ; box text (regex, empty: no box) ; pix.dat bytes afterwards (empty: not a file)
CASES=(
  "missing;setup_missing;;1 0 1 1"
  "short;setup_short;;1 0 1 1"
  "a directory;setup_directory;could not be read .*pix\.dat: it is a directory;"
  "data folder a file;setup_folder_is_file;could not be saved .*cannot make folder .*a file of that name is in the way;"
  "read-only home;setup_read_only_home;could not be saved .*(Read-only file system|Permission denied);0 0 1 0"
  "read-only pix.dat;setup_read_only_file;could not be saved .*pix\.dat: it is read-only;0 0 1 0"
  "full disk;setup_full_disk;could not be saved .*No space left on device;0 0 1 0"
)

for row in "${CASES[@]}"; do
  IFS=';' read -r name setup box bytes <<<"$row"
  fresh_home
  if ! "$setup"; then e2e_log "skipped '$name': no tmpfs can be mounted here"; continue; fi
  app_start
  APP_SEEN=0
  if [ -n "$box" ]; then
    e2e_wait_file_line "$E2E_TRACE" "^error-box .*$box" 15
    app_wait_box 1
    app_dismiss_box
  fi
  app_wait_screen "gallery 0"
  e2e_key x
  e2e_wait_exit 10
  [ "$E2E_STATUS" = 0 ] || e2e_fail "$name: X ended with status $E2E_STATUS"
  shown=$(grep -c '^box-shown ' "$E2E_TRACE")
  [ "$shown" = "$([ -n "$box" ] && echo 1 || echo 0)" ] || e2e_fail "$name: $shown boxes"
  if [ -n "$bytes" ]; then
    [ "$(app_settings_bytes)" = "$bytes" ] || e2e_fail "$name: pix.dat holds $(app_settings_bytes)"
  fi
  [ -z "$(data_temporaries)" ] || e2e_fail "$name: a temporary file was left"
  e2e_log "ok: $name"
done

# Killed at any moment of start-up, many times: the settings stay whole, and the next start
# removes what the killed runs left.
fresh_home
mkdir -p "$DATA"; printf '\000\000\001\000' >"$DATA/pix.dat"
for i in $(seq 1 12); do
  e2e_start "$PIXBROOK"
  sleep "0.$(( RANDOM % 30 ))"
  kill -9 "$E2E_PID" 2>/dev/null; wait "$E2E_PID" 2>/dev/null; E2E_PID=""
  [ "$(app_settings_bytes)" = "0 0 1 0" ] || e2e_fail "kill $i left pix.dat holding $(app_settings_bytes)"
done
: >"$DATA/.pbtmp-K1ll3d"
echo "the user's own" >"$DATA/pix.dat.tmpNotes"
app_start
APP_SEEN=0
app_wait_screen "gallery 0"
e2e_key x
e2e_wait_exit 10
[ "$(app_settings_bytes)" = "0 0 1 0" ] || e2e_fail "after the kills pix.dat holds $(app_settings_bytes)"
[ -z "$(data_temporaries)" ] || e2e_fail "stale temporary files were not removed: $(data_temporaries)"
[ -f "$DATA/pix.dat.tmpNotes" ] || e2e_fail "a file of the user's that looks like a temporary was removed"
[ "$(grep -c '^box-shown ' "$E2E_TRACE")" = 0 ] || e2e_fail "a box after the kills"

# Two instances (one on each monitor) starting at once, again and again: each start-up cleans
# up and saves while the other saves, and neither may lose its write to the other.
fresh_home
for i in $(seq 1 8); do
  for k in a b; do
    : >"$E2E_WORK/pair-$k.log"
    PIXBROOK_TRACE=1 PIXBROOK_TRACE_FILE="$E2E_WORK/pair-$k.log" "$PIXBROOK" 2>"$E2E_WORK/pair-$k.err" &
    eval "pid_$k=$!"
  done
  for k in a b; do
    e2e_wait_until 40 grep -q '^screen gallery 0 ' "$E2E_WORK/pair-$k.log" ||
      e2e_fail "pair $i: instance $k did not show the gallery: $(tail -3 "$E2E_WORK/pair-$k.err")"
  done
  kill -TERM "$pid_a" "$pid_b"; wait "$pid_a"; wait "$pid_b"
  ! grep -h 'could not' "$E2E_WORK"/pair-?.err || e2e_fail "pair $i: a save failed"
  [ "$(app_settings_bytes)" = "1 0 1 1" ] || e2e_fail "pair $i: pix.dat holds $(app_settings_bytes)"
  [ -z "$(data_temporaries)" ] || e2e_fail "pair $i left $(data_temporaries)"
done

# A signal while a box waits ends the program as a signal does anywhere: the fatal box of a
# documents folder that cannot be made, and the box of a settings file that cannot be saved.
fresh_home
: >"$HOME/Documents"
app_start
e2e_wait_file_line "$E2E_TRACE" '^error-box .*Documents cannot be made' 15
app_wait_box
app_end_by_signal TERM
fresh_home
setup_read_only_file
app_start
e2e_wait_file_line "$E2E_TRACE" '^error-box .*could not be saved' 15
app_wait_box
app_end_by_signal INT
exit 0
