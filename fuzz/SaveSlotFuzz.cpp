// Feeds arbitrary save file text to a save slot: bind, read every value the
// way the game reads options, write, bind again. A slot the game wrote must
// read back whole.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/Log.h"
#include "save/FlxSave.h"
#include "util/JsonValue.h"

namespace fs = std::filesystem;

namespace {

// Makes the folder on the first call and returns the same path afterwards, so all inputs of a run
// share one storage root. mkdtemp fills in the name in place, hence the writable array.
const fs::path& root() {
  static const fs::path folder = [] {
    char name[] = "/tmp/vexa-save-fuzz-XXXXXX";
    if (!mkdtemp(name)) __builtin_trap();
    return fs::path(name);
  }();
  return folder;
}

// Puts each value through all four conversions whatever its type.
double readAll(const nlohmann::ordered_json& data) {
  double sum = 0;
  for (const auto& [key, value] : data.items()) {
    sum += vexa::json::getBool(data, key) + vexa::json::getFloat(data, key) +
           vexa::json::getInt(data, key) + static_cast<double>(vexa::json::getString(data, key).size());
    sum += vexa::json::isWholeNumber(value);
  }
  return sum;
}

}  // namespace

// The first bind has to succeed whatever the bytes are. The second must also leave lastError empty
// and find the member added in between, which shows that the flush reached the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto quiet = vexa::log::setSink([](const std::string&) {});
  (void)quiet;
  FlxSave::setStorageRoot(root());
  std::error_code ec;
  // Clearing the slot folder keeps one input's files from affecting the next.
  fs::remove_all(root() / "slot", ec);
  fs::create_directories(root() / "slot");
  std::ofstream(root() / "slot" / "save.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  // Stores to a volatile cannot be dropped, so the reads feeding them stay.
  static volatile double sink;
  {
    FlxSave save;
    if (!save.bind("save", "slot")) __builtin_trap();
    sink = readAll(save.data);
    save.data["fuzzed"] = true;
    if (!save.flush()) __builtin_trap();
  }
  FlxSave again;
  if (!again.bind("save", "slot") || !again.lastError.empty()) __builtin_trap();
  if (!again.data.contains("fuzzed")) __builtin_trap();
  sink = readAll(again.data);
  again.destroy();
  return 0;
}
