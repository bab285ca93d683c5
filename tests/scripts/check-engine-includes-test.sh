#!/usr/bin/env bash
# The include-graph check passes the engine as it is and refuses a lower
# folder that reaches up, a leaf that reaches sideways and a missing folder.
set -uo pipefail
script="$1/scripts/check-engine-includes.sh"
engine="$1/engine"
fixture="$(mktemp -d /tmp/include-graph-XXXXXX)"
trap 'rm -rf "$fixture"' EXIT
failed=0
expect() {  # expect <wanted exit code> <text the output must hold> <engine folder>
  local output code
  output="$("$script" "$3" 2>&1)"
  code=$?
  if [[ $code -ne $1 || "$output" != *"$2"* ]]; then
    echo "FAIL: on $3 expected exit $1 and \"$2\", got exit $code:"
    echo "$output"
    failed=1
  fi
}

expect 0 "keep to their layers" "$engine"

mkdir -p "$fixture"/{base,util,render,save,assets,core,display}
echo '#include "base/Log.h"' >"$fixture/util/Fine.h"
printf '#include <nlohmann/json.hpp>\n#include "Same.h"\n#include "util/Fine.h"\n' \
  >"$fixture/assets/Fine.cpp"
expect 0 "keep to their layers" "$fixture"

printf '#include "save/Ok.h"\n\n#include "core/FlxG.h"\n' >"$fixture/render/Up.cpp"
expect 1 "render/Up.cpp:3 includes core/FlxG.h" "$fixture"
rm "$fixture/render/Up.cpp"

echo '#include "../util/Fine.h"' >"$fixture/base/Sideways.h"
expect 1 "base/Sideways.h:1 includes util/Fine.h" "$fixture"
rm "$fixture/base/Sideways.h"

rmdir "$fixture/save"
expect 1 "save is missing" "$fixture"

exit $failed
