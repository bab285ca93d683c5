#include "content/Poses.h"

#include <cmath>

namespace assetgen {

bool isSing(Motion m) {
  return m >= Motion::SingLeft && m <= Motion::MissRight;
}
bool isMiss(Motion m) {
  return m >= Motion::MissLeft && m <= Motion::MissRight;
}

ScreenDir singDirection(Motion m) {
  switch (m) {
    case Motion::SingLeft:
    case Motion::MissLeft:
      return ScreenDir::Left;
    case Motion::SingDown:
    case Motion::MissDown:
      return ScreenDir::Down;
    case Motion::SingUp:
    case Motion::MissUp:
      return ScreenDir::Up;
    default:
      return ScreenDir::Right;
  }
}

namespace {

// How far a fallen figure lies back (1 would be flat on the floor).
constexpr float kLyingDead = 0.85f;
// How far the back arm swings in towards the body once he lies down.
constexpr float kArmTuck = 1.4f;

float ease(float t) {
  return t * t * (3 - 2 * t);
}

// 1 on the hit frame, settling to `rest` over the animation.
float settle(int f, int n, float rest = 0.75f) {
  if (n <= 1) return 1;
  float t = static_cast<float>(f) / (n - 1);
  return 1 - (1 - rest) * ease(t);
}

}  // namespace

Pose motionPose(Motion m, int f, int n, const Pose& base, float nativeFacing, bool mirrored) {
  Pose p = base;
  float t = n > 1 ? static_cast<float>(f) / (n - 1) : 0;
  if (isSing(m)) {
    ScreenDir d = singDirection(m);
    float k = settle(f, n);
    float wob = (f % 2 ? 1.0f : -1.0f) * 0.02f;
    p.mouth = f % 2 ? Mouth::Open : Mouth::Sing;
    if (d == ScreenDir::Up) {
      p.lean = -0.08f * k;
      p.headTilt = -0.3f * k;
      p.look = 2;
      p.armFront = {2.7f * k + 0.2f * (1 - k), -0.3f};
      p.armBack = {-2.4f * k, -0.4f};
      p.jump = 8 * k;
      p.squash = 1 + 0.05f * k;
    } else if (d == ScreenDir::Down) {
      p.crouch = 34 * k;
      p.lean = 0.22f * k;
      p.headTilt = 0.25f * k;
      p.look = -2;
      p.armFront = {0.55f, 0.15f};
      p.armBack = {-0.5f, 0.2f};
      p.squash = 1 - 0.06f * k;
    } else {
      // Left or right on screen becomes forwards or backwards in the drawing.
      float screen = d == ScreenDir::Right ? 1.0f : -1.0f;
      float drawn = screen * (mirrored ? -1.0f : 1.0f);
      bool forward = drawn * nativeFacing > 0;
      if (forward) {
        p.lean = 0.2f * k;
        p.x = 10 * k;
        p.look = 1;
        p.armFront = {1.75f * k + wob, 0.05f};
        p.armBack = {-0.6f, 0.8f};
        p.stride = 14 * k;
      } else {
        p.lean = -0.2f * k;
        p.x = -12 * k;
        p.look = -1;
        p.headTilt = -0.1f * k;
        p.armFront = {-1.5f * k, 0.3f};
        p.armBack = {-1.9f * k + wob, 0.1f};
        p.stride = 10 * k;
      }
    }
    if (isMiss(m)) {
      p.eyes = f % 2 ? Eyes::Sad : Eyes::Closed;
      p.mouth = Mouth::Grit;
      p.tint = Color::hex(0x6A3FA0);
      p.tintAmount = 0.42f;
      p.x += (f % 2 ? 4.0f : -4.0f);
    }
    return p;
  }
  switch (m) {
    case Motion::Idle: {
      // A dip on the beat and back up.
      float dip = std::exp(-t * 3.5f) * (1 - t);
      p.crouch = 14 * dip;
      p.squash = 1 - 0.04f * dip;
      p.armFront.angle += 0.12f * dip;
      p.armBack.angle -= 0.1f * dip;
      p.headTilt = 0.06f * dip;
      break;
    }
    case Motion::Hey:
      p.armFront = {2.8f, -0.4f};
      p.armBack = {-2.6f, 0.3f};
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Grin;
      p.jump = 12 * (1 - t);
      break;
    case Motion::Cheer:
      p.armFront = {2.9f - 0.2f * (f % 2), -0.2f};
      p.armBack = {-2.9f + 0.2f * (f % 2), 0.2f};
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Open;
      p.jump = (f % 4 < 2 ? 10.0f : 0.0f);
      break;
    case Motion::Scared:
      p.x = (f % 2 ? 5.0f : -5.0f);
      p.crouch = 18;
      p.eyes = Eyes::Wide;
      p.mouth = Mouth::Grit;
      p.armFront = {2.3f, 1.3f};
      p.armBack = {-1.9f, -1.2f};
      break;
    case Motion::Sad:
      p.eyes = Eyes::Sad;
      p.mouth = Mouth::Frown;
      p.headTilt = 0.25f * ease(t);
      p.crouch = 10 * ease(t);
      p.lean = 0.1f * ease(t);
      break;
    case Motion::Hit:
      p.x = -18 * (1 - t);
      p.lean = -0.3f * (1 - t);
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::Grit;
      p.tint = colors::white;
      p.tintAmount = 0.5f * (1 - t);
      break;
    case Motion::PassOut:
      p.lying = std::min(1.0f, ease(t) * 1.05f);
      p.eyes = Eyes::Dead;
      p.mouth = Mouth::Oh;
      p.armFront = {1.2f + 1.4f * t, 0.2f};
      // Tucked in as he goes down, so the hand stays above the floor.
      p.armBack = {-1.0f + kArmTuck * p.lying, 0.2f};
      break;
    case Motion::FirstDeath: {
      // Knocked back, knees buckle, then a collapse to the floor.
      float hit = std::min(1.0f, t * 3);
      p.eyes = t < 0.3f ? Eyes::Wide : Eyes::Dead;
      p.mouth = t < 0.3f ? Mouth::Oh : Mouth::Flat;
      p.x = -20 * hit;
      p.crouch = 40 * ease(std::min(1.0f, t * 1.5f));
      p.lying = t > 0.45f ? ease((t - 0.45f) / 0.55f) * kLyingDead : 0;
      p.armFront = {0.8f + 1.5f * hit, 0.4f};
      // Flung back, then tucked in as he lands: stretched out it would
      // reach through the floor and out of the frame.
      p.armBack = {-1.6f * hit + kArmTuck * (p.lying / kLyingDead), 0.3f};
      p.tint = Color::hex(0x4040A0);
      p.tintAmount = 0.45f * t;
      break;
    }
    case Motion::DeathLoop:
      p.lying = kLyingDead;
      p.crouch = 40;
      p.x = -20;
      p.eyes = Eyes::Dead;
      p.mouth = Mouth::Flat;
      p.armFront = {2.3f, 0.4f};
      p.armBack = {-1.6f + kArmTuck, 0.3f};
      p.tint = Color::hex(0x4040A0);
      p.tintAmount = 0.45f + 0.1f * std::sin(t * 2 * kPi);
      p.y = -3 * std::sin(t * 2 * kPi);
      break;
    case Motion::DeathConfirm: {
      // Back on the feet with a flash: ready to try again. He gets up from
      // where the loop left him.
      const float down = 1 - ease(std::min(1.0f, t * 2.5f));
      p.lying = kLyingDead * down;
      p.crouch = 40 * down;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Grin;
      p.armFront = {2.6f, -0.3f};
      p.armBack = {-1.6f + kArmTuck, 0.3f};  // as he lay
      p.tint = colors::white;
      p.tintAmount = 0.7f * (1 - t);
      break;
    }
    case Motion::DanceBeat: {
      // Frames 0-14 lean to one side, 15-29 to the other; 30 leads into 0.
      int g = f == 30 ? 14 : f % 15;
      float side = (f >= 15 && f < 30) ? 1.0f : -1.0f;
      float ph = g / 14.0f;
      float bob = std::exp(-ph * 3.0f);
      p.crouch = 10 * bob;
      p.headTilt = side * (0.12f + 0.1f * std::sin(ph * kPi));
      p.lean = side * 0.05f;
      p.hairSwing = side * (0.8f - 0.6f * ph);
      p.armFront = {0.35f + 0.25f * bob, 0.9f};
      p.armBack = {-0.3f - 0.2f * bob, 0.9f};
      p.eyes = ph < 0.5f ? Eyes::Happy : Eyes::Open;
      break;
    }
    case Motion::HairBlow:
      p.hairSwing = -1.0f - 0.3f * (f % 2);
      p.eyes = Eyes::Closed;
      p.armFront = {2.0f, 1.4f};
      break;
    case Motion::HairLand:
      p.hairSwing = -1.0f + t;
      p.crouch = 8 * (1 - t);
      break;
    default:
      break;
  }
  return p;
}

Pose seatedPose(Motion m, int f, int n) {
  Pose base;
  base.sit = 1;
  base.armFront = {0.5f, 1.1f};
  base.armBack = {-0.4f, 1.0f};
  Pose p = motionPose(m, f, n, base, 1, false);
  p.sit = 1;
  p.crouch = 0;
  return p;
}

}  // namespace assetgen
