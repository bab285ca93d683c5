// The stages in the order songs are matched; the last is the fallback.
#include "stages/Stages.h"

const std::vector<StageBuilder::Stage>& StageBuilder::stages() {
  static const std::vector<Stage> table = {
      mallStage(),   illusionTwoStage(), illusionStage(),   metroStage(), limoStage(),
      schoolStage(), eerieStage(),       schoolEvilStage(), plainStage(),
  };
  return table;
}
