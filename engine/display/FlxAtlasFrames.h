#pragma once
// Texture atlases: frames cut from one image by a description file. Sparrow
// XML (<SubTexture name x y width height [frameX frameY frameWidth
// frameHeight] [rotated flipX flipY]>) and the sprite-sheet-packer text
// format ("name = x y w h" per line). The parsed atlas is kept on the image,
// so a second parse of the same image returns the first result.
#include <memory>
#include <string>

#include "display/FlxBitmapFrontEnd.h"
#include "display/FlxFramesCollection.h"

class FlxAtlasFrames : public FlxFramesCollection {
 public:
  using FlxFramesCollection::FlxFramesCollection;

  // `description` is the XML text itself or an asset id holding it. Null
  // (with a logged reason) when the image or the description is missing or
  // the description is malformed.
  static std::shared_ptr<FlxAtlasFrames> fromSparrow(const FlxGraphicAsset& source,
                                                     const std::string& description);
  static std::shared_ptr<FlxAtlasFrames> fromSpriteSheetPacker(const FlxGraphicAsset& source,
                                                               const std::string& description);
};

using FlxAtlasFramesPtr = std::shared_ptr<FlxAtlasFrames>;
