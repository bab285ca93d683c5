#pragma once
// One falling arrow or one piece of a sustain trail: where and how it is
// drawn, and whether it can be hit now, was passed unhit or (for the
// opponent) reached the strum line.
#include <memory>
#include <string>

#include "display/FlxSprite.h"

class Note : public FlxSprite {
 public:
  static constexpr double swagWidth = 112;
  static constexpr int PURP_NOTE = 0;
  static constexpr int BLUE_NOTE = 1;
  static constexpr int GREEN_NOTE = 2;
  static constexpr int RED_NOTE = 3;

  // The style comes from PlayState::SONG's "noteStyle" ("pixel" or normal).
  // Without `prevNote` the note is its own previous note.
  Note(double strumTime, int noteData, std::shared_ptr<Note> prevNote = nullptr,
       bool sustainNote = false);

  double strumTime = 0;
  bool mustPress = false;
  int noteData = 0;
  bool canBeHit = false;
  bool tooLate = false;
  bool wasGoodHit = false;
  bool modifiedByLua = false;
  double sustainLength = 0;
  bool isSustainNote = false;
  double noteScore = 1;
  std::string rating = "shit";

  // The note created just before this one (this note when there was none).
  Note& getPrevNote() { return prevNote_ ? *prevNote_ : *this; }
  const Note& getPrevNote() const { return prevNote_ ? *prevNote_ : *this; }
  const std::shared_ptr<Note>& prevNoteHandle() const { return prevNote_; }

  void update(double elapsed) override;
  // Lets go of the previous note: played notes would otherwise keep every
  // earlier note alive in one chain whose release recurses once per note.
  void destroy() override;
  const FieldTable& fields() const override;

 private:
  void loadPixelGraphics(bool sustainNote);
  void loadNormalGraphics();
  void placeSustainPiece();

  // Empty when the note is its own previous note (a self reference would
  // keep it alive forever).
  std::shared_ptr<Note> prevNote_;
  // The frames set by loadNormalGraphics, which the next note may take on.
  const FlxFramesCollection* noteAtlas_ = nullptr;
};

using NotePtr = std::shared_ptr<Note>;
