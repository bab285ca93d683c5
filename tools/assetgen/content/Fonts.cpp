// The fonts of assets/fonts: free fonts from Debian's packages, copied under
// the names the game asks for (fontFiles() is generated from the game's font
// list, source/GameFonts.cmake, which the game compiles in as well).
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "content/FontFiles.h"
#include "content/Modules.h"

namespace assetgen {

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
