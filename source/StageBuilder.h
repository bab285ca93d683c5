#pragma once
// The scenery of the play screen, built in code per stage id. A song picks
// its stage by its lower-cased title (the chart's own "stage" member is not
// read); each stage has a default camera zoom, a builder for the layers
// behind the characters and the offsets it gives the three characters.
// Stages without a builder in the table show no scenery.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FlxSprite;
class PlayState;

class StageBuilder {
 public:
  struct Stage {
    const char* id;
    double defaultCamZoom;
    // The lower-cased song titles played on it; empty for the fallback.
    std::vector<std::string_view> songs;
    // Builds the layers and stores the ones the play animates in its fields.
    void (*build)(PlayState& play) = nullptr;
    // Moves dad, gf and boyfriend (and adds what comes with them).
    void (*placeCharacters)(PlayState& play) = nullptr;
    // The scenery's step on every beat.
    void (*beatHit)(PlayState& play) = nullptr;
  };

  // One image layer of the scenery ("images/" + image + ".png").
  struct Layer {
    const char* image;
    double x = 0;
    double y = 0;
    double scrollX = 1;
    double scrollY = 1;
    // Graphic width = int(width x size); 0 leaves the size alone.
    double size = 0;
    bool updateHitbox = false;
    bool antialiasing = true;
    // Scenery that never moves or animates skips its per-frame update.
    bool active = false;
  };
  static std::shared_ptr<FlxSprite> makeLayer(const Layer& layer);

  // Every stage, in the order songs are matched; the last is the fallback.
  static const std::vector<Stage>& stages();
  // The stage of a song title (compared lower-cased).
  static const Stage& forSong(const std::string& title);
  // The stage of an id; the fallback for an unknown one.
  static const Stage& byId(std::string_view id);

  // Sets curStage and defaultCamZoom from the song and builds the scenery.
  static void build(PlayState& play);
  static void placeCharacters(PlayState& play);
  static void beatHit(PlayState& play);
};
