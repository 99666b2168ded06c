# The NSIS installer under Wine: a silent install (/S) puts both programs, the guide and the
# Start-menu entry in place, the installed programs start, and the silent uninstaller removes
# them again.
here=$(dirname "$0")
. "$here/wine-helpers.bash"
: "${PIXBROOK_INSTALLER:?}"
[ -f "$PIXBROOK_INSTALLER" ] || e2e_fail "no installer at $PIXBROOK_INSTALLER (make windows-package)"
wine_setup

drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Pixbrook"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pixbrook"
wine_run "$PIXBROOK_INSTALLER" /S || e2e_fail "the installer failed"
wineserver -w
for f in pixbrook.exe pixbrook-cli.exe guide.html CREDITS.md uninstall.exe licences/SDL2/LICENSE.txt; do
  [ -f "$folder/$f" ] || e2e_fail "not installed: $f"
done
[ -f "$menu/Pixbrook.lnk" ] || e2e_fail "no Start-menu entry"

version=$(wine_run "C:\\Program Files\\Pixbrook\\pixbrook.exe" --version | tr -d '\r')
[ "$version" = "pixbrook 2.0" ] || e2e_fail "the installed program says '$version'"
wine_run "C:\\Program Files\\Pixbrook\\pixbrook-cli.exe" render 3 3 20x10 "$E2E_WORK/r.png" ||
  e2e_fail "the installed pixbrook-cli cannot render"

wine_run "C:\\Program Files\\Pixbrook\\uninstall.exe" /S || e2e_fail "the uninstaller failed"
wineserver -w
[ ! -e "$folder" ] || e2e_fail "left after uninstalling: $(ls "$folder")"
[ ! -e "$menu" ] || e2e_fail "the Start-menu entry is left"
exit 0
