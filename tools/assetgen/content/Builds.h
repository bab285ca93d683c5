#pragma once
// The builds (proportions and colours) of the game's characters, shared by
// their stage atlases, health icons, portraits and menu pictures.
#include "content/Figure.h"

namespace assetgen::builds {

Build boyfriend();
Build boyfriendChristmas();
Build girlfriend();
Build dad();
Build mom();
Build blaze();
Build citrus();  // the monster
Build creak();   // the pair of week 2, left
Build groan();   // the pair of week 2, right
Build parentDad(bool creepy);
Build parentMom(bool creepy);
Build soldier();
Build oldBoyfriend();
// Pixel-art builds, drawn at their size without smoothing.
Build pixelBoyfriend();
Build pixelGirlfriend();
Build pixelIdol(bool angry);

}  // namespace assetgen::builds
