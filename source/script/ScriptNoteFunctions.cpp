// The notes on screen by their index in the play's note list, read anew at
// every call: the list closes up when a note leaves, so an index names the
// same note only until the list next changes. The four setters mark the
// note first (modifiedByLua): from then on the play no longer places it
// nor copies its receptor onto it.
#include <cmath>
#include <cstdlib>

#include "charts/Note.h"
#include "play/PlayState.h"
#include "script/ModchartState.h"
#include "script/ScriptFunctions.h"
#include "script/ScriptTargets.h"

namespace {

using namespace ScriptTargets;
using Reader = ScriptValue (*)(const Note&);

// The index is appended to this text, so the message ends in a number, such as "ID: 7".
constexpr const char* kNoPositionTarget =
    "error! you cannot set a rendered notes position when it doesnt exist! ID: ";

// The note index is always the last argument.
ScriptFunction readNote(const char* name, std::size_t indexAt, Reader read) {
  // The note is looked up at each call, and note() raises its error before `read` runs, so a
  // reader can take a plain reference. A missing index reads as 0, the first note.
  return [name, indexAt, read](ModchartState&, const ScriptArgs& args) {
    return read(*note(name, args.integer(indexAt)));
  };
}

// The receptor a note of this lane and owner travels to.
ScriptValue receptorX(const char* name, const Note& target) {
  // A negative lane counts by its size, so -2 reads slot 2. The lane therefore cannot be below 0,
  // and only the upper bound is tested below.
  const int lane = static_cast<int>(std::floor(std::abs(static_cast<double>(target.noteData))));
  const auto& receptors = target.mustPress ? PlayState::playerStrums : PlayState::strumLineNotes;
  // The order matters: the list must exist before its length is asked for, and the lane must be
  // within the length before the slot is read. An empty slot raises the same error.
  if (!receptors || lane >= receptors->length() || !receptors->members[lane])
    throw failure(name, "the note's lane " + std::to_string(lane) + " has no receptor");
  return receptors->members[static_cast<std::size_t>(lane)]->x;
}

}  // namespace

ScriptFunctions::Entries ScriptFunctions::renderedNotes() {
  // Gives 0 instead of raising when the play screen or its note list is gone, so getRenderedNotes
  // then answers 0 and anyNotes false.
  const auto rendered = [] {
    const auto screen = PlayState::instance.lock();
    return screen && screen->notes ? screen->notes->length() : 0;
  };
  // The setters take their new values first, so the index is argument 2 after a pair of values and
  // argument 1 after a single one.
  return {
      {"getRenderedNotes",
       [rendered](ModchartState&, const ScriptArgs&) -> ScriptValue { return rendered(); }},
      {"getRenderedNoteX",
       readNote("getRenderedNoteX", 0, [](const Note& n) -> ScriptValue { return n.x; })},
      {"getRenderedNoteY",
       readNote("getRenderedNoteY", 0, [](const Note& n) -> ScriptValue { return n.y; })},
      {"getRenderedNoteType",
       readNote("getRenderedNoteType", 0, [](const Note& n) -> ScriptValue { return n.noteData; })},
      {"isSustain",
       readNote("isSustain", 0, [](const Note& n) -> ScriptValue { return n.isSustainNote; })},
      {"isParentSustain",
       readNote("isParentSustain", 0,
                [](const Note& n) -> ScriptValue { return n.getPrevNote().isSustainNote; })},
      {"getRenderedNoteParentX",
       readNote("getRenderedNoteParentX", 0,
                [](const Note& n) -> ScriptValue { return n.getPrevNote().x; })},
      {"getRenderedNoteParentY",
       readNote("getRenderedNoteParentY", 0,
                [](const Note& n) -> ScriptValue { return n.getPrevNote().y; })},
      // The note's owner, not whether it was hit.
      {"getRenderedNoteHit",
       readNote("getRenderedNoteHit", 0, [](const Note& n) -> ScriptValue { return n.mustPress; })},
      {"getRenderedNoteCalcX",
       readNote("getRenderedNoteCalcX", 0,
                [](const Note& n) { return receptorX("getRenderedNoteCalcX", n); })},
      {"anyNotes",
       [rendered](ModchartState&, const ScriptArgs&) -> ScriptValue { return rendered() > 0; }},
      {"getRenderedNoteStrumtime",
       readNote("getRenderedNoteStrumtime", 0,
                [](const Note& n) -> ScriptValue { return n.strumTime; })},
      {"getRenderedNoteScaleX", readNote("getRenderedNoteScaleX", 0,
                                         [](const Note& n) -> ScriptValue { return n.scale.x; })},
      {"setRenderedNotePos",
       [rendered](ModchartState&, const ScriptArgs& args) {
         const int index = args.integer(2);
         // Tested ahead of note() so that a bad index raises this function's own message. Without
         // a play screen rendered() is 0, so any index ends here.
         if (index < 0 || index >= rendered())
           throw ScriptError(kNoPositionTarget + std::to_string(index));
         // A slot inside the list can still be empty; note() raises its general error for that.
         const auto target = note("setRenderedNotePos", index);
         const auto x = finite("setRenderedNotePos", args, 0);
         const auto y = finite("setRenderedNotePos", args, 1);
         // Both numbers are settled before anything is written: with x = 50 and y = NaN the note
         // keeps its place and stays unmarked.
         if (!x || !y) return ScriptValue();
         target->modifiedByLua = true;
         target->x = *x;
         target->y = *y;
         return ScriptValue();
       }},
      {"setRenderedNoteAlpha",
       [](ModchartState&, const ScriptArgs& args) {
         // Looked up before the alpha is read, so a bad index raises an error even when the alpha
         // would be ignored.
         const auto target = note("setRenderedNoteAlpha", args.integer(1));
         if (const auto alpha = finite("setRenderedNoteAlpha", args, 0)) {
           // Marked only once the alpha is known to be usable; an ignored call leaves the note
           // under the play's control.
           target->modifiedByLua = true;
           target->setAlpha(*alpha);
         }
         return ScriptValue();
       }},
      // Sizes in pixels by setGraphicSize's rules; the hitbox keeps its size.
      {"setRenderedNoteScale",
       [](ModchartState&, const ScriptArgs& args) {
         const auto target = note("setRenderedNoteScale", args.integer(2));
         const auto width = finiteWhole("setRenderedNoteScale", args, 0);
         const auto height = finiteWhole("setRenderedNoteScale", args, 1);
         // One size that is not finite drops the whole call. A missing size reads as 0 and goes on
         // to setGraphicSize.
         if (!width || !height) return ScriptValue();
         target->modifiedByLua = true;
         target->setGraphicSize(*width, *height);
         return ScriptValue();
       }},
      {"getRenderedNoteWidth",
       readNote("getRenderedNoteWidth", 0, [](const Note& n) -> ScriptValue { return n.width; })},
      {"setRenderedNoteAngle",
       [](ModchartState&, const ScriptArgs& args) {
         const auto target = note("setRenderedNoteAngle", args.integer(1));
         // A missing angle reads as 0, so it sets the angle to 0 and marks the note; only NaN and
         // the infinities leave it alone.
         if (const auto angle = finite("setRenderedNoteAngle", args, 0)) {
           target->modifiedByLua = true;
           target->angle = *angle;
         }
         return ScriptValue();
       }},
  };
}
