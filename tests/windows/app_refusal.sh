# On an 899x600 screen pixbrook.exe under Wine refuses to start: it draws the screen-size
# message in its box, which names 1024 x 768, and ends with a non-zero status once the box is
# answered, without making its folder in the Documents folder.
here=$(dirname "$0")
. "$here/wine-helpers.bash"

e2e_start_xvfb 899 600
wine_setup
folder="$(wine_documents)/Tarnwell/Pixbrook"
rm -rf "$folder"
wine_app_start
e2e_wait_file_line "$E2E_TRACE" '^error-box Minimum video mode required is 1024 x 768!$' 60
app_wait_box
wine_focus
app_dismiss_box
e2e_wait_exit 30
[ "$E2E_STATUS" -ne 0 ] || e2e_fail "the refusal ended with status 0"
[ -e "$folder" ] && e2e_fail "the program's folder was made: $folder"
exit 0
