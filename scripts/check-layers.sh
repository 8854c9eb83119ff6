#!/usr/bin/env bash
# Checks the include rules between the layers of the tree under ROOT (default: this repository):
#   - engine/ includes nothing of game/, apps/ or backends/ (the engine knows no game and no
#     backend);
#   - game/ includes nothing of backends/ or apps/, nor the JSON or command-line library (the game
#     knows no backend, no program, no file format and no command line);
#   - the third-party header of a backend (SQLite; OpenGL ES, EGL, GLFW, FreeType and stb for
#     the window and the drawing; the sound library) is included only by backends/ and apps/, so it never reaches engine/ or game/, nor
#     their tests.
# Prints every breach as "file:line: rule" and exits with 1 when there is any, 0 otherwise.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

# Headers that belong to a backend's library, as extended regular expressions on the included name.
backend_headers='^(sqlite3\.h|sqlite3ext\.h|curl/|GLES[0-9]*/|GL/|GLFW/|EGL/|AL/|stb_vorbis|emscripten|ft2build\.h|freetype/|stb_[a-z_]*\.h)'

breaches=0
# check FOLDER PATTERN RULE: every include in FOLDER whose name matches PATTERN is a breach.
check() {
  local folder=$1 pattern=$2 rule=$3
  [ -d "$folder" ] || return 0
  while IFS=: read -r file line name; do
    echo "$file:$line: $rule ($name)"
    breaches=$((breaches + 1))
  done < <(find "$folder" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) \
             -print0 | sort -z | xargs -0 -r awk '
      match($0, /^[ \t]*#[ \t]*include[ \t]*[<"][^>"]+[>"]/) {
        text = substr($0, RSTART, RLENGTH)
        sub(/^[^<"]*[<"]/, "", text); sub(/[>"]$/, "", text)
        print FILENAME ":" FNR ":" text
      }' | awk -F: -v pattern="$pattern" '$3 ~ pattern')
}

check engine '^(game|apps|backends)/' 'the engine includes the game, a program or a backend'
check game '^(backends|apps)/' 'the game includes a backend or a program'
check game '^(nlohmann|CLI)/' 'the game includes a file-format or command-line library'
for folder in engine game tests/engine tests/game; do
  check "$folder" "$backend_headers" "a backend's library header outside backends/ and apps/"
done

if [ "$breaches" -gt 0 ]; then
  echo "$breaches include(s) break the layer rules"
  exit 1
fi
echo "layers ok"
