// Feeds arbitrary manifest text through the manifest reader: the library
// either opens or is refused with a message, and every listed asset reads.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "assets/AssetLibrary.h"
#include "base/Log.h"
#include "util/JsonRead.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto quiet = vexa::log::setSink([](const std::string&) {});
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto manifest = vexa::json::readText<nlohmann::json>(text, error);
  if (!manifest) return 0;
  try {
    auto library = AssetLibrary::fromManifest(*manifest, "fuzz.json");
    static volatile std::size_t sink;
    sink = library->name.size() + library->rootPath.size();
    for (const auto& id : library->list()) {
      if (!library->exists(id)) __builtin_trap();
      sink = sink + library->find(id)->path.size();
    }
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
