#pragma once
// The scenery of the play screen. A song picks its stage by its lower-cased
// title (the chart's own "stage" member is not read); each stage is one
// table: its camera zoom, its layers in drawing order, the offsets it gives
// the three characters and what its scenery does on every beat. One builder
// reads every table (StageTables.cpp holds them).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FlxSprite;
class PlayState;

class StageBuilder {
 public:
  using SpriteField = std::shared_ptr<FlxSprite> PlayState::*;

  enum class Graphic { None, Image, SparrowAtlas, PackerAtlas };

  // How a layer's graphic is resized after loading.
  struct Size {
    enum class Kind {
      None,
      // width = int(own width x a)
      Factor,
      // width = int(the stage's reference width x a)
      Reference,
      // a x b pixels
      Pixels,
      // scale (a, b), hitbox untouched
      Scale,
    };
    Kind kind = Kind::None;
    double a = 0;
    double b = 0;
    bool hitbox = false;
  };
  static constexpr Size factor(double k, bool hitbox = true) {
    return {Size::Kind::Factor, k, 0, hitbox};
  }
  static constexpr Size reference(double k = 1) { return {Size::Kind::Reference, k, 0, true}; }
  static constexpr Size pixels(double w, double h, bool hitbox) {
    return {Size::Kind::Pixels, w, h, hitbox};
  }
  static constexpr Size scaled(double sx, double sy) { return {Size::Kind::Scale, sx, sy, false}; }
  static constexpr Size hitboxOnly() { return {Size::Kind::None, 0, 0, true}; }

  struct Animation {
    // None when null.
    const char* name = nullptr;
    const char* prefix = nullptr;
    double frameRate = 24;
    bool looped = false;
    // Takes frames 0 .. frameCount - 1 in atlas order instead of a prefix.
    int frameCount = 0;
    // Started as soon as the layer is built.
    bool plays = false;
  };

  struct Layer {
    // The play field that keeps the sprite; none for static scenery.
    SpriteField field = nullptr;
    Graphic graphic = Graphic::Image;
    const char* key = nullptr;
    double x = 0;
    double y = 0;
    double scrollX = 1;
    double scrollY = 1;
    Size size{};
    bool smooth = false;
    // Skips the per-frame update (scenery that never moves or animates).
    bool inactive = false;
    bool hidden = false;
    Animation animation{};
    // Added to the screen while the stage is built; otherwise later, by
    // the play's display order or a step of the stage.
    bool addedHere = true;
    // Makes a sprite of its own class (and keeps it in its typed field).
    std::shared_ptr<FlxSprite> (*make)(PlayState& play, double x, double y) = nullptr;
    // A step that is no sprite (a group, a sound, timers), run at its place.
    void (*step)(PlayState& play) = nullptr;
  };

  struct Offsets {
    double bfX = 0, bfY = 0;
    double gfX = 0, gfY = 0;
    double dadX = 0, dadY = 0;
  };

  // An animation the stage plays, forced, on every beat (on one song only
  // when `song` names it, lower case).
  struct BeatPlay {
    SpriteField field = nullptr;
    const char* animation = nullptr;
    const char* song = nullptr;
  };

  struct Stage {
    const char* id = nullptr;
    double defaultCamZoom = 1.05;
    // The lower-cased song titles played on it; empty for the fallback.
    std::vector<std::string_view> songs{};
    std::vector<Layer> layers{};
    // Reference sizes multiply int(first layer's width x referenceScale).
    double referenceScale = 0;
    Offsets offsets{};
    // Runs before the offsets are applied, and after.
    void (*beforeOffsets)(PlayState& play) = nullptr;
    void (*afterOffsets)(PlayState& play) = nullptr;
    std::vector<BeatPlay> beatPlays{};
    // Runs after the beat plays.
    void (*beatHit)(PlayState& play) = nullptr;
  };

  // Every stage, in the order songs are matched; the last is the fallback.
  static const std::vector<Stage>& stages();
  // The stage of a song title (compared lower-cased).
  static const Stage& forSong(const std::string& title);
  // The stage of an id; null for an unknown one.
  static const Stage* byId(std::string_view id);

  // One layer, built, placed, sized and animated (not added anywhere).
  static std::shared_ptr<FlxSprite> makeLayer(PlayState& play, const Layer& layer,
                                              int referenceWidth = 0);

  // Sets curStage and defaultCamZoom from the song and builds the scenery.
  static void build(PlayState& play);
  static void placeCharacters(PlayState& play);
  static void beatHit(PlayState& play);
};
