# The sanitizer tree is built in CI next to the normal one, so it parses the
# headers most files read once per target. The normal build keeps one header
# parse per file, so that a missing include still shows there.
set(vexa_common_headers <algorithm> <cmath> <filesystem> <functional> <memory> <mutex>
    <optional> <string> <vector> <nlohmann/json.hpp> <core/FlxG.h>)
target_precompile_headers(vexa_engine PRIVATE ${vexa_common_headers})
target_precompile_headers(vexa_game PRIVATE ${vexa_common_headers} <display/FlxSprite.h>
                          <play/PlayState.h>)
foreach(suite engine_tests tools_tests)
  target_precompile_headers(${suite} PRIVATE ${vexa_common_headers} <gtest/gtest.h>
                            <harness/Harness.h>)
endforeach()
target_precompile_headers(game_tests PRIVATE ${vexa_common_headers} <gtest/gtest.h>
                          <harness/Harness.h> <play/PlayState.h>)
