/*
 * Matches blend names exactly, case included; the caller handles an empty result.
 */
#include "render/BlendMode.h"

std::optional<BlendMode> blendModeFromString(std::string_view name) {
  if (name == "normal") return BlendMode::NORMAL;
  if (name == "add") return BlendMode::ADD;
  if (name == "multiply") return BlendMode::MULTIPLY;
  return std::nullopt;
}
