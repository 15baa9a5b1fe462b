/*
 * Raises Qt's glyph size limit through the environment unless already set.
 */
#include "platform/GlyphCache.h"

#include <QByteArray>
#include <QtGlobal>

void CacheLargeGlyphs() {
    if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE")) {
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", QByteArray("1024"));
    }
}
