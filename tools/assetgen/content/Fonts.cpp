// The fonts of assets/fonts: free fonts from Debian's packages, copied under
// the names the game asks for.
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "content/FontFiles.h"
#include "content/Modules.h"

namespace assetgen {

const std::vector<FontFile>& fontFiles() {
  static const std::vector<FontFile> files = {
      {"vcr.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"},
      {"pixel.otf", "/usr/share/fonts/opentype/freefont/FreeMonoBold.otf"},
      {"zimbop.otf", "/usr/share/fonts/opentype/freefont/FreeSansBold.otf"},
      {"hyeon.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"},
      {"monkey.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"},
      {"neuropolitical rg.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
  };
  return files;
}

const char* const kDisplayFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kRoundFont = "/usr/share/fonts/opentype/freefont/FreeSansBold.otf";
const char* const kBodyFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void addFontAssets(std::vector<AssetSpec>& out) {
  for (const FontFile& f : fontFiles()) {
    AssetSpec s;
    s.library = "default";
    s.file = "fonts/" + f.name;
    s.kind = AssetKind::Font;
    std::string path = s.relativePath(), source = f.debianFile;
    s.produce = [path, source](const GenContext&) {
      std::ifstream in(source, std::ios::binary);
      if (!in)
        throw std::runtime_error("missing font file " + source +
                                 " (fonts-dejavu-core, fonts-liberation2, fonts-freefont-otf)");
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
      return std::vector<OutputFile>{{path, std::move(bytes)}};
    };
    out.push_back(std::move(s));
  }
}

}  // namespace assetgen
