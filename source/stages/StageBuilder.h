#pragma once
// The scenery of the play screen. A song picks its stage by its lower-cased
// title (the chart's own "stage" member is not read); each stage is one
// record: its camera zoom, its layers in drawing order, where the
// characters and the camera stand, what its scenery does on every beat and
// the hooks of its own behaviour. One builder reads every record; each
// stage has a file of its own (see Stages.h), StageTables.cpp lists them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FlxObject;
class FlxSprite;
class PlayState;
struct FlxPoint;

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

  // A layer added after the characters (on one song only when `song` names
  // it, lower case).
  struct LaterLayer {
    SpriteField field = nullptr;
    const char* song = nullptr;
  };

  // Where the camera looks when the player sings, from the player's
  // midpoint; an axis without a value keeps the usual target.
  struct PlayerCamera {
    std::optional<double> x{};
    std::optional<double> y{};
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
    // Pixel art: the pixel countdown, rating and combo images, and receptors
    // that light up in place.
    bool pixel = false;
    // The girlfriend is left off the screen when false.
    bool showsGirlfriend = true;
    // Layers added after the girlfriend and before the opponent, and after
    // the player character, in this order.
    std::vector<SpriteField> belowOpponent{};
    std::vector<LaterLayer> overSingers{};
    PlayerCamera playerCamera{};
    std::vector<BeatPlay> beatPlays{};
    // Runs after the beat plays.
    void (*beatHit)(PlayState& play) = nullptr;
    // Every frame, before the steps and beats are worked out, and after.
    void (*frame)(PlayState& play, double elapsed) = nullptr;
    void (*afterSteps)(PlayState& play) = nullptr;
    // When the music starts, and when the song ends.
    void (*songStarts)(PlayState& play) = nullptr;
    void (*songEnds)(PlayState& play) = nullptr;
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

  // The stage of PlayState::curStage; null for an unknown id.
  static const Stage* current();
  // True on a pixel-art stage.
  static bool pixelArt();

  // Sets curStage and defaultCamZoom from the song and builds the scenery.
  static void build(PlayState& play);
  static void placeCharacters(PlayState& play);
  // The characters and the layers around them, in drawing order.
  static void addCharacters(PlayState& play);
  // Moves the camera target of a player turn by the stage's rule.
  static void aimPlayerCamera(FlxObject& target, const FlxPoint& playerMidpoint);
  // The hooks of the current stage; nothing on a stage without them.
  static void beatHit(PlayState& play);
  static void frame(PlayState& play, double elapsed);
  static void afterSteps(PlayState& play);
  static void songStarts(PlayState& play);
  static void songEnds(PlayState& play);
};
