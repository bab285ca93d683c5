# The game's fonts: "file name|Debian font file|family names (comma separated)".
# The asset generator copies each file into assets/fonts/ under its name and
# the game compiles the same files in, so text shows the fonts of the tree.
set(VEXA_GAME_FONTS
  "zimbop.otf|/usr/share/fonts/opentype/freefont/FreeSansBold.otf|"
  "hyeon.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|"
  "monkey.ttf|/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf|"
  "neuropolitical rg.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf|"
  "pixel.otf|/usr/share/fonts/opentype/freefont/FreeMonoBold.otf|"
  "vcr.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf|VCR OSD Mono")
