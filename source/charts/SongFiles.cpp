// Reading chart files from the asset tree.
#include <string>

#include "assets/Assets.h"
#include "base/Log.h"
#include "charts/Song.h"
#include "shell/Paths.h"
#include "util/StringUtil.h"

Song Song::loadFromJson(const std::string& jsonInput, const std::string& folder) {
  // The song's folder, as its audio and data files name it.
  const std::string folderKey = Paths::songFolder(folder);
  const std::string inputKey = vexa::toLowerCase(jsonInput);
  trace("loading ", folderKey, "/", inputKey);
  const std::string id = Paths::json(folderKey + "/" + inputKey);
  std::string text;
  try {
    text = Assets::getText(id);
  } catch (const AssetError& e) {
    throw ChartError("could not read the chart " + id + ": " + e.what());
  }
  return parseJSONshit(trimChartText(text));
}
