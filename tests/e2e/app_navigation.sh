# The program from start-up to the gallery, a thumbnail click, the arrow keys, Escape, 0 and 1,
# and clicks on the screen edges; every test screen beneath the bar must equal pixbrook-cli's
# render pixel for pixel.
here=$(dirname "$0")
. "$here/lib.sh"
. "$here/app-helpers.bash"

e2e_start_xvfb 1024 768
e2e_temp_home
app_start
app_wait_screen "gallery 0"

# The moiré thumbnail holds its tile 1:1: the test drawn on a 110 x 110 screen.
"$PIXBROOK_CLI" render 3 3 110x110 "$E2E_WORK/tile.png" || e2e_fail "render of the tile"
read -r x y < <(app_thumbnail_centre 3 3)
app_expect_region "$E2E_WORK/tile.png" "110x110+$((x - 55))+$((y - 55))"

e2e_click "$x" "$y"
app_wait_screen "test 3,3"
app_expect_test 3 3
for step in "Right 3 4" "Down 4 4" "Left 4 3" "Up 3 3"; do
  set -- $step
  e2e_key "$1"
  app_wait_screen "test $2,$3"
  app_expect_test "$2" "$3"
done

e2e_key Escape
app_wait_screen "gallery 0"
app_expect_region "$E2E_WORK/tile.png" "110x110+$((x - 55))+$((y - 55))"
e2e_key 1
app_wait_screen "test 1,0"
app_expect_test 1 0
e2e_key 0
app_wait_screen "gallery 0"

# Edge clicks on a 1024 x 768 screen: bands at x 256 and 768, y 192 and 576.
read -r x y < <(app_thumbnail_centre 5 2)
e2e_click "$x" "$y"
app_wait_screen "test 5,2"
for step in "100 400 5 1" "900 400 5 2" "512 100 4 2" "512 700 5 2"; do
  set -- $step
  e2e_click "$1" "$2"
  app_wait_screen "test $3,$4"
  e2e_move 512 400   # away from the bands, so that no arrow covers the test
  app_expect_test "$3" "$4"
done
e2e_click 512 400
app_wait_screen "gallery 0"

app_quit
