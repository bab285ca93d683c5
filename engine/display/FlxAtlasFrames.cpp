/*
 * Turns a graphic and a text description into an atlas of named frames, kept on the graphic for
 * later callers. Both public loaders go through loadAtlas, which takes the graphic's lock and
 * returns the cached atlas if there is one, else gets the text and runs the parser for the format.
 * A parser reports a frame with an out-of-range number through leftOut and goes on, while other
 * parse errors end the load with null and leave nothing cached.
 */
#include "display/FlxAtlasFrames.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "base/Log.h"
#include "core/FlxG.h"
#include "display/GraphicAssets.h"

namespace {

// Judges by the first character that is not white space; empty or blank text does not count as
// inline.
bool looksInline(const std::string& text, char first) {
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    return c == first;
  }
  return false;
}

// The description's text, and whether it was given inline rather than as an
// asset id.
struct Description {
  std::string text;
  bool given = false;
};

std::optional<Description> descriptionText(const std::string& description, bool xml) {
  // XML is known by a leading '<', packer text by an '=' anywhere, so an asset id with '=' in it
  // is taken as text.
  if (xml ? looksInline(description, '<') : description.find('=') != std::string::npos)
    return Description{description, true};
  auto text = vexa::readAssetText(description);
  // Text that is no readable asset but spans lines still goes to the parser, whose error then
  // tells what is wrong in it.
  if (!text && description.find('\n') != std::string::npos) return Description{description, true};
  if (!text) return std::nullopt;
  return Description{std::move(*text), false};
}

// Atlas numbers are pixel counts. Past 2^24 a float no longer holds every
// whole number, and NaN or an infinity has no pixel at all; such a value
// would reach the int conversions of the sprite code, so its frame is left
// out (the rest of the atlas still loads).
constexpr double kLargestAtlasNumber = 16777216.0;

// Thrown for a single frame and caught inside the parsers' loops. A plain runtime_error passes
// those handlers and ends the whole load.
struct FrameLeftOut : std::runtime_error {
  using std::runtime_error::runtime_error;
};

double checkedNumber(const char* text, const char* field, const std::string& frame) {
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  // strtod stops at the first character it cannot use, so "12px" reads as 12; text that does not
  // start with a number ends the load.
  if (end == text) throw std::runtime_error("frame \"" + frame + "\" has a bad " + field);
  // NaN fails the comparison and so is caught by the negated form, where a plain "greater than"
  // test would let it through.
  if (!(std::fabs(v) <= kLargestAtlasNumber))
    throw FrameLeftOut("frame \"" + frame + "\" left out: its " + field + " " +
                       std::string(text, static_cast<const char*>(end)) +
                       " is out of range (at most " +
                       std::to_string(static_cast<long>(kLargestAtlasNumber)) + " either way)");
  return v;
}

double number(const pugi::xml_node& node, const char* name, const std::string& frame) {
  auto attr = node.attribute(name);
  if (!attr) throw std::runtime_error("frame \"" + frame + "\" has no " + name);
  return checkedNumber(attr.value(), name, frame);
}

using LeftOut = std::function<void(const FrameLeftOut&)>;

// The cached atlas of the graphic, or null when none was parsed yet.
std::shared_ptr<FlxAtlasFrames> cachedAtlas(FlxGraphic& graphic) {
  // The cast also gives null for a frame collection of another kind, which loadAtlas then
  // replaces.
  return std::dynamic_pointer_cast<FlxAtlasFrames>(graphic.atlasFrames);
}

template <typename Parse>
std::shared_ptr<FlxAtlasFrames> loadAtlas(const FlxGraphicAsset& source,
                                          const std::string& description, bool xml,
                                          const char* kind, Parse parse) {
  FlxGraphicPtr graphic = FlxG::bitmap.add(source);
  if (!graphic) return nullptr;
  // Held from the cache check to the store below, so two threads asking for one graphic do not
  // both parse it.
  std::lock_guard lock(graphic->framesMutex());
  // The cache goes by graphic alone: once an atlas is stored, description is not looked at.
  if (auto cached = cachedAtlas(*graphic)) return cached;
  auto text = descriptionText(description, xml);
  if (!text) {
    // Every sprite of a text asks for the same atlas: one line is enough.
    FlxG::bitmap.reportOnce(
        "description " + description,
        std::string("Could not load the ") + kind + " description \"" + description + "\"");
    return nullptr;
  }
  auto atlas = std::make_shared<FlxAtlasFrames>(graphic, FrameCollectionType::ATLAS);
  // An inline description is the whole atlas text, too long for a log line, so the graphic's key
  // stands in for it.
  const std::string name = text->given ? graphic->key() : description;
  auto leftOut = [&](const FrameLeftOut& e) { trace(kind, " atlas \"", name, "\": ", e.what()); };
  try {
    parse(*atlas, text->text, leftOut);
  } catch (const std::exception& e) {
    FlxG::bitmap.reportOnce(
        "atlas " + graphic->key() + " " + description,
        std::string("Bad ") + kind + " atlas for \"" + graphic->key() + "\": " + e.what());
    return nullptr;
  }
  // Stored after the full parse, so a failed one leaves no partial atlas and the next call tries
  // again.
  graphic->atlasFrames = atlas;
  return atlas;
}

void parseSparrow(FlxAtlasFrames& atlas, const std::string& text, const LeftOut& leftOut) {
  pugi::xml_document doc;
  auto result = doc.load_buffer(text.data(), text.size());
  if (!result) throw std::runtime_error(std::string("XML error: ") + result.description());
  pugi::xml_node root = doc.document_element();
  for (pugi::xml_node tex : root.children("SubTexture")) {
    std::string name = tex.attribute("name").value();
    try {
      FlxRect region(number(tex, "x", name), number(tex, "y", name), number(tex, "width", name),
                     number(tex, "height", name));
      bool rotated = std::string(tex.attribute("rotated").value()) == "true";
      bool flipX = std::string(tex.attribute("flipX").value()) == "true";
      bool flipY = std::string(tex.attribute("flipY").value()) == "true";
      // The presence of frameX alone marks a trimmed frame; frameY, frameWidth and frameHeight are
      // then required.
      bool trimmed = static_cast<bool>(tex.attribute("frameX"));
      FlxPoint offset;
      FlxPoint sourceSize(region.width, region.height);
      if (trimmed) {
        double fx = static_cast<int>(number(tex, "frameX", name));
        double fy = static_cast<int>(number(tex, "frameY", name));
        double fw = static_cast<int>(number(tex, "frameWidth", name));
        double fh = static_cast<int>(number(tex, "frameHeight", name));
        // frameX and frameY give the source frame's corner relative to the region, so the sign
        // turns: frameX -5 puts the region 5 pixels into the source frame.
        offset.set(-fx, -fy);
        sourceSize.set(fw, fh);
      } else if (rotated) {
        // The region is measured as it lies on the sheet: 30 by 50 there is 50 by 30 upright.
        sourceSize.set(region.height, region.width);
      }
      atlas.addAtlasFrame(region, sourceSize, offset, name,
                          rotated ? FlxFrameAngle::ANGLE_NEG_90 : FlxFrameAngle::ANGLE_0, flipX,
                          flipY);
    } catch (const FrameLeftOut& e) {
      leftOut(e);
    }
  }
}

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

void parsePacker(FlxAtlasFrames& atlas, const std::string& text, const LeftOut& leftOut) {
  static const char* const kFields[4] = {"x", "y", "width", "height"};
  std::istringstream in(trim(text));
  std::string line;
  while (std::getline(in, line)) {
    if (trim(line).empty()) continue;
    // Splits at the first '=', so "walk_0 = 0 64 32 48" gives the name walk_0, x 0, y 64, width 32
    // and height 48.
    auto eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error("line without '=': " + trim(line));
    std::string name = trim(line.substr(0, eq));
    std::string numbers = trim(line.substr(eq + 1));
    int v[4];
    size_t pos = 0;
    try {
      for (int k = 0; k < 4; ++k) {
        size_t next = numbers.find(' ', pos);
        std::string part =
            numbers.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        // Two spaces in a row also give an empty part and so end the load.
        if (part.empty()) throw std::runtime_error("frame \"" + name + "\" needs four numbers");
        // Whole pixels, as the format writes them; a fraction is cut off.
        v[k] = static_cast<int>(checkedNumber(part.c_str(), kFields[k], name));
        if (next == std::string::npos && k < 3)
          throw std::runtime_error("frame \"" + name + "\" needs four numbers");
        // At the fourth number next may be npos and pos wraps to 0, but the loop is over by then.
        // Text behind the fourth number is ignored.
        pos = next + 1;
      }
    } catch (const FrameLeftOut& e) {
      leftOut(e);
      continue;
    }
    atlas.addAtlasFrame(FlxRect(v[0], v[1], v[2], v[3]), FlxPoint(v[2], v[3]), FlxPoint(), name);
  }
}

}  // namespace

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSparrow(const FlxGraphicAsset& source,
                                                            const std::string& description) {
  return loadAtlas(source, description, true, "Sparrow", parseSparrow);
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSpriteSheetPacker(
    const FlxGraphicAsset& source, const std::string& description) {
  return loadAtlas(source, description, false, "sprite sheet", parsePacker);
}
