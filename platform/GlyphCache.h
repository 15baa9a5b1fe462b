#pragma once

// Qt draws glyphs taller than 64 pixels from their outlines on every paint, which
// costs the largest words milliseconds a paint; this lets it keep them in its glyph
// cache like the small ones. Call before the QApplication is made; a setting already
// in the environment stays.
void CacheLargeGlyphs();
