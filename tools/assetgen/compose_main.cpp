// vexa_chartcomposer <repo>/assets
// Writes the three charts of every song of the catalogue into
// assets/data/<folder>/. The charts are committed; run this after changing
// the catalogue or the composer, and review the diff.
#include <filesystem>
#include <iostream>

#include "charts/ChartComposer.h"
#include "core/Asset.h"
#include "core/Generator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vexa_chartcomposer <repository>/assets\n";
    return 2;
  }
  std::filesystem::path root = argv[1];
  for (const assetgen::SongInfo& song : assetgen::songCatalog())
    for (int d = 0; d < 3; ++d) {
      std::string text = assetgen::writeChart(assetgen::composeChart(song, d));
      auto path =
          root / "data" / song.folder / (song.folder + assetgen::kDifficultySuffix[d] + ".json");
      if (assetgen::writeIfChanged(path, assetgen::bytesOf(text)))
        std::cout << "wrote " << path.string() << "\n";
    }
  return 0;
}
