# The Debian font files the generator copies into assets/fonts/ (the table in
# content/Fonts.cpp names which file becomes which font).
set(VEXA_FONT_FILES
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
  /usr/share/fonts/opentype/freefont/FreeSansBold.otf
  /usr/share/fonts/opentype/freefont/FreeMonoBold.otf)
