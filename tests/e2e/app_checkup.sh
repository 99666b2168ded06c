# The guided check-up with the keyboard alone: C in the gallery, the loupe on the first step
# moved one pixel with an arrow key, a mark, every step answered; then the report's two files:
# the mark where the pointer was moved, the monitor as pixbrook-cli info names it, a well-formed
# HTML page that names the mark, JSON that parses and that pixbrook-cli report sums up. A
# reports folder that cannot be made gives one box, and the mark is kept for the next report.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
reports="$HOME/Documents/Tarnwell/Pixbrook/Reports"
steps=11

app_start
app_wait_screen "gallery 0"
e2e_move 5 700   # without a window manager the keyboard follows the pointer
e2e_key c
app_wait_screen "test 22,1"
e2e_wait_file_line "$E2E_TRACE" "^bar-title 1/$steps Lit or coloured dots on black\?$"
e2e_move 300 400
e2e_key l Right
e2e_wait_until 5 eval '[ "$(xdotool getmouselocation | awk "{ print \$1, \$2 }")" = "x:301 y:400" ]' ||
  e2e_fail "the arrow key moved the pointer to $(xdotool getmouselocation)"
e2e_key p
e2e_wait_file_line "$E2E_TRACE" '^bar-title Marked 301, 400$'

# On the screen: the marked pixel as drawn (black) inside its ring, and the loupe below and
# right of the pointer with its centre pixel outlined; the rest of the test as drawn.
shot="$E2E_WORK/marked.png"
pixel() { convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
loupe_left=$((301 + 24)) loupe_top=$((400 + 24)) centre=$((2 + 7 * 12))
expect_marked_screen() {
  e2e_screenshot "$shot"
  [ "$(pixel 301 400)" = "0,0,0" ] && [ "$(pixel 305 400)" = "255,255,255" ] &&
    [ "$(pixel 301 397)" = "255,255,255" ] && [ "$(pixel 302 401)" = "0,0,0" ] &&
    [ "$(pixel $((loupe_left + centre - 1)) $((loupe_top + centre + 5)))" = "255,255,255" ] &&
    [ "$(pixel $((loupe_left + centre + 5)) $((loupe_top + centre + 5)))" = "0,0,0" ]
}
e2e_wait_until 5 expect_marked_screen || e2e_fail "the screen does not show the ring and the loupe"
e2e_render 22 1 "$E2E_WORK/black.png"
[ "$(e2e_diff "$shot" "$E2E_WORK/black.png" "500x700+520+60")" = 0 ] ||
  e2e_fail "the test beside the loupe is not as drawn"

e2e_key Escape   # the loupe goes; the check-up stays
sleep 0.2
app_has_screen "gallery" && e2e_fail "Escape with the loupe shown left the check-up"
e2e_key f
app_wait_screen "test 22,0"
for i in $(seq 2 $steps); do e2e_key Return; done
app_wait_screen "gallery 0"
e2e_wait_file_line "$E2E_TRACE" "^question-box The check-up report \(1 marked pixel on 1 test; 1 step with a fault\) was saved as $reports/checkup-.*\.html .*Open it now\?$" 15
app_dismiss_box Right
xdotool key Return
e2e_wait_file_line "$E2E_TRACE" '^answer no$' 5

json=$(ls "$reports"/*.json) html=$(ls "$reports"/*.html)
[ "$(echo "$json" | wc -l)" = 1 ] && [ "$(echo "$html" | wc -l)" = 1 ] || e2e_fail "report files: $(ls "$reports")"
"$PIXBROOK_CLI" info >"$E2E_WORK/info.txt" || e2e_fail "pixbrook-cli info failed"
python3 - "$json" "$E2E_WORK/info.txt" "$steps" <<'PY' || e2e_fail "the JSON report does not hold the run"
import json, sys
report = json.load(open(sys.argv[1]))
info = dict(line.rstrip("\n").split(": ", 1) for line in open(sys.argv[2]) if ": " in line)
assert report["schema"] == 1 and report["format"] == "pixbrook-checkup-report"
assert report["marks"] == [{"family": 22, "variant": 1, "test": "Solid color: Black", "x": 301,
                            "y": 400, "colour": "#000000"}], report["marks"]
answers = [s["answer"] for s in report["steps"]]
assert answers == ["fault"] + ["ok"] * (int(sys.argv[3]) - 1), answers
assert not report["endedEarly"]
mode = report["mode"]
assert info["Current video mode"] == "%d x %d pixels" % (mode["width"], mode["height"]), mode
monitor = report["monitor"]
if info["Manufacturer"] in ("N/A", ""):
    assert not monitor["edidReadable"], monitor
else:
    assert monitor["edidReadable"]
    assert info["Manufacturer"] == monitor["maker"] and info["Monitor ID"] == monitor["productCode"]
    assert info["Serial number"] == monitor["serialNumber"] and info["Model type"] == monitor["name"]
PY
rows=$(python3 "$PIXBROOK_SOURCE_DIR/tests/support/html_check.py" "$html") || e2e_fail "the HTML report: $rows"
echo "$rows" | grep -q "^Solid color: Black (22, 1)	301	400	#000000" || e2e_fail "the HTML does not name the mark"
grep -q 'data:image/png;base64,' "$html" || e2e_fail "the HTML holds no picture of the fault"
summary=$("$PIXBROOK_CLI" report "$json") || e2e_fail "pixbrook-cli report failed"
[ "$summary" = "1 marked pixel on 1 test; 1 step with a fault" ] || e2e_fail "summary: $summary"

# A file where the reports folder belongs (root may write into a read-only folder, so this
# stands for a folder that cannot be written): one box, no file, the program goes on.
mv "$reports" "$E2E_WORK/reports-1"
echo "in the way" >"$reports"
e2e_move 5 700
e2e_key c
app_wait_screen "test 22,1"
e2e_key Escape
e2e_wait_file_line "$E2E_TRACE" "^question-box The check-up report cannot be saved in $reports/ \(cannot make folder .*\)\. Your answers and marks are kept\. Try again\?$" 15
app_dismiss_box Right
xdotool key Return
e2e_wait_file_line "$E2E_TRACE" '^answer no$' 5
[ "$(grep -c '^box-shown ' "$E2E_TRACE")" = 2 ] || e2e_fail "$(grep -c '^box-shown ' "$E2E_TRACE") boxes"
[ "$(cat "$reports")" = "in the way" ] || e2e_fail "the file in the way was changed"

# The next report, once the folder can be made, still holds the mark.
rm "$reports"
e2e_move 5 700
e2e_key c
app_wait_screen "test 22,1"
e2e_key Escape
e2e_wait_file_line "$E2E_TRACE" "^question-box The check-up report \(1 marked pixel on 1 test; no step with a fault; ended after 0 of $steps steps\)" 15
app_dismiss_box Right
xdotool key Return
summary=$("$PIXBROOK_CLI" report "$(ls "$reports"/*.json)") || e2e_fail "pixbrook-cli report failed"
[ "$summary" = "1 marked pixel on 1 test; no step with a fault; ended after 0 of $steps steps" ] ||
  e2e_fail "summary after the refused folder: $summary"

app_quit
