#include "platform/QtSurface.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QString>

#include "platform/DC.h"

namespace {
// Text is bytes; the words the program shows are ASCII, and Latin-1 maps every
// other byte to one character.
QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

int CQtSurface::LogPixelsY() const {
    return m_device.logicalDpiY();
}

CSize CQtSurface::TextExtent(const CFont& font, std::string_view text) const {
    const QFontMetrics metrics(ToQFont(font), &m_device);
    return {metrics.horizontalAdvance(ToQString(text)), metrics.ascent() + metrics.descent()};
}

int CQtSurface::FontAscent(const CFont& font) const {
    return QFontMetrics(ToQFont(font), &m_device).ascent();
}

QFont CQtSurface::ToQFont(const CFont& font) {
    QFont qfont(QString::fromStdString(font.Face()));
    qfont.setPixelSize(font.PixelHeight());
    qfont.setKerning(false);
    return qfont;
}
