#!/usr/bin/env bash
# Checks the include graph of the engine's folders: `base/` includes no other
# engine folder, and the lower folders (`util/`, `render/`, `save/`,
# `assets/`) include only `base/` and one another, never the folders built
# on them (screens, display, sound, input, app, tweens, the harness).
# Usage: scripts/check-engine-includes.sh [engine folder]
set -euo pipefail

engine="${1:-$(dirname "$0")/../engine}"
if [[ ! -d "$engine" ]]; then
  echo "check-engine-includes: no engine folder at $engine" >&2
  exit 2
fi

# The folders each checked folder may include, besides itself.
declare -A allowed=(
  [base]=""
  [util]="base render save assets"
  [render]="base util save assets"
  [save]="base util render assets"
  [assets]="base util render save"
)

# Every folder of the engine: an include naming one of them is checked.
mapfile -t folders < <(find "$engine" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
is_folder() {
  local name
  for name in "${folders[@]}"; do [[ "$name" == "$1" ]] && return 0; done
  return 1
}

failures=0
checked=0
for folder in "${!allowed[@]}"; do
  [[ -d "$engine/$folder" ]] || {
    echo "check-engine-includes: $engine/$folder is missing" >&2
    failures=$((failures + 1))
    continue
  }
  while IFS= read -r file; do
    checked=$((checked + 1))
    line=0
    while IFS= read -r text; do
      line=$((line + 1))
      [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
      path="${BASH_REMATCH[1]}"
      # An include relative to the file's own folder climbs out with "../".
      if [[ "$path" == ../* ]]; then
        while [[ "$path" == ../* ]]; do path="${path#../}"; done
      elif [[ "$path" != */* ]]; then
        continue  # a file of the same folder
      fi
      target="${path%%/*}"
      [[ "$target" == "$folder" ]] && continue
      is_folder "$target" || continue  # a library header (<nlohmann/json.hpp>)
      ok=0
      for name in ${allowed[$folder]}; do [[ "$name" == "$target" ]] && ok=1; done
      if ((ok == 0)); then
        echo "${file#"$engine"/}:$line includes $path (${folder}/ may use: ${allowed[$folder]:-no other folder})"
        failures=$((failures + 1))
      fi
    done <"$file"
  done < <(find "$engine/$folder" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' \) | sort)
done

if ((failures > 0)); then
  echo "check-engine-includes: $failures include(s) break the engine's layering" >&2
  exit 1
fi
echo "check-engine-includes: $checked files of base/, util/, render/, save/ and assets/ keep to their layers"
