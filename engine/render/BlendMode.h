#pragma once
// How a quad's colour combines with what is already drawn. Every texture
// holds premultiplied alpha, so each mode is a single fixed blend function.
#include <optional>
#include <string_view>

enum class BlendMode { NORMAL, ADD, MULTIPLY };

// "normal", "add", "multiply" (the names sprites are given in the game's
// data); anything else is not a supported mode.
std::optional<BlendMode> blendModeFromString(std::string_view name);
