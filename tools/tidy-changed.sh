#!/bin/sh
# Runs clang-tidy on the C++ source files changed since a commit (committed or not), with the
# compile commands of a configured build folder. A changed header is checked through the
# source file of the same name beside it, when there is one.
# Usage: tools/tidy-changed.sh BUILD_FOLDER BASE_COMMIT
set -e
build=$1
base=$2
cd "$(dirname "$0")/.."
since=$(git merge-base "$base" HEAD)
files=$(
  git diff --name-only --diff-filter=ACMR "$since" -- '*.cpp' '*.h'
  git ls-files --others --exclude-standard -- '*.cpp' '*.h'
)
sources=""
for f in $files; do
  case "$f" in
    *.h) f="${f%.h}.cpp" ;;
  esac
  # Only files the build compiles have compile commands.
  [ -f "$f" ] && grep -q "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" || continue
  case " $sources " in
    *" $f "*) ;;
    *) sources="$sources $f" ;;
  esac
done
if [ -z "$sources" ]; then
  echo "tidy: no changed source files since $base"
  exit 0
fi
echo "tidy:$sources"
# shellcheck disable=SC2086  # one argument per file
exec clang-tidy -p "$build" --quiet $sources
