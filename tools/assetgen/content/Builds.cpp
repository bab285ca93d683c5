/*
 * Fills in Build records, the sizes and colours that figures are drawn from. Each function returns
 * a fresh value and shares no state, so a caller may change its copy. Some start from a default
 * Build and others from another function's result, so an edit to boyfriend, girlfriend, dad, mom
 * or creak carries into the variants built on it. Fields a function leaves alone keep the value of
 * its starting point.
 */
#include "content/Builds.h"

namespace assetgen::builds {

// The Christmas, old and pixel variants start from this result, so a field set here reaches them
// unless they set it again, as the pixel one does with headR.
Build boyfriend() {
  Build b;  // the defaults are his: blue spikes, red cap, green hoodie
  b.headR = 52;
  return b;
}

Build boyfriendChristmas() {
  Build b = boyfriend();
  b.hat = Hat::Santa;
  b.hatColor = Color::hex(0xD8283A);
  b.scarf = true;
  b.scarfColor = Color::hex(0x2F9E55);
  b.top = Color::hex(0x3FB8D8);
  return b;
}

// pixelGirlfriend, and through it pixelIdol, begins here, so the dress and the hair colour pass
// down until one of them sets its own.
Build girlfriend() {
  Build b;
  b.headR = 44;
  b.hair = Color::hex(0xA8223E);
  b.hairStyle = Hair::Long;
  b.hat = Hat::Bow;
  b.hatColor = Color::hex(0xFF4D8D);
  b.outfit = Outfit::Dress;
  b.top = Color::hex(0xBC3AA8);
  b.bottom = Color::hex(0xF2C9A0);
  b.shoes = Color::hex(0x2B2B3D);
  b.accent = Color::hex(0xFFD166);
  b.shoulderW = 46;
  b.hipW = 30;
  b.limb = 12;
  b.mic = false;
  return b;
}

Build dad() {
  Build b;
  b.headR = 50;
  b.torso = 150;
  b.shoulderW = 66;
  b.hipW = 40;
  b.upperArm = 80, b.foreArm = 74;
  b.thigh = 92, b.shin = 88;
  b.limb = 17;
  b.skin = Color::hex(0xD9B8E8);
  b.hair = Color::hex(0x23233A);
  b.hairStyle = Hair::Slick;
  b.hat = Hat::None;
  b.outfit = Outfit::Suit;
  b.top = Color::hex(0x34365C);
  b.bottom = Color::hex(0x25263F);
  b.shoes = Color::hex(0x111118);
  b.accent = Color::hex(0x00EAFF);
  b.eyes = Color::hex(0x8A1B3A);
  b.headSquash = 1.12f;
  return b;
}

// bottom repeats the skin colour 0xF5D2B8 as its own literal, so the two have to be changed
// together to stay equal.
Build mom() {
  Build b;
  b.headR = 44;
  b.torso = 130;
  b.shoulderW = 48;
  b.hipW = 34;
  b.upperArm = 74, b.foreArm = 68;
  b.thigh = 94, b.shin = 92;
  b.limb = 13;
  b.skin = Color::hex(0xF5D2B8);
  b.hair = Color::hex(0x4A1E73);
  b.hairStyle = Hair::Long;
  b.hat = Hat::Tiara;
  b.hatColor = Color::hex(0xFFD84A);
  b.outfit = Outfit::Dress;
  b.top = Color::hex(0x00B8D9);
  b.bottom = Color::hex(0xF5D2B8);
  b.shoes = Color::hex(0xE0306A);
  b.accent = Color::hex(0xFFFFFF);
  return b;
}

Build blaze() {
  Build b;
  b.headR = 46;
  b.torso = 120;
  b.thigh = 76, b.shin = 72;
  b.skin = Color::hex(0xE9C3A3);
  b.hair = Color::hex(0xFF7A1A);
  b.accent = Color::hex(0xFF33FF);
  b.hairStyle = Hair::Flame;
  b.hat = Hat::None;
  b.outfit = Outfit::Jacket;
  b.top = Color::hex(0x262233);
  b.bottom = Color::hex(0x5A1F66);
  b.shoes = Color::hex(0xFF33FF);
  b.glasses = true;
  return b;
}

// The horns share the hair colour 0x4E8A2E and the eyes share the accent 0xFF0007. They are
// separate literals, so a recolour has to touch both lines of a pair.
Build citrus() {
  Build b;
  b.headR = 66;
  b.headSquash = 1.25f;
  b.torso = 140;
  b.shoulderW = 50;
  b.hipW = 32;
  b.upperArm = 86, b.foreArm = 80;
  b.thigh = 96, b.shin = 94;
  b.limb = 12;
  b.skin = Color::hex(0xFFD23F);
  b.hair = Color::hex(0x4E8A2E);
  b.hairStyle = Hair::None;
  b.hat = Hat::Horns;
  b.hatColor = Color::hex(0x4E8A2E);
  b.outfit = Outfit::Tee;
  b.top = Color::hex(0x2E3B2A);
  b.accent = Color::hex(0xFF0007);
  b.bottom = Color::hex(0x1E241C);
  b.shoes = Color::hex(0x5B1010);
  b.eyes = Color::hex(0xFF0007);
  b.mic = false;
  return b;
}

Build creak() {
  Build b;
  b.headR = 40;
  b.torso = 84;
  b.shoulderW = 40;
  b.hipW = 28;
  b.upperArm = 46, b.foreArm = 42;
  b.thigh = 46, b.shin = 44;
  b.limb = 11;
  b.outline = 4;
  b.skin = Color::hex(0xF0D6C0);
  b.hair = Color::hex(0x7B3F1F);
  b.hairStyle = Hair::Curly;
  b.hat = Hat::Horns;
  b.hatColor = Color::hex(0xE23A3A);
  b.outfit = Outfit::Robe;
  b.top = Color::hex(0x66F3FF);
  b.accent = Color::hex(0x1F6F8B);
  b.bottom = Color::hex(0x2B3550);
  b.shoes = Color::hex(0x1B1B2A);
  b.mic = false;
  return b;
}

// Torso, limbs, outline, bottom and shoes come from creak, so the pair keeps one body size apart
// from the head radius, 42 against 40. mic has to be set to true because creak turns it off.
Build groan() {
  Build b = creak();
  b.headR = 42;
  b.skin = Color::hex(0xEDEDF5);
  b.hair = Color::hex(0x2A2A3A);
  b.hairStyle = Hair::Spiky;
  b.hat = Hat::None;
  b.outfit = Outfit::Hoodie;
  b.top = Color::hex(0x6C4AA8);
  b.accent = Color::hex(0x66F3FF);
  b.eyes = Color::hex(0x121220);
  b.mic = true;
  return b;
}

// creepy picks colours only. The hat, coat and bottom are the same either way and the proportions
// stay dad's, so both versions keep one silhouette.
Build parentDad(bool creepy) {
  Build b = dad();
  b.skin = creepy ? Color::hex(0x8B93A8) : Color::hex(0xE8C0A0);
  b.hair = creepy ? Color::hex(0x101018) : Color::hex(0x2A1A12);
  b.hat = Hat::Santa;
  b.hatColor = creepy ? Color::hex(0x5A0A14) : Color::hex(0xD8283A);
  b.outfit = Outfit::Coat;
  b.top = creepy ? Color::hex(0x2A1420) : Color::hex(0xB0283A);
  b.accent = creepy ? Color::hex(0xFF2A2A) : Color::hex(0xFFD166);
  b.bottom = Color::hex(0x222233);
  b.eyes = creepy ? Color::hex(0xFF0000) : Color::hex(0x1A1A2E);
  return b;
}

// With creepy false, skin and hair repeat mom's literals instead of inheriting them, so a new skin
// or hair colour in mom does not arrive here.
Build parentMom(bool creepy) {
  Build b = mom();
  b.skin = creepy ? Color::hex(0x9AA0B4) : Color::hex(0xF5D2B8);
  b.hair = creepy ? Color::hex(0x1A0A22) : Color::hex(0x4A1E73);
  b.hat = Hat::Beanie;
  b.hatColor = creepy ? Color::hex(0x3A0A2A) : Color::hex(0xFFFFFF);
  b.top = creepy ? Color::hex(0x2C2440) : Color::hex(0x2F9E55);
  b.eyes = creepy ? Color::hex(0xFF0000) : Color::hex(0x1A1A2E);
  b.scarf = true;
  b.scarfColor = creepy ? Color::hex(0x400010) : Color::hex(0xD8283A);
  return b;
}

Build soldier() {
  Build b;
  b.skin = Color::hex(0xD7A679);
  b.hairStyle = Hair::None;
  b.hat = Hat::Beanie;
  b.hatColor = Color::hex(0x4B5E2A);
  b.top = Color::hex(0x5B6B35);
  return b;
}

Build oldBoyfriend() {
  Build b = boyfriend();
  b.hair = Color::hex(0x36C0C8);
  b.hatColor = Color::hex(0x3050D8);
  b.top = Color::hex(0xE8E8E8);
  return b;
}

// The lengths are final pixels: thigh plus shin comes to 14. Colours, hair and hat still come from
// boyfriend. A length not replaced here would keep its full-size value.
Build pixelBoyfriend() {
  Build b = boyfriend();
  b.headR = 8;
  b.neck = 1;
  b.torso = 12;
  b.shoulderW = 7;
  b.hipW = 5;
  b.upperArm = 7, b.foreArm = 6;
  b.thigh = 7, b.shin = 7;
  b.limb = 2;
  b.outline = 1;
  return b;
}

Build pixelGirlfriend() {
  Build b = girlfriend();
  b.headR = 8;
  b.neck = 1;
  b.torso = 12;
  b.shoulderW = 6;
  b.hipW = 4;
  b.upperArm = 7, b.foreArm = 6;
  b.thigh = 7, b.shin = 7;
  b.limb = 2;
  b.outline = 1;
  return b;
}

// angry changes just hair and top. Torso 13 and legs of 8 + 8 replace pixelGirlfriend's 12 and 7 +
// 7, three pixels more in height. mic is switched back on because girlfriend clears it.
Build pixelIdol(bool angry) {
  Build b = pixelGirlfriend();
  b.hair = angry ? Color::hex(0xD82A4A) : Color::hex(0xF49AC2);
  b.hairStyle = Hair::Ponytail;
  b.hat = Hat::Bow;
  b.hatColor = Color::hex(0xFFFFFF);
  b.top = angry ? Color::hex(0x7A1A3A) : Color::hex(0x3A5BD8);
  b.accent = Color::hex(0xFFE14A);
  b.skirt = true;
  b.mic = true;
  b.torso = 13;
  b.thigh = 8, b.shin = 8;
  return b;
}

}  // namespace assetgen::builds
