#include "sound/VoiceTimeline.h"

#include <algorithm>

namespace vexa::audio {

void VoiceTimeline::reset(const TimelineAnchor& anchor) {
  anchors_[0] = anchor;
  size_ = 1;
  unheardDropped_ = 0;
}

void VoiceTimeline::add(const TimelineAnchor& anchor) {
  if (size_ == kMax) {
    // Loops shorter than a buffer turn faster than anyone listens; keep the
    // newest turns and count the oldest as heard.
    if (anchors_[1].kind == TimelineAnchor::Kind::Loop) ++unheardDropped_;
    std::move(anchors_.begin() + 1, anchors_.end(), anchors_.begin());
    --size_;
  }
  anchors_[size_++] = anchor;
}

int VoiceTimeline::inForce(double at) const {
  int i = 0;
  while (i + 1 < size_ && anchors_[i + 1].from <= at) ++i;
  return i;
}

double VoiceTimeline::sourceAt(double at) const {
  if (size_ == 0) return 0;
  const TimelineAnchor& a = anchors_[inForce(at)];
  return std::max(a.source + (at - a.deviceFrame) * a.step, a.floor);
}

VoiceTimeline::Reading VoiceTimeline::read(double at) {
  Reading r;
  if (size_ == 0) return r;
  r.source = sourceAt(at);
  int i = inForce(at);
  r.loops = unheardDropped_;
  unheardDropped_ = 0;
  for (int k = 1; k <= i; ++k)
    if (anchors_[k].kind == TimelineAnchor::Kind::Loop) ++r.loops;
  r.ended = anchors_[i].kind == TimelineAnchor::Kind::End;
  // The anchor in force becomes the first; what came before is heard.
  if (i > 0) {
    std::move(anchors_.begin() + i, anchors_.begin() + size_, anchors_.begin());
    size_ -= i;
  }
  return r;
}

}  // namespace vexa::audio
