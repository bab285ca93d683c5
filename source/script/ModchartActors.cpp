// Actor lookup, the play screen's members by name, script sprites and
// character swaps.
//
// Draw order: the play screen's display list closes up when an object
// leaves it, so the objects keep their order among themselves. A sprite
// drawn behind goes in just before the earliest of the three characters,
// and a swapped character takes its predecessor's slot, so no scenery
// layer changes place.
#include <algorithm>

#include "assets/Assets.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "play/PlayState.h"
#include "script/ModchartState.h"
#include "script/ScriptError.h"
#include "script/ScriptSpriteImage.h"
#include "script/ScriptTargets.h"
#include "script/ScriptTypes.h"
#include "shell/Paths.h"

namespace {

// The sprite under `id`, forgetting one that its screen has destroyed.
std::shared_ptr<FlxSprite> scriptSprite(const std::string& id) {
  auto found = ModchartState::luaSprites.find(id);
  if (found == ModchartState::luaSprites.end()) return nullptr;
  if (!found->second || found->second->destroyed()) {
    ModchartState::luaSprites.erase(found);
    return nullptr;
  }
  return found->second;
}

// Where the earliest of the three characters stands in the display list.
std::optional<int> firstCharacterSlot(const PlayState& play) {
  std::optional<int> first;
  for (const std::shared_ptr<FlxBasic>& character :
       {std::shared_ptr<FlxBasic>(PlayState::gf), std::shared_ptr<FlxBasic>(PlayState::boyfriend),
        std::shared_ptr<FlxBasic>(PlayState::dad)}) {
    const int at = character ? play.indexOf(character) : -1;
    if (at >= 0) first = std::min(first.value_or(at), at);
  }
  return first;
}

// Puts `fresh` where `old` stands in the display list (or at the end).
void swapIn(PlayState& play, const std::shared_ptr<FlxBasic>& old,
            const std::shared_ptr<FlxBasic>& fresh) {
  if (!old || !play.replace(old, fresh)) play.addObject(fresh);
}

}  // namespace

std::shared_ptr<FlxBasic> ModchartState::getActorByName(
    const std::optional<std::string>& id) const {
  const auto play = PlayState::instance.lock();
  if (!id || !play) return nullptr;
  if (*id == "boyfriend") return PlayState::boyfriend;
  if (*id == "girlfriend") return PlayState::gf;
  if (*id == "dad") return PlayState::dad;
  if (auto sprite = scriptSprite(*id)) return sprite;
  if (const auto receptor = ScriptTypes::parseInt(*id)) {
    const auto& receptors = PlayState::strumLineNotes;
    if (!receptors || *receptor < 0 || *receptor >= receptors->length()) return nullptr;
    return receptors->members[static_cast<std::size_t>(*receptor)];
  }
  const auto member = play->member(*id);
  if (!member) return nullptr;
  const auto* object = std::get_if<std::shared_ptr<FlxBasic>>(&*member);
  return object ? *object : nullptr;
}

ScriptValue ModchartState::getPropertyByName(const std::string& name) const {
  const auto play = PlayState::instance.lock();
  if (!play) return {};
  const auto member = play->member(name);
  if (!member) return {};
  return std::visit(
      [](const auto& value) -> ScriptValue {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::shared_ptr<FlxBasic>>)
          return ScriptValue::Opaque{"game object"};
        else
          return value;
      },
      *member);
}

std::string ModchartState::makeLuaSprite(const std::string& image, const std::string& id,
                                         bool drawBehind) {
  const auto play = ScriptTargets::play("makeSprite");
  const std::string folder = Paths::songFolder(PlayState::SONG.song());
  if (folder.empty()) throw ScriptError("makeSprite: the song has no data folder");
  const auto file = ScriptSpriteImage::resolve(Assets::root() / "assets/data" / folder, image);
  auto sprite = std::make_shared<FlxSprite>(0, 0);
  sprite->loadGraphic(ScriptSpriteImage::load(file, FlxG::width, FlxG::height));
  // The picture belongs to this sprite alone: let it go with the screen.
  if (const auto& graphic = sprite->getGraphic()) graphic->persist = false;

  luaSprites[id] = sprite;
  const auto behind = drawBehind ? firstCharacterSlot(*play) : std::nullopt;
  if (behind)
    play->insert(*behind, sprite);
  else
    play->addObject(sprite);
  return id;
}

void ModchartState::changeDadCharacter(const std::string& id) {
  const auto play = ScriptTargets::play("changeDadCharacter");
  const auto old = PlayState::dad;
  auto fresh = std::make_shared<Character>(old ? old->x : 0, old ? old->y : 0, id, false);
  swapIn(*play, old, fresh);
  PlayState::dad = fresh;
  if (play->iconP2) play->iconP2->animation.play(id);
}

void ModchartState::changeBoyfriendCharacter(const std::string& id) {
  const auto play = ScriptTargets::play("changeBoyfriendCharacter");
  const auto old = PlayState::boyfriend;
  auto fresh = std::make_shared<Boyfriend>(old ? old->x : 0, old ? old->y : 0, id);
  swapIn(*play, old, fresh);
  PlayState::boyfriend = fresh;
  if (play->iconP1) play->iconP1->animation.play(id);
}
