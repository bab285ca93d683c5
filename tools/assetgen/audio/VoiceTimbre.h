#pragma once
// The colours a sung tone can have: the songs pick one per singer, and the
// instruments render it.
namespace assetgen {

enum class VoiceTimbre { Bright, Warm, Chip, Ghost };

}  // namespace assetgen
