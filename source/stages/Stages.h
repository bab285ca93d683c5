#pragma once
// One function per stage, each in a file of its own, giving the stage's
// record; StageTables.cpp lists them in the order songs are matched.
#include "stages/StageBuilder.h"

StageBuilder::Stage mallStage();
StageBuilder::Stage illusionTwoStage();
StageBuilder::Stage illusionStage();
StageBuilder::Stage metroStage();
StageBuilder::Stage limoStage();
StageBuilder::Stage schoolStage();
StageBuilder::Stage eerieStage();
StageBuilder::Stage schoolEvilStage();
StageBuilder::Stage plainStage();

// The fog over the singers of both "illusion" stages, and its drift.
StageBuilder::Layer illusionFog();
void driftFog(PlayState& play);
